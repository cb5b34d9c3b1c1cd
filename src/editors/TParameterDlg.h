#pragma once

#include "editors/PgShaderPropertiesDlg.h"

#include <optional>

class TShaderOutput;

/// Edits, adds, deletes and orders a shader's user parameters, the outputs of its parameter block. An image parameter
/// that maps another one is listed beneath it.
class TParameterDlg : public PgShaderPropertiesDlg {
    Q_OBJECT

public:
    explicit TParameterDlg(TShaderBlock* parameterBlock, QWidget* parent = nullptr, const char* name = nullptr);

private:
    enum class Move { Top, Up, Down, Bottom };

    void fillList() override;
    void showPort() override;
    [[nodiscard]] bool isModified() const override;
    [[nodiscard]] bool askToApply() const override;
    [[nodiscard]] bool applyChanges() override;

    void doModify();
    void doNew();
    void doDelete();
    void doMove(Move move);

    [[nodiscard]] TShaderOutput* currentParameter() const;
    /// The index among the outputs to which a move would take the current parameter, if anywhere.
    [[nodiscard]] std::optional<int> destination(Move move) const;
    void enableButtons();
};
