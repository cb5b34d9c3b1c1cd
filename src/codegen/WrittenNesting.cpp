/*
 * Estimates how deep a parser must nest for a text, by sorting its characters into classes and
 * counting brackets and operators without building a tree. The meter keeps one Level for each open
 * bracket: a separator closes a part of it, and a closing bracket hands its deepest part to the
 * bracket around it. Measured pieces are added by their numbers, in a way that matches reading
 * their text. The checks at the end hold the result against the limit, which shrinks as
 * StatementNesting objects enter the bodies of constructs.
 */
#include "codegen/WrittenNesting.h"

#include "blocks/TShaderBlock.h"
#include "codegen/GenerationError.h"

#include <array>

namespace {

enum class Character : unsigned char { Space, Name, Digit, Dot, Quote, Open, Close, Separator, Comparison, Operator };

constexpr std::array<Character, 128> characterTable()
{
    std::array<Character, 128> table{};
    // A character that no line below names counts as an operator, so an unknown sign adds to the
    // depth rather than going unnoticed.
    table.fill(Character::Operator);
    for (char c : {' ', '\t', '\n', '\r'})
        table[c] = Character::Space;
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = table[c - 'a' + 'A'] = Character::Name;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = Character::Digit;
    table['_'] = table['%'] = Character::Name; // '%' marks the inputs of a macro that is being made
    table['.'] = Character::Dot;
    table['"'] = Character::Quote;
    table['('] = table['['] = table['{'] = Character::Open;
    table[')'] = table[']'] = table['}'] = Character::Close;
    table[','] = table[';'] = Character::Separator;
    // A comparison is no number, nor is what is assigned.
    for (char c : {'<', '>', '=', '!', '&', '|'})
        table[c] = Character::Comparison;
    return table;
}

constexpr std::array<Character, 128> characters = characterTable();

Character classOf(QChar c)
{
    // The table ends at 127; a character beyond it is taken as part of a name.
    return c.unicode() < 128 ? characters[c.unicode()] : Character::Name;
}

bool isDigit(QChar c)
{
    return classOf(c) == Character::Digit;
}

bool isInName(QChar c)
{
    const Character character = classOf(c);
    return character == Character::Name || character == Character::Digit;
}

/// A type's name before a value converts it, which takes the parser a level deeper.
bool isTypeName(QStringView word)
{
    // All the names below have five or six letters, so most other words are turned away without a
    // comparison.
    if (word.size() < 5 || word.size() > 6)
        return false;
    for (const char* type : {"float", "color", "point", "vector", "normal", "matrix", "string"})
        if (word == QLatin1String(type))
            return true;
    return false;
}

/// A word that puts the statement after it a level deeper.
bool isStatementWord(QStringView word)
{
    for (const char* statement : {"if", "else", "while", "for", "illuminance", "illuminate", "solar"})
        if (word == QLatin1String(statement))
            return true;
    return false;
}

// An exponent is taken only when a digit follows: "2e-3" is passed whole, while "2e" stops before
// the "e", which is then read as a name.
const QChar* endOfNumber(const QChar* p, const QChar* end)
{
    while (p != end && (isDigit(*p) || *p == u'.'))
        ++p;
    if (p != end && (*p == u'e' || *p == u'E')) {
        const QChar* exponent = p + 1;
        if (exponent != end && (*exponent == u'+' || *exponent == u'-'))
            ++exponent;
        if (exponent != end && isDigit(*exponent)) {
            p = exponent;
            while (p != end && isDigit(*p))
                ++p;
        }
    }
    return p;
}

// Starts on the opening quote. A backslash takes the next character with it, so an escaped quote
// does not end the string; a string that is never closed runs to the end of the text.
const QChar* endOfString(const QChar* p, const QChar* end)
{
    for (++p; p != end && *p != u'"'; ++p)
        if (*p == u'\\' && p + 1 != end)
            ++p;
    return p == end ? end : p + 1;
}

/// Past the comment that begins at `p`, which the compiler never sees; `p` itself where none begins.
const QChar* endOfComment(const QChar* p, const QChar* end)
{
    if (*p != u'/' || p + 1 == end || (p[1] != u'*' && p[1] != u'/'))
        return p;
    const QStringView rest(p + 2, end);
    const qsizetype found = rest.indexOf(p[1] == u'*' ? QLatin1String("*/") : QLatin1String("\n"));
    return found < 0 ? end : rest.begin() + found + (p[1] == u'*' ? 2 : 1);
}

} // namespace

