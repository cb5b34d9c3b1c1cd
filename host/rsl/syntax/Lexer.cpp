/*
 * Splits a source into tokens, each with its own text and the file and line it came from. The
 * lexer alternates between skipping blanks, comments and directives and reading one token, until
 * the source is used up; an end token closes the list. Text is consumed from the front of the
 * remaining source in one place, which also counts the lines. Line directives change the current
 * position and may add to the caller's list of files. Any fault throws a CompileError with the
 * current location.
 */
#include "rsl/syntax/Lexer.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace rsl {

namespace {

// Tried before the single symbols, or "<=" would be read as "<" and "=".
constexpr std::string_view pairedSymbols[] = {"==", "!=", "<=", ">=", "&&", "||", "+=", "-=", "*=", "/="};
constexpr std::string_view singleSymbols = "+-*/^.=<>!?:,;()[]{}";
constexpr std::string_view blanks = " \t\r\f\v";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// Two such numbers add up to less than the largest 32-bit int, so adding lines before the clamp
// cannot overflow.
constexpr int lastLine = 1'000'000'000;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isWordCharacter(char c)
{
    return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The character that an escape stands for. `at` moves from its backslash to its last character.
char unescaped(std::string_view text, size_t& at)
{
    // Up to three octal digits form a code: \101 is 65, the letter A. Reading stops at the first
    // other character, so \8 is no code and is handled below.
    const std::string_view digits = text.substr(at + 1, 3);
    unsigned code = 0;
    if (const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, 8);
        error == std::errc()) {
        // Stops on the last digit, because the caller's loop steps on by one itself.
        at += end - digits.data();
        return static_cast<char>(code);
    }
    // Needs a character after the backslash, which the caller checks. Whatever has no special
    // meaning stands for itself, as a quote or a backslash does.
    const char c = text[++at];
    constexpr std::string_view letters = "ntrbf";
    const size_t index = letters.find(c);
    return index == std::string_view::npos ? c : "\n\t\r\b\f"[index];
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    // A text of nothing but blanks gives npos, which substr would reject; the minimum turns it
    // into the empty end.
    return text.substr(std::min(text.find_first_not_of(blanks), text.size()));
}

class Lexer {
public:
    // The source is only viewed and must outlive the lexer. The file list must already hold the
    // entry that a default location names.
    Lexer(std::string_view source, SourceFiles& files) : m_rest(source), m_files(files) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        while (skipToToken())
            tokens.push_back(token());
        // What is missing at the end is missing after the last token, not after the blank lines that follow it.
        tokens.push_back({Token::Kind::End, {}, 0, tokens.empty() ? Location() : tokens.back().location});
        return tokens;
    }

private:
    std::string_view take(size_t count)
    {
        // A count past the end, such as npos from a failed search, takes all that is left.
        const std::string_view text = m_rest.substr(0, count);
        m_rest.remove_prefix(text.size());
        const auto lines = std::min<std::ptrdiff_t>(std::count(text.begin(), text.end(), '\n'), lastLine);
        m_location.line = std::min(m_location.line + static_cast<int>(lines), lastLine);
        return text;
    }

    [[noreturn]] void fail(std::string text) const { throw CompileError{m_location, std::move(text)}; }

    bool skipToToken()
    {
        while (!m_rest.empty()) {
            // The line feed is not among the blanks but is skipped too. Comments to the end of a
            // line and directives leave theirs for this branch, which counts it.
            if (m_rest[0] == '\n' || blanks.find(m_rest[0]) != std::string_view::npos)
                take(1);
            else if (m_rest.starts_with(byteOrderMark))
                take(byteOrderMark.size());
            else if (m_rest.starts_with("//"))
                take(m_rest.find('\n'));
            else if (m_rest.starts_with("/*"))
                skipBlockComment();
            else if (m_rest[0] == '#')
                directive(withoutLeadingBlanks(take(m_rest.find('\n')).substr(1)));
            else
                return true;
        }
        return false;
    }

