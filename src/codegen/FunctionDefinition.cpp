#include "codegen/FunctionDefinition.h"

#include "blocks/RslCodeText.h"
#include "blocks/RslWords.h"

#include <vector>

namespace {

bool isNameStart(QChar c)
{
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= '0' && c <= '9');
}

/// A word, a number or a single sign of code.
struct Token {
    QStringView text;
    bool isName = false;

    bool is(const char* sign) const { return text == QLatin1String(sign); }
    /// A name that the code may define, or that a macro may stand for.
    bool isFreeName() const { return isName && !isRslReservedWord(text); }
};

std::vector<Token> tokensOf(const QString& plain)
{
    std::vector<Token> tokens;
    for (int at = 0; at < plain.size();) {
        const QChar c = plain[at];
        if (c.isSpace()) {
            ++at;
            continue;
        }
        int end = at + 1;
        if (isNameChar(c))
            while (end < plain.size() && isNameChar(plain[end]))
                ++end;
        tokens.push_back({QStringView(plain).mid(at, end - at), isNameStart(c)});
        at = end;
    }
    return tokens;
}

/// The tokens of a code and the brackets that each stands in.
class TokenWalk {
public:
    explicit TokenWalk(const QString& plain) : m_tokens(tokensOf(plain)), m_closing(m_tokens.size(), 0)
    {
        std::vector<std::size_t> open;
        for (std::size_t at = 0; at < m_tokens.size(); ++at) {
            if (m_tokens[at].is("(")) {
                open.push_back(at);
            } else if (m_tokens[at].is(")") && !open.empty()) {
                m_closing[open.back()] = at;
                open.pop_back();
            }
        }
    }

    [[nodiscard]] bool atEnd() const { return m_at >= m_tokens.size(); }
    [[nodiscard]] const Token& token() const { return m_tokens[m_at]; }
    /// The token that follows this one; an empty one at the end.
    [[nodiscard]] Token next(std::size_t ahead = 1) const
    {
        return m_at + ahead < m_tokens.size() ? m_tokens[m_at + ahead] : Token{};
    }
    [[nodiscard]] int braces() const { return m_braces; }
    [[nodiscard]] bool atTopLevel() const { return m_braces == 0 && m_parentheses == 0; }

    void advance()
    {
        const Token& t = token();
        m_braces += t.is("{") ? 1 : t.is("}") && m_braces > 0 ? -1 : 0;
        m_parentheses += t.is("(") ? 1 : t.is(")") && m_parentheses > 0 ? -1 : 0;
        ++m_at;
    }

    /// The token after the parenthesis that closes the one that follows this token; an empty one when none does.
    [[nodiscard]] Token afterParentheses() const
    {
        const std::size_t open = m_at + 1;
        return open < m_tokens.size() && m_closing[open] > 0 ? next(m_closing[open] - m_at + 1) : Token{};
    }

private:
    std::vector<Token> m_tokens;
    std::vector<std::size_t> m_closing; ///< for each opening parenthesis, the position of its closing one
    std::size_t m_at = 0;
    int m_braces = 0;
    int m_parentheses = 0;
};

/// Somewhere outside braces, a name that RSL does not reserve, followed by its parameter list and a body.
bool definesAFunction(const QString& plain)
{
    for (TokenWalk walk(plain); !walk.atEnd(); walk.advance()) {
        if (walk.braces() > 0 || !walk.token().isFreeName() || !walk.next().is("("))
            continue;
        if (walk.afterParentheses().is("{"))
            return true;
    }
    return false;
}

/// Whether the code may call a macro outside braces and parentheses, where the macro writes what the compiler reads: a
/// name that RSL does not reserve, called or alone, at the start of the code or after a ";" or a "}", or called after
/// a type or a storage class.
bool mayCallAMacro(const QString& plain)
{
    bool itemStart = true;
    bool afterDeclarationWord = false;
    for (TokenWalk walk(plain); !walk.atEnd();) {
        const Token token = walk.token();
        const bool topLevel = walk.atTopLevel();
        if (topLevel && token.isFreeName()) {
            const Token next = walk.next();
            if (next.is("(") && (itemStart || afterDeclarationWord))
                return true;
            if (itemStart && (next.text.isEmpty() || next.is(";") || next.is("{") || next.isName))
                return true;
        }
        afterDeclarationWord = topLevel && token.isName && isRslDeclarationWord(token.text);
        walk.advance();
        itemStart = walk.atTopLevel() && (token.is(";") || token.is("}"));
    }
    return false;
}

} // namespace

bool callsAFunction(const TShaderBlock& block)
{
    return block.blockClass == TBlockClass::Function || block.blockClass == TBlockClass::Procedure;
}

bool definesItsFunction(const TShaderBlock& block)
{
    return callsAFunction(block) && !block.initCode.isEmpty();
}

bool holdsFunctionDefinition(const QString& code)
{
    const RslCodeText text = readRslCode(code);
    return text.definesOrIncludesMacros || text.plain.trimmed().isEmpty() || definesAFunction(text.plain) ||
           mayCallAMacro(text.plain);
}
