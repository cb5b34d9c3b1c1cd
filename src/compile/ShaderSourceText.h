#pragma once

#include <QStringList>

/// An RSL source cut in two. The shader's name and parameter list, which stand between the two, are dropped.
struct ShaderSourceParts {
    QString preamble; ///< Includes, definitions and functions: all that precedes the shader.
    QString body;     ///< From the shader's opening brace to the end.
};

/// Finds the shader by a shader keyword at the start of a line, and its body by the first brace after it, outside
/// comments, literals and preprocessor lines. A source without one is
/// all body. Line ends become line feeds, and a byte-order mark is dropped.
ShaderSourceParts splitShaderSource(QString source);

/// Writes the two signs that are reserved in a macro's body as octal escapes. RSL has them only in strings, where the
/// escape means the same, and in comments.
void escapeMacroSigns(QString& code);

/// Replaces every whole identifier that equals `variables[i]` by the macro argument marker of input i + 1.
void replaceInputIdentifiers(QString& code, const QStringList& variables);
