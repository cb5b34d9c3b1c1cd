#pragma once

#include "editors/Form.h"

/// What the caller of an editor learns.
struct Outcome {
    bool accepted;
    bool modified;

    bool operator==(const Outcome&) const = default;
};

inline constexpr Outcome Changed{true, true};
inline constexpr Outcome Unchanged{true, false};
inline constexpr Outcome Cancelled{false, false};

using Steps = std::function<void(const Form&)>;

/// Runs an editor as its callers do: modally, and destroyed right afterwards. The steps must close it.
template <class Editor, class... Arguments>
Outcome edit(const Steps& steps, Arguments... arguments)
{
    Editor editor(arguments...);
    expectDialog<Editor>([&](Editor& running) { steps(Form(running)); });
    const bool accepted = editor.exec() == QDialog::Accepted;
    return {accepted, editor.modified};
}
