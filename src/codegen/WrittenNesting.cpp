#include "codegen/WrittenNesting.h"

#include "blocks/TShaderBlock.h"
#include "codegen/GenerationError.h"

#include <array>

namespace {

enum class Character : unsigned char { Space, Name, Digit, Dot, Quote, Open, Close, Separator, Comparison, Operator };

constexpr std::array<Character, 128> characterTable()
{
    std::array<Character, 128> table{};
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
    if (word.size() < 5 || word.size() > 6)
        return false;
    for (const char* type : {"float", "color", "point", "vector", "normal", "matrix", "string"})
        if (word == QLatin1String(type))
            return true;
    return false;
}

qsizetype endOfNumber(QStringView text, qsizetype i)
{
    while (i < text.size() && (isDigit(text[i]) || text[i] == u'.'))
        ++i;
    if (i + 1 < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype exponent = i + 1;
        if (text[exponent] == u'+' || text[exponent] == u'-')
            ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            i = exponent;
            while (i < text.size() && isDigit(text[i]))
                ++i;
        }
    }
    return i;
}

qsizetype endOfString(QStringView text, qsizetype i)
{
    for (++i; i < text.size() && text[i] != u'"'; ++i)
        if (text[i] == u'\\')
            ++i;
    return std::min(i + 1, text.size());
}

} // namespace

void NestingMeter::Level::endPart()
{
    deepest = std::max(deepest, partDepth());
    mostOperators = std::max(mostOperators, operators);
    operators = 0;
    inner = 0;
}

void NestingMeter::open()
{
    m_levels.append(Level());
}

void NestingMeter::close()
{
    if (m_levels.size() == 1)
        return; // A bracket that closes what it never opened is the compiler's to refuse.
    Level& closed = m_levels.last();
    closed.endPart();
    const int depth = closed.deepest;
    m_levels.removeLast();
    m_levels.last().inner = std::max(m_levels.last().inner, depth);
}

void NestingMeter::add(const TextNesting& expression)
{
    Level& level = m_levels.last();
    level.operators += expression.looseOperators;
    level.inner = std::max(level.inner, expression.depth - 1 - expression.looseOperators);
    m_ofFloats = m_ofFloats && expression.ofFloats;
}

void NestingMeter::read(const TextRope& piece)
{
    if (const QString* text = piece.plainText())
        readText(*text);
    else if (piece.nesting())
        add(*piece.nesting());
    else
        readText(piece.toString());
}

void NestingMeter::readText(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        switch (classOf(text[i])) {
        case Character::Space:
            ++i;
            break;
        case Character::Dot:
            if (i + 1 == text.size() || !isDigit(text[i + 1])) {
                ++m_levels.last().operators;
                ++i;
                break;
            }
            [[fallthrough]];
        case Character::Digit:
            i = endOfNumber(text, i);
            break;
        case Character::Name: {
            const qsizetype start = i;
            while (i < text.size() && isInName(text[i]))
                ++i;
            m_levels.last().operators += isTypeName(text.mid(start, i - start)) ? 1 : 0;
            m_ofFloats = false;
            break;
        }
        case Character::Quote:
            i = endOfString(text, i);
            m_ofFloats = false;
            break;
        case Character::Open:
            open();
            ++i;
            break;
        case Character::Close:
            close();
            ++i;
            break;
        case Character::Separator:
            m_levels.last().endPart();
            ++i;
            break;
        case Character::Comparison:
            m_ofFloats = false;
            [[fallthrough]];
        case Character::Operator:
            ++m_levels.last().operators;
            ++i;
            break;
        }
    }
}

TextNesting NestingMeter::result() const
{
    // What stays open counts as closed at the end.
    int inner = 0;
    for (qsizetype i = m_levels.size() - 1; i >= 0; --i) {
        Level level = m_levels[i];
        level.inner = std::max(level.inner, inner);
        level.endPart();
        inner = level.deepest;
        if (i == 0)
            return {level.deepest, level.mostOperators, m_ofFloats};
    }
    return {};
}

TextNesting nestingOf(const TextRope& text)
{
    if (text.nesting())
        return *text.nesting();
    NestingMeter meter;
    meter.read(text);
    return meter.result();
}

void checkWrittenNesting(TShaderBlock& block, const TextNesting& nesting)
{
    if (nesting.depth > deepestWritten)
        throw GenerationError(
            block, QString("The code of Block \"%1\" is nested too deeply for the compiler.").arg(block.caption));
}
