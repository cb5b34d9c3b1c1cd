#include "common/TextRope.h"

TextRope::TextRope(std::vector<TextRope> pieces)
{
    take(pieces);
}

TextRope::TextRope(std::vector<TextRope> pieces, const TextNesting& nesting)
{
    take(pieces);
    const auto packed = [](int count) { return std::min(static_cast<quint32>(std::max(count, 0)), largestCount); };
    // A depth of 0 would stand for none.
    m_nesting = std::max(packed(nesting.depth), 1u) | packed(nesting.looseOperators) << countBits |
                static_cast<quint32>(nesting.ofFloats) << 2 * countBits;
}

void TextRope::take(std::vector<TextRope>& pieces)
{
    for (const TextRope& piece : pieces)
        m_size += piece.m_size;
    if (m_size > 0)
        m_pieces = std::make_shared<const std::vector<TextRope>>(std::move(pieces));
}

QString TextRope::toString() const
{
    QString text;
    text.reserve(m_size);
    appendTo(text);
    return text;
}

QStringView TextRope::firstText() const
{
    if (!m_text.isEmpty() || !m_pieces)
        return m_text;
    for (const TextRope& piece : *m_pieces)
        if (!piece.isEmpty())
            return piece.firstText();
    return {};
}

QStringView TextRope::lastText() const
{
    if (!m_pieces)
        return m_text;
    for (auto piece = m_pieces->rbegin(); piece != m_pieces->rend(); ++piece)
        if (!piece->isEmpty())
            return piece->lastText();
    return m_text;
}

void TextRope::appendTo(QString& text) const
{
    text += m_text;
    if (m_pieces)
        for (const TextRope& piece : *m_pieces)
            piece.appendTo(text);
}
