/*
 * Keeps a place in the token list that only moves forward, and words the syntax errors. Everything
 * reads through peek(), which stops at the last token, and moves through take(), which does not
 * pass it. accept() tries a token, while expect() and expectName() throw when it is not there.
 */
#include "rsl/syntax/TokenStream.h"

#include "rsl/Types.h"

#include <algorithm>

namespace rsl {

namespace {

// The shader types are not among them: "surface" and "displacement" are functions too, and "light" a common name.
constexpr std::string_view reservedWords[] = {"break",       "continue",   "else",    "extern", "for",
                                              "if",          "output",     "return",  "solar",  "uniform",
                                              "illuminance", "illuminate", "varying", "while"};

std::string describe(const Token& token)
{
    if (token.kind == Token::Kind::End)
        return "the end of the source";
    if (token.kind == Token::Kind::String)
        return "a string";
    // The quotes tell the token's own text from the wording around it.
    return token.text.starts_with('/') ? "a division" : '\'' + token.text + '\'';
}

} // namespace

const Token& TokenStream::peek(size_t ahead) const
{
    // The list must not be empty, or the subtraction would wrap around. tokenize() ends its list
    // with the end token, so there is at least one.
    return m_tokens[std::min(m_next + ahead, m_tokens.size() - 1)];
}

const Token& TokenStream::take()
{
    // The reference is fetched before the place moves, so the caller gets the token that was
    // taken. At the end the place stays put.
    const Token& token = peek();
    if (!atEnd())
        ++m_next;
    return token;
}

bool TokenStream::accept(std::string_view spelling)
{
    if (!peek().is(spelling))
        return false;
    take();
    return true;
}

void TokenStream::expect(std::string_view symbol)
{
    if (accept(symbol))
        return;
    // A missing semicolon belongs to the line that lacks it, not to the statement after it.
    const Location where = symbol == ";" && m_next > 0 ? m_tokens[m_next - 1].location : location();
    throw CompileError{where, syntaxError('\'' + std::string(symbol) + '\'')};
}

bool TokenStream::atName(size_t ahead) const
{
    // The names of types are refused too, which lets the parser tell `float a, b` from `float a,
    // color c`.
    const Token& token = peek(ahead);
    return token.kind == Token::Kind::Word && !baseTypeNamed(token.text) &&
           std::ranges::find(reservedWords, token.text) == std::end(reservedWords);
}

const Token& TokenStream::expectName()
{
    if (!atName())
        fail("a name");
    return take();
}

void TokenStream::fail(std::string_view expected) const
{
    throw CompileError{location(), syntaxError(expected)};
}

std::string TokenStream::syntaxError(std::string_view expected) const
{
    return "syntax error: expected " + std::string(expected) + " before " + describe(peek());
}

} // namespace rsl
