#include "common/TextRope.h"

TextRope::TextRope(std::vector<TextRope> pieces)
{
    for (const TextRope& piece : pieces)
        m_size += piece.m_size;
    if (m_size > 0)
        m_pieces = std::make_shared<const std::vector<TextRope>>(std::move(pieces));
}

QString TextRope::toString() const
{
    QString text;
    appendTo(text);
    return text;
}

void TextRope::appendTo(QString& text) const
{
    text += m_text;
    if (m_pieces)
        for (const TextRope& piece : *m_pieces)
            piece.appendTo(text);
}
