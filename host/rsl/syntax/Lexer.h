#pragma once

#include "rsl/syntax/Location.h"

#include <string_view>

namespace rsl {

struct Token {
    enum class Kind { Word, Symbol, Number, String, End };

    /// Whether this is the given word or symbol.
    bool is(std::string_view spelling) const
    {
        return (kind == Kind::Word || kind == Kind::Symbol) && text == spelling;
    }

    Kind kind = Kind::End;
    std::string text; ///< of a string, its value
    float number = 0;
    Location location;
};

/// Splits a preprocessed source into tokens, the last of which is the end. "#line" adds to `files`.
std::vector<Token> tokenize(std::string_view source, SourceFiles& files);

} // namespace rsl
