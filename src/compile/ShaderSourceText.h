#pragma once

#include <QStringList>

/// An RSL source cut in two. The shader's name and parameter list, which stand between the two, are dropped.
struct ShaderSourceParts {
    QString preamble; ///< Includes, definitions and functions: all that precedes the shader.
    QString body;     ///< From the shader's opening brace to the end.
};

/// Finds the shader by a shader keyword at the start of a line and outside block comments. A source without one is
/// all body. Line ends become line feeds.
ShaderSourceParts splitShaderSource(QString source);

/// Replaces every whole identifier that equals `variables[i]` by the macro argument marker of input i + 1.
void replaceInputIdentifiers(QString& code, const QStringList& variables);
