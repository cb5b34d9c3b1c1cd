#pragma once

#include "common/TextRope.h"

#include <QVarLengthArray>

class TShaderBlock;

/// How deep the compiler's parser goes into what the generator writes. Each bracket counts as a level, and so does each
/// operator within the part of a bracket between two commas or semicolons, which bounds the nesting of the parser and
/// the height of the tree that it builds alike. A text that the generator puts together from measured pieces is
/// measured from theirs, without reading them again.
class NestingMeter {
public:
    enum class Reading {
        Expression,
        /// Statements, each of which the parser enters before its expression, the braces of a block another level,
        /// and the statement under an if, a loop or a lighting construct a level deeper than the construct.
        Statements,
    };
    explicit NestingMeter(Reading reading = Reading::Expression);

    /// A measured piece counts as a whole, at the place where it stands; another is read.
    void read(const TextRope& piece);
    void readText(QStringView text);
    void add(const TextNesting& expression);
    /// A bracket, which the text written between the two calls stands in.
    void open();
    void close();

    TextNesting result() const;

private:
    struct Level {
        int deepest = 0;   ///< Of its finished parts.
        int operators = 0; ///< Of its current part.
        int inner = 0;     ///< The deepest bracket within its current part.
        int mostOperators = 0;
        int ownLevels = 1; ///< Of each part: one for an expression, two for a statement.
        int partDepth() const { return ownLevels + operators + inner; }
        void endPart();
    };
    void open(int ownLevels);

    Reading m_reading;
    Level m_current; ///< The innermost of the open brackets, or the text outside of them.
    QVarLengthArray<Level, 8> m_outer;
    bool m_ofFloats = true;
};

/// What the meter counts of a text between brackets that holds only measured expressions and operators.
class BracketNesting {
public:
    void add(const TextNesting& expression)
    {
        m_operators += expression.looseOperators;
        m_inner = std::max(m_inner, expression.depth - 1 - expression.looseOperators);
        m_ofFloats = m_ofFloats && expression.ofFloats;
    }
    /// Of the brackets with what they hold.
    TextNesting result() const { return {2 + m_operators + m_inner, 0, m_ofFloats}; }

private:
    int m_operators = 0;
    int m_inner = 0;
    bool m_ofFloats = true;
};

/// The nesting of an operator's text, which stands between operands.
TextNesting operatorNesting(QStringView text);

/// The nesting of a number or a name, as most texts of the inputs are, and none for another text.
std::optional<TextNesting> nestingOfWord(QStringView text);
/// The nesting of a text that was not measured, read now.
TextNesting readNesting(const TextRope& text);

/// The nesting of a text that was measured, or that is read now.
inline TextNesting nestingOf(const TextRope& text)
{
    if (const std::optional<TextNesting> nesting = text.nesting())
        return *nesting;
    if (const QString* plain = text.plainText())
        if (const std::optional<TextNesting> word = nestingOfWord(*plain))
            return *word;
    return readNesting(text);
}

/// How deep the statements being written stand in the compiler's parser: a construct's body two levels deeper than
/// the construct, its statement and its braces. The compiler takes 1,000 levels, of statements and expressions alike.
class StatementNesting {
public:
    /// Enters the body of a construct while it lives. Throws a GenerationError that blames the construct when no
    /// statement of its body would have room.
    explicit StatementNesting(TShaderBlock& construct);
    ~StatementNesting() { s_depth -= levels; }
    StatementNesting(const StatementNesting&) = delete;
    StatementNesting& operator=(const StatementNesting&) = delete;

    /// 0 in the shader's body.
    static int depth() { return s_depth; }

private:
    static constexpr int levels = 2;
    static inline int s_depth = 0;
};

/// In the shader's body, a result that nests deeper is computed in a statement of its own; in a construct's body it
/// leaves what it takes from the shader's levels to what reads it.
constexpr int deepestInPlaceOfAll = 512;
/// Nothing that nests deeper is written in the shader's body, which leaves some levels to the statement around it.
constexpr int deepestWrittenOfAll = 990;

inline int deepestInPlace()
{
    return std::max(1, deepestInPlaceOfAll - StatementNesting::depth());
}

inline int deepestWritten()
{
    return deepestWrittenOfAll - StatementNesting::depth();
}

/// Throws a GenerationError that blames the block for a text that nests deeper than the compiler takes where it is
/// written.
void checkWrittenNesting(TShaderBlock& block, const TextNesting& nesting);
