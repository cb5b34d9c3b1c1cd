/*
 * Reads RSL code in one pass, copying plain code and blanking comments, string literals and
 * preprocessor lines. The skipping functions find where such a part ends and leave the rest to
 * blankTo, which advances the position and writes one character for each that it passes. The
 * result therefore keeps the length of the source.
 */
#include "blocks/RslCodeText.h"

#include <algorithm>

namespace {

class CodeReader {
public:
    explicit CodeReader(const QString& code) : m_code(code) { m_text.plain.reserve(code.size()); }

    RslCodeText read()
    {
        bool lineStart = true;
        while (m_at < m_code.size()) {
            const QChar c = m_code[m_at];
            // A '#' later in a line, after other code, is copied like any character.
            if (lineStart && c == '#') {
                skipDirective();
            } else if (startsWith("/*")) {
                skipPast("*/", 2);
            } else if (startsWith("//")) {
                skipPast("\n", 2);
            } else if (c == '"') {
                skipLiteral();
            } else {
                m_text.plain += c;
                lineStart = c == '\n' || (lineStart && c.isSpace());
                ++m_at;
                continue;
            }
            // A directive or a line comment takes its line feed with it, so the next line may
            // again start with a directive.
            lineStart = m_code[m_at - 1] == '\n';
        }
        return std::move(m_text);
    }

private:
    bool startsWith(const char* text) const { return QStringView(m_code).mid(m_at).startsWith(QLatin1String(text)); }

    /// Blanks the code up to `end`.
    void blankTo(int end)
    {
        for (; m_at < end; ++m_at)
            m_text.plain += m_code[m_at] == '\n' ? QChar('\n') : QChar(' ');
    }

    void skipPast(const char* end, int startLength)
    {
        const int found = m_code.indexOf(QLatin1String(end), m_at + startLength);
        blankTo(found < 0 ? m_code.size() : found + static_cast<int>(qstrlen(end)));
    }

    void skipLiteral()
    {
        int end = m_at + 1;
        // A backslash takes the next character with it, so the inner quote of "a\"b" does not end
        // the literal; an unescaped line feed does. A backslash at the very end can carry the
        // position past the code, hence the limit below.
        for (; end < m_code.size() && m_code[end] != '"' && m_code[end] != '\n'; ++end)
            if (m_code[end] == '\\')
                ++end;
        blankTo(std::min(end + 1, static_cast<int>(m_code.size())));
    }

    /// A directive ends at a line break that no backslash continues.
    void skipDirective()
    {
        int end = m_at;
        // The first character is the '#', so the look at the one before it happens only further
        // on.
        while (end < m_code.size() && !(m_code[end] == '\n' && m_code[end - 1] != '\\'))
            ++end;
        // Trimming lets "#  define" count as well.
        const QString directive = m_code.mid(m_at + 1, end - m_at - 1).trimmed();
        m_text.definesOrIncludesMacros |=
            directive.startsWith(QLatin1String("define")) || directive.startsWith(QLatin1String("include"));
        blankTo(std::min(end + 1, static_cast<int>(m_code.size())));
    }

    const QString& m_code;
    int m_at = 0;
    RslCodeText m_text;
};

} // namespace

RslCodeText readRslCode(const QString& code)
{
    return CodeReader(code).read();
}
