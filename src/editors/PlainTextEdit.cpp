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
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setTabStopDistance(ColumnsPerTab * QFontMetricsF(font()).horizontalAdvance(' '));
}
