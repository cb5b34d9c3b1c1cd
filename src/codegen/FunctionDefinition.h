#pragma once

#include <QString>

/// Whether the code of a user function defines a function: somewhere outside braces, a name that RSL does not
/// reserve followed by its parameter list and a body. Code that does not show what it holds, because it is made of
/// preprocessor lines and comments, or defines or includes macros, counts as defining one, since only the compiler can
/// tell.
[[nodiscard]] bool holdsFunctionDefinition(const QString& code);