void NestingMeter::Level::endPart()
{
    // The depth must be taken before the counts are reset for the next part.
    deepest = std::max(deepest, partDepth());
    mostOperators = std::max(mostOperators, operators);
    operators = 0;
    inner = 0;
}

NestingMeter::NestingMeter(Reading reading) : m_reading(reading)
{
    m_current.ownLevels = reading == Reading::Statements ? 2 : 1;
}

void NestingMeter::open()
{
    open(1);
}

void NestingMeter::open(int ownLevels)
{
    m_outer.append(m_current);
    m_current = Level();
    m_current.ownLevels = ownLevels;
}

void NestingMeter::close()
{
    if (m_outer.isEmpty())
        return; // A bracket that closes what it never opened is the compiler's to refuse.
    // The last part has no separator behind it, so it is ended here. For "(a+b)*c" the bracket
    // gives 1 + 1 = 2, and the text around it 1 + 1 operator + 2 = 4.
    m_current.endPart();
    const int depth = m_current.deepest;
    m_current = m_outer.last();
    m_outer.removeLast();
    m_current.inner = std::max(m_current.inner, depth);
}

void NestingMeter::add(const TextNesting& expression)
{
    m_current.operators += expression.looseOperators;
    // The piece's own level and its loose operators are taken off, because the current part counts
    // both itself. "(a+b)*c", with depth 4 and one loose operator, leaves an inner depth of 2,
    // just as if it had been read.
    m_current.inner = std::max(m_current.inner, expression.depth - 1 - expression.looseOperators);
    m_ofFloats = m_ofFloats && expression.ofFloats;
}

void NestingMeter::read(const TextRope& piece)
{
    if (const QString* text = piece.plainText())
        readText(*text);
    else if (const std::optional<TextNesting> nesting = piece.nesting())
        add(*nesting);
    else
        readText(piece.toString());
}

// Brackets stay open from one call to the next, so a bracket may open in one text and close in
// another. A word, number, string or comment does not carry over and must lie within one text.
void NestingMeter::readText(QStringView text)
{
    const QChar* p = text.begin();
    const QChar* const end = text.end();
    while (p != end) {
        switch (classOf(*p)) {
        case Character::Space:
            ++p;
            break;
        case Character::Dot:
            // A dot before a digit begins a number, as in ".5"; another dot is an operator.
            if (p + 1 == end || !isDigit(p[1])) {
                ++m_current.operators;
                ++p;
                break;
            }
            [[fallthrough]];
        case Character::Digit:
            p = endOfNumber(p, end);
            break;
        case Character::Name: {
            const QChar* const start = p;
            while (p != end && isInName(*p))
                ++p;
            const QStringView word(start, p);
            m_current.operators += isTypeName(word) ? 1 : 0;
            // "if (a) b = c;" comes to 5: two levels of its own, one for the word, one for the
            // sign and one for the bracket.
            if (m_reading == Reading::Statements && isStatementWord(word))
                ++m_current.operators;
            // The type of a named value is not known here, so a single name is enough to give up
            // the claim that the text holds floats alone.
            m_ofFloats = false;
            break;
        }
        case Character::Quote:
            p = endOfString(p, end);
            m_ofFloats = false;
            break;
        case Character::Open:
            open(m_reading == Reading::Statements && *p == u'{' ? 2 : 1);
            ++p;
            break;
        case Character::Close:
            close();
            ++p;
            break;
        case Character::Separator:
            // Parts stand side by side and do not add up: "a+b, c*d*e" needs the larger of 2 and 3
            // levels, not 4.
            m_current.endPart();
            ++p;
            break;
        case Character::Comparison:
            m_ofFloats = false;
            [[fallthrough]];
        case Character::Operator:
            // A slash is classed as an operator, so this is where a comment shows itself. Signs
            // are counted one by one: "==" adds two levels, which errs on the deep side.
            if (const QChar* const past = endOfComment(p, end); past != p) {
                p = past;
                break;
            }
            ++m_current.operators;
            ++p;
            break;
        }
    }
}

