#pragma once

#include "blocks/Ports.h"

#include <functional>
#include <memory>
#include <optional>

// A macro's templates hold two kinds of marker: "%1%", "%2%", ... for its arguments, and a name between section signs
// for a local variable, which gets a fresh name at every use of the macro.

inline constexpr QChar argumentSign = u'%';
inline constexpr QChar localSign = u'\u00A7';

enum class MarkerScan { Done, Unpaired, Stopped };

/// Replaces each marker, signs included, by what `replacement` makes of the text between its signs; inserted text is
/// not searched, and it stands apart by a blank from the text beside it where a dot would join a number across them.
/// Stops, with the text as far as it got, at a sign without partner or when there is no replacement.
[[nodiscard]] MarkerScan replaceMarkers(QString& text, QChar sign,
                                        const std::function<std::optional<QString>(const QString&)>& replacement);

/// What becomes of a macro's locals.
enum class MacroLocals {
    Final,  ///< They get the names that they have in the shader.
    Marked, ///< Their new names stay markers, as do those in the arguments: the result is itself a template.
};

/// Inlines one use of a macro. Each of `arguments` is inserted whole, whatever it holds. `expression` receives the
/// expanded expression, as far as it got when the template is faulty; the expanded body is appended to `code`. An
/// output whose variable is the marker of a local gets that local's name as its code name. A faulty template is
/// reported to the user.
bool expandMacro(const QStringList& arguments, QString& expression, QString& code, const QString& expressionTemplate,
                 const QString& bodyTemplate, const std::vector<std::unique_ptr<TShaderOutput>>& outputs,
                 MacroLocals locals = MacroLocals::Final);
