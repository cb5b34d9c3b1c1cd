#include "editors/PlainTextEdit.h"

#include <QFontDatabase>

namespace {

/// A face whose characters really are all of one width. Names are no proof: without a desktop theme the platform's
/// fixed font is the ordinary one, and "monospace" can resolve to a proportional face once other fonts are installed.
QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    const QFontDatabase database;
    QStringList families{"DejaVu Sans Mono", "monospace"};
    for (const QString& family : database.families())
        if (database.isFixedPitch(family))
            families += family;
    font.setStyleHint(QFont::Monospace);
    for (const QString& family : std::as_const(families)) {
        font.setFamily(family);
        if (QFontInfo(font).fixedPitch())
            return font;
    }
    return font;
}

} // namespace

PlainTextEdit::PlainTextEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

void PlainTextEdit::setContent(const QString& text)
{
    if (text != content())
        setPlainText(text);
    m_given = text;
    m_givenAsShown = toPlainText();
}

QString PlainTextEdit::content() const
{
    const QString shown = toPlainText();
    return shown == m_givenAsShown ? m_given : shown;
}

void PlainTextEdit::useCodeFont()
{
    constexpr int ColumnsPerTab = 4;
    setFont(fixedPitchFont());
    setTabStopDistance(ColumnsPerTab * QFontMetricsF(font()).horizontalAdvance(' '));
}
