#pragma once

#include <QString>

/// RSL code as the compiler will read it, before the preprocessor has run: what stands outside comments, string
/// literals and preprocessor lines. Every scan of RSL text in the plug-in reads it so, whether it looks for a function
/// in a user block's code or for the shader in an imported source.
struct RslCodeText {
    /// The code with a blank for each character of a comment, a string literal or a preprocessor line; their line feeds
    /// stay, so that a position in one text is the same position in the other.
    QString plain;
    /// Whether a preprocessor line defines a macro or includes a file, which may define one.
    bool definesOrIncludesMacros = false;
};

[[nodiscard]] RslCodeText readRslCode(const QString& code);
