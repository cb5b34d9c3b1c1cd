#pragma once

#include "blocks/TShaderBlock.h"

/// A block that calls a function by its name: a function or a procedure.
[[nodiscard]] bool callsAFunction(const TShaderBlock& block);

/// A block whose code brings the definition of the function it calls: a user function. Built-in ones call names such
/// as "color texture" and define nothing.
[[nodiscard]] bool definesItsFunction(const TShaderBlock& block);

/// Whether the code of a user function defines a function: somewhere outside braces, a name that RSL does not
/// reserve followed by its parameter list and a body. Code that does not show what it holds counts as defining one,
/// since only the compiler can tell: code made of preprocessor lines and comments, code that defines or includes
/// macros, and code that may call a macro outside braces, which the code of another block may define.
[[nodiscard]] bool holdsFunctionDefinition(const QString& code);
