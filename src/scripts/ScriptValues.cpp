#include "scripts/ScriptValues.h"

#include <QRegularExpression>
#include <QStringList>

#include <cctype>

namespace {

constexpr char undefined[] = "undefined";

/// Sign, whole part, and the rest.
const QRegularExpression& numberPattern()
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(R"(([+-]?)(?:(\d+)(\.?\d*)|(\.\d+))([eE][+-]?\d+)?)"));
    return pattern;
}

/// The number as the script reads it in decimal. The script takes a whole part with a leading zero for an octal
/// number, or refuses it when a fraction or an exponent follows, so the zeros go; the value stays what it was meant.
std::optional<QString> readNumber(const QString& text)
{
    const QRegularExpressionMatch match = numberPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString whole = match.captured(2);
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove(0, 1);
    return match.captured(1) + whole + match.captured(3) + match.captured(4) + match.captured(5);
}

/// Written back as the program writes it, whatever blanks it was stored with.
std::optional<QString> readColor(const QString& text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(R"(new\s+Color\s*\(([^()]*)\))"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QStringList channels = match.captured(1).split(',');
    for (QString& channel : channels) {
        const std::optional<QString> number = readNumber(channel.trimmed());
        if (!number)
            return std::nullopt;
        channel = *number;
    }
    if (channels.size() != 3)
        return std::nullopt;
    return "new Color( " + channels.join(", ") + " )";
}

bool isLineTerminator(QChar c)
{
    return c == '\n' || c == '\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

bool isHexDigits(const QString& text, qsizetype from, qsizetype count)
{
    if (from + count > text.size())
        return false;
    for (qsizetype i = from; i < from + count; ++i)
        if (const ushort code = text.at(i).unicode(); code > 0x7F || !std::isxdigit(code))
            return false;
    return true;
}

/// One literal from its opening to its closing quote, whose escapes the script's parser accepts.
bool isStringLiteral(const QString& text)
{
    if (text.size() < 2 || (text.front() != '"' && text.front() != '\'') || text.back() != text.front())
        return false;
    const QChar quote = text.front();
    const qsizetype end = text.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == quote || isLineTerminator(c))
            return false;
        if (c != '\\')
            continue;
        if (++i == end || isLineTerminator(text.at(i)))
            return false;
        const QChar escaped = text.at(i);
        const qsizetype digits = escaped == 'x' ? 2 : escaped == 'u' ? 4 : 0;
        if (digits && !isHexDigits(text, i + 1, digits))
            return false;
        i += digits;
    }
    return true;
}

} // namespace

std::optional<QString> readScriptValue(const QString& text, ScriptValueForm form)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == undefined)
        return QString(undefined);
    switch (form) {
    case ScriptValueForm::Number:
        return readNumber(trimmed);
    case ScriptValueForm::Boolean:
        // A switch stored as a number is on for any but zero, as the script takes it.
        return trimmed == "true" || trimmed == "false" ? std::optional(trimmed) : readNumber(trimmed);
    case ScriptValueForm::Color:
        return readColor(trimmed);
    case ScriptValueForm::String:
        return isStringLiteral(trimmed) ? std::optional(trimmed) : std::nullopt;
    }
    return std::nullopt;
}

QString describeScriptValueForm(ScriptValueForm form)
{
    switch (form) {
    case ScriptValueForm::Number:
        return "a number";
    case ScriptValueForm::Boolean:
        return "true, false or a number";
    case ScriptValueForm::Color:
        return "a colour such as new Color( 255, 255, 255 )";
    case ScriptValueForm::String:
        return "a text in quotes";
    }
    return {};
}
