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
        int partDepth() const { return 1 + operators + inner; }
        void endPart();
    };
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

/// A result that nests deeper is computed in a statement of its own; the compiler takes 1,000 levels.
constexpr int deepestInPlace = 512;
/// Nothing that nests deeper is written, which leaves some levels to the statement around it.
constexpr int deepestWritten = 990;

/// Throws a GenerationError that blames the block for a text that nests deeper than the compiler takes.
void checkWrittenNesting(TShaderBlock& block, const TextNesting& nesting);