TextNesting NestingMeter::result() const
{
    // What stays open counts as closed at the end.
    Level level = m_current;
    // Works on copies and leaves the meter as it was, so reading can go on afterwards.
    for (qsizetype i = m_outer.size() - 1; i >= 0; --i) {
        level.endPart();
        const int depth = level.deepest;
        level = m_outer[i];
        level.inner = std::max(level.inner, depth);
    }
    level.endPart();
    return {level.deepest, level.mostOperators, m_ofFloats};
}

TextNesting operatorNesting(QStringView text)
{
    // Most are one sign between two blanks.
    if (text.size() == 3 && text[0] == u' ' && text[2] == u' ' && text[1].unicode() < 128 &&
        characters[text[1].unicode()] == Character::Operator)
        return {2, 1, true};
    // The depth is one more than the number of signs, so that adding the operator to a bracket
    // raises its operator count and leaves its inner depth at 0. " && " gives depth 3 with two
    // loose operators, and is not of floats.
    TextNesting nesting{.ofFloats = true};
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u' ')
            continue;
        ++nesting.looseOperators;
        if (code >= 128 || characters[code] == Character::Comparison || characters[code] == Character::Name)
            nesting.ofFloats = false;
    }
    nesting.depth = 1 + nesting.looseOperators;
    return nesting;
}

std::optional<TextNesting> nestingOfWord(QStringView text)
{
    bool hasName = false;
    bool hasDot = false;
    for (const char16_t *c = text.utf16(), *end = c + text.size(); c != end; ++c) {
        const unsigned code = *c;
        // Codes below '0' wrap round to large unsigned numbers, so one comparison checks both ends
        // of the range. The letters below are tested alike, with 0x20 folding upper case into
        // lower.
        if (code - u'0' < 10u)
            continue;
        if (code == u'.')
            hasDot = true;
        else if ((code | 0x20u) - u'a' < 26u || code == u'_')
            hasName = true;
        else
            return std::nullopt;
    }
    // A dot that is no decimal point is an operator.
    if (hasDot && (hasName || (!isDigit(text.front()) && (text.size() == 1 || !isDigit(text[1])))))
        return std::nullopt;
    return TextNesting{1, 0, !hasName};
}

TextNesting readNesting(const TextRope& text)
{
    NestingMeter meter;
    meter.read(text);
    return meter.result();
}

namespace {

[[noreturn]] void refuseAsTooDeep(TShaderBlock& block)
{
    throw GenerationError(
        block, QString("The code of Block \"%1\" is nested too deeply for the compiler.").arg(block.caption));
}

} // namespace

void checkWrittenNesting(TShaderBlock& block, const TextNesting& nesting)
{
    // A depth equal to the limit still passes: 990 in the shader's body, 988 within one construct.
    if (nesting.depth > deepestWritten())
        refuseAsTooDeep(block);
}

StatementNesting::StatementNesting(TShaderBlock& construct)
{
    // The least that a body holds is a word assigned to a variable.
    if (s_depth + levels > deepestWrittenOfAll - 1)
        refuseAsTooDeep(construct);
    // Raised only once the check has passed, since the destructor that lowers it does not run
    // after a throw. The deepest body let in stands at 988, which leaves two levels: one for the
    // expression and one for its assignment sign.
    s_depth += levels;
}
