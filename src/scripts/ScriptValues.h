#pragma once

#include <QString>

#include <optional>

/// The kinds of data that a parameter's value, range limits and file filter stand for in a parameter script. The texts
/// come from network files, which anyone may write, so only these forms are let into a script, never an expression.
enum class ScriptValueForm {
    Number,  ///< A decimal number such as -0.5, 1 or 2.5e-3.
    Boolean, ///< true or false, or a number for off (zero) or on.
    Color,   ///< new Color( r, g, b ), each channel a number.
    String,  ///< A string literal in double or single quotes, with its escapes.
};

/// The script text for `text` read as data of that form: the form's own text, with its numbers written as the script
/// reads them in decimal, or "undefined" for an empty text or the word undefined. Nothing when the text is anything
/// else.
[[nodiscard]] std::optional<QString> readScriptValue(const QString& text, ScriptValueForm form);

/// What a text of that form looks like, for telling the user what was expected.
QString describeScriptValueForm(ScriptValueForm form);
