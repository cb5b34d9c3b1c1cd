#pragma once

#include "rsl/syntax/Ast.h"
#include "rsl/syntax/TokenStream.h"

namespace rsl {

ast::Expression parseExpression(TokenStream& tokens);

/// An expression, or the elements of an array in braces.
ast::Expression parseInitialValue(TokenStream& tokens);

/// A word and its arguments in parentheses.
ast::Expression parseCall(TokenStream& tokens);

} // namespace rsl
