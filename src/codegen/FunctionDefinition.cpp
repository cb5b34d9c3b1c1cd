#include "codegen/FunctionDefinition.h"

#include "blocks/RslWords.h"

namespace {

bool isNameStart(QChar c)
{
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= '0' && c <= '9');
}

/// Reads code past what no definition is made of: comments, string literals and preprocessor lines.
class CodeReader {
public:
    explicit CodeReader(const QString& code) : m_code(code) {}

    /// The code with a blank for each comment, literal and preprocessor line.
    QString plainCode()
    {
        QString plain;
        bool lineStart = true;
        while (m_at < m_code.size()) {
            const QChar c = m_code[m_at];
            if (lineStart && c == '#') {
                skipDirective();
            } else if (startsWith("/*")) {
                skipPast("*/", 2);
            } else if (startsWith("//")) {
                skipPast("\n", 2);
            } else if (c == '"') {
                skipLiteral();
            } else {
                plain += c;
                lineStart = c == '\n' || (lineStart && c.isSpace());
                ++m_at;
                continue;
            }
            plain += ' ';
            lineStart = m_code[m_at - 1] == '\n';
        }
        return plain;
    }

    /// Whether a directive defines a macro or includes a file, which may define one.
    bool mayDefineMacros() const { return m_mayDefineMacros; }

private:
    bool startsWith(const char* text) const { return QStringView(m_code).mid(m_at).startsWith(QLatin1String(text)); }

    void skipPast(const char* end, int startLength)
    {
        const int found = m_code.indexOf(QLatin1String(end), m_at + startLength);
        m_at = found < 0 ? m_code.size() : found + static_cast<int>(qstrlen(end));
    }

    void skipLiteral()
    {
        for (++m_at; m_at < m_code.size() && m_code[m_at] != '"' && m_code[m_at] != '\n'; ++m_at)
            if (m_code[m_at] == '\\')
                ++m_at;
        m_at = std::min(m_at + 1, static_cast<int>(m_code.size()));
    }

    /// A directive ends at a line break that no backslash continues.
    void skipDirective()
    {
        const int start = m_at + 1;
        while (m_at < m_code.size() && !(m_code[m_at] == '\n' && m_code[m_at - 1] != '\\'))
            ++m_at;
        const QString directive = m_code.mid(start, m_at - start).trimmed();
        m_mayDefineMacros |=
            directive.startsWith(QLatin1String("define")) || directive.startsWith(QLatin1String("include"));
        m_at = std::min(m_at + 1, static_cast<int>(m_code.size()));
    }

    const QString& m_code;
    int m_at = 0;
    bool m_mayDefineMacros = false;
};

int skipSpace(const QString& code, int at)
{
    while (at < code.size() && code[at].isSpace())
        ++at;
    return at;
}

/// Where the parameter list that opens at `at` ends, after its closing parenthesis; -1 when it does not close.
int skipParameterList(const QString& code, int at)
{
    int depth = 0;
    for (; at < code.size(); ++at) {
        if (code[at] == '(')
            ++depth;
        else if (code[at] == ')' && --depth == 0)
            return at + 1;
    }
    return -1;
}

/// Whether a name that stands at `at`, outside braces, begins a definition; `at` is moved past the name.
bool beginsDefinition(const QString& code, int& at)
{
    const int start = at;
    while (at < code.size() && isNameChar(code[at]))
        ++at;
    if (isRslReservedWord(code.mid(start, at - start)))
        return false;
    const int open = skipSpace(code, at);
    if (open >= code.size() || code[open] != '(')
        return false;
    const int close = skipParameterList(code, open);
    const int body = close < 0 ? -1 : skipSpace(code, close);
    return body >= 0 && body < code.size() && code[body] == '{';
}

bool definesAFunction(const QString& code)
{
    int depth = 0;
    for (int at = 0; at < code.size();) {
        const QChar c = code[at];
        if (depth == 0 && isNameStart(c) && (at == 0 || !isNameChar(code[at - 1]))) {
            if (beginsDefinition(code, at))
                return true;
            continue;
        }
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        depth = std::max(depth, 0);
        ++at;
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
    CodeReader reader(code);
    const QString plain = reader.plainCode();
    return reader.mayDefineMacros() || plain.trimmed().isEmpty() || definesAFunction(plain);
}
