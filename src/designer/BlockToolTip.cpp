/*
 * Composes the tool tip of a block and shows tips as plain text. toolTipText cuts its text at the
 * line break markers and has each piece wrapped until nothing is left of it.
 */
#include "designer/BlockToolTip.h"

#include "designer/BlockGeometry.h"

#include <QTextDocument>
#include <QToolTip>

namespace {

constexpr int WrapColumn = 60;
constexpr QStringView breakCharacters = u" ,*()+-/.";
constexpr QStringView lineBreakMarker = u"\\n";

void wrapInto(QString piece, QStringList& lines)
{
    while (wrapToolTipLine(piece, lines)) {
    }
}

} // namespace

bool wrapToolTipLine(QString& line, QStringList& lines)
{
    // The search for a break starts at index 60, so lines may be longer. With a space at index 64,
    // 70 characters become lines of 64 and 5: the space is dropped, while any other break
    // character opens the next line.
    for (int i = WrapColumn; i < line.size(); ++i) {
        if (breakCharacters.contains(line.at(i))) {
            lines << line.left(i);
            line.remove(0, line.at(i) == ' ' ? i + 1 : i);
            return true;
        }
    }
    lines << line;
    return false;
}

void showPlainToolTip(const QPoint& globalPosition, const QString& text, QWidget* widget)
{
    // QToolTip itself guesses whether a text is markup, so only a text that it would take for
    // markup is converted.
    const bool looksLikeMarkup = Qt::mightBeRichText(text);
    QToolTip::showText(globalPosition, looksLikeMarkup ? Qt::convertFromPlainText(text) : text, widget);
}

QString TShaderBlock::toolTipText(QPoint point) const
{
    // The annotation shows only over the top RowHeight pixels of the block, the description
    // elsewhere.
    QString text = point.y() < y + RowHeight && !annotation.isEmpty() ? annotation : description;
    if (text.isEmpty())
        text = caption;

    QStringList lines;
    for (int marker = text.indexOf(lineBreakMarker); marker > 0; marker = text.indexOf(lineBreakMarker)) {
        wrapInto(text.left(marker), lines);
        text.remove(0, marker + static_cast<int>(lineBreakMarker.size()));
    }
    wrapInto(text, lines);
    return lines.join('\n');
}
