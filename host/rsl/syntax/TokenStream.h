#pragma once

#include "rsl/syntax/Lexer.h"

namespace rsl {

/// The parser's place in the tokens, and its syntax errors.
class TokenStream {
public:
    explicit TokenStream(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    /// Past the end there is only the end.
    const Token& peek(size_t ahead = 0) const;
    const Token& take();
    bool atEnd() const { return peek().kind == Token::Kind::End; }
    Location location() const { return peek().location; }

    /// Takes the next token if it is the given word or symbol.
    bool accept(std::string_view spelling);
    void expect(std::string_view symbol);

    /// Whether a word follows that the language does not reserve.
    bool atName(size_t ahead = 0) const;
    const Token& expectName();

    /// Reports that `expected` should stand where the next token does.
    [[noreturn]] void fail(std::string_view expected) const;

    [[nodiscard]] NestingGuard nest() { return {m_depth, location()}; }

private:
    std::string syntaxError(std::string_view expected) const;

    std::vector<Token> m_tokens;
    size_t m_next = 0;
    int m_depth = 0;
};

} // namespace rsl
