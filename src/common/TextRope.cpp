#include "common/TextRope.h"

TextRope::TextRope(std::vector<TextRope> pieces)
{
    if (!std::ranges::all_of(pieces, &TextRope::isEmpty))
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
