#include "editors/PlainTextEdit.h"

#include <QFontDatabase>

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
    QFont codeFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A platform without a desktop theme names its ordinary font.
    if (!QFontInfo(codeFont).fixedPitch()) {
        codeFont.setFamily("monospace");
        codeFont.setStyleHint(QFont::Monospace);
    }
    setFont(codeFont);
    setTabStopDistance(ColumnsPerTab * QFontMetricsF(font()).horizontalAdvance(' '));
}
