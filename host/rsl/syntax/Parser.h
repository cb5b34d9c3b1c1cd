#pragma once

#include "rsl/syntax/Ast.h"

namespace rsl {

/// Parses a preprocessed source; throws a `CompileError` at the first syntax error.
ast::Unit parse(std::string_view source, SourceFiles& files);

} // namespace rsl