    void skipBlockComment()
    {
        const size_t end = m_rest.find("*/", 2);
        // Nothing has been taken yet, so the error names the line where the comment opens.
        if (end == std::string_view::npos)
            fail("unterminated comment");
        take(end + 2);
    }

    void directive(std::string_view text)
    {
        if (text.starts_with("pragma"))
            return;
        if (!text.starts_with("line"))
            fail("unexpected preprocessor directive");

        text = withoutLeadingBlanks(text.substr(4));
        int line = 0;
        std::from_chars(text.data(), text.data() + text.size(), line);
        m_location.line = std::clamp(line, 1, lastLine) - 1; // the directive's own line feed is still to come

        const size_t open = text.find('"');
        const size_t close = text.rfind('"');
        // True without quotes, where both are npos, and with a single one. The file then stays the
        // same.
        if (open == close)
            return;
        const std::string_view path = text.substr(open + 1, close - open - 1);
        if (m_files[m_location.file] != path) {
            // The size before the insertion is the index of the new entry.
            m_location.file = m_files.size();
            m_files.emplace_back(path);
        }
    }

    Token token()
    {
        // Needs a remaining character, which skipToToken has just confirmed.
        const char first = m_rest[0];
        // Must come before the test for words, since digits are word characters too. A point
        // starts a number only before a digit: .5 is one token, a lone point is a symbol.
        if (isDigit(first) || (first == '.' && m_rest.size() > 1 && isDigit(m_rest[1])))
            return number();
        if (first == '"')
            return string();
        if (isWordCharacter(first))
            return spelled(Token::Kind::Word,
                           std::find_if_not(m_rest.begin(), m_rest.end(), isWordCharacter) - m_rest.begin());
        if (std::ranges::find(pairedSymbols, m_rest.substr(0, 2)) != std::end(pairedSymbols))
            return spelled(Token::Kind::Symbol, 2);
        if (singleSymbols.find(first) != std::string_view::npos)
            return spelled(Token::Kind::Symbol, 1);
        if (first > ' ' && first <= '~')
            fail(std::string("unexpected character '") + first + '\'');
        // The cast keeps bytes above 127 from being shown as negative codes.
        fail("unexpected character with the code " + std::to_string(static_cast<unsigned char>(first)));
    }

    Token spelled(Token::Kind kind, size_t length) { return {kind, std::string(take(length)), 0, m_location}; }

    Token number()
    {
        double value = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc())
            fail("the number is out of range");
        Token token = spelled(Token::Kind::Number, end - m_rest.data());
        // Read as a double, so 1e39 is still accepted and lowered to the largest float, while
        // 1e400 does not even fit a double and fails above.
        token.number = static_cast<float>(std::min<double>(value, std::numeric_limits<float>::max()));
        return token;
    }

    Token string()
    {
        std::string value;
        // A bare line feed ends the search and fails. One after a backslash is passed over as an
        // escape and becomes part of the string.
        for (size_t i = 1; i < m_rest.size() && m_rest[i] != '\n'; ++i) {
            if (m_rest[i] == '"') {
                // Taken only now, with both quotes, so an unterminated string is reported at the
                // line where it starts.
                take(i + 1);
                return {Token::Kind::String, std::move(value), 0, m_location};
            }
            // A backslash that ends the source has nothing to escape and is kept as it is, before
            // the string fails as unterminated.
            const bool escape = m_rest[i] == '\\' && i + 1 < m_rest.size();
            value += escape ? unescaped(m_rest, i) : m_rest[i];
        }
        fail("unterminated string");
    }

    std::string_view m_rest;
    SourceFiles& m_files;
    Location m_location;
};

} // namespace

std::vector<Token> tokenize(std::string_view source, SourceFiles& files)
{
    return Lexer(source, files).run();
}

} // namespace rsl
