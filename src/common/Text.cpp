#include "common/Text.h"

void replaceToken(QString& text, const QString& token, const QString& value)
{
    if (value.contains(token)) {
        text.replace(token, value);
        return;
    }
    // A value can keep forming the token with its neighbours; no text needs more replacements than it has characters.
    int replacementsLeft = text.size();
    for (int at = text.indexOf(token); at >= 0 && replacementsLeft-- > 0;) {
        text.replace(at, token.size(), value);
        at = text.indexOf(token, std::max(0, at - token.size() + 1));
    }
}

int countOccurrences(const QString& text, const QString& part)
{
    int count = 0;
    for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.size()))
        ++count;
    return count;
}

QString portMarker(int number)
{
    return '%' + QString::number(number) + '%';
}

QString escapeForScript(const QString& text)
{
    QString escaped = text;
    escaped.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n").replace('\r', "\\r");
    // Scripts are stored as 8-bit text, and two of the characters beyond it end a line.
    for (int i = escaped.size() - 1; i >= 0; --i)
        if (const ushort code = escaped.at(i).unicode(); code > 0xFF)
            escaped.replace(i, 1, QString("\\u%1").arg(code, 4, 16, QChar('0')));
    return escaped;
}

QString scriptLiteral(const QString& text)
{
    return '"' + escapeForScript(text) + '"';
}

const QRegularExpression& nameRule()
{
    static const QRegularExpression rule(QRegularExpression::anchoredPattern("[A-Za-z0-9_ ]+"));
    return rule;
}

bool followsNameRule(const QString& name)
{
    return nameRule().match(name).hasMatch();
}

QString fitNameRule(const QString& text)
{
    QString fitted;
    // One '_' for each character, also for one that takes two UTF-16 units.
    for (const uint code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        fitted += followsNameRule(character) ? character : QString('_');
    }
    return fitted;
}
