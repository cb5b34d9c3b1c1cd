#include "scripts/ScriptValues.h"

#include <QRegularExpression>
#include <QStringList>

#include <cctype>

namespace {

constexpr char undefined[] = "undefined";

bool isDigitAt(const QString& text, qsizetype at)
{
    return at < text.size() && text.at(at) >= '0' && text.at(at) <= '9';
}

qsizetype pastDigits(const QString& text, qsizetype at)
{
    while (isDigitAt(text, at))
        ++at;
    return at;
}

/// The number as the script reads it in decimal: a sign, a whole part, a fraction and an exponent, or none. The script
/// takes a whole part with a leading zero for an octal number, or refuses it when a fraction or an exponent follows, so
/// the zeros go; the value stays what it was meant. Read by hand, since every stored parameter of every compile is.
std::optional<QString> readNumber(const QString& text)
{
    const qsizetype whole = !text.isEmpty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    const qsizetype wholeEnd = pastDigits(text, whole);
    qsizetype at = wholeEnd;
    if (at < text.size() && text.at(at) == '.') {
        if (wholeEnd == whole && !isDigitAt(text, at + 1))
            return std::nullopt;
        at = pastDigits(text, at + 1);
    } else if (wholeEnd == whole) {
        return std::nullopt;
    }
    if (at < text.size() && (text.at(at) == 'e' || text.at(at) == 'E')) {
        const qsizetype sign = at + 1 < text.size() && (text.at(at + 1) == '+' || text.at(at + 1) == '-') ? 1 : 0;
        if (!isDigitAt(text, at + 1 + sign))
            return std::nullopt;
        at = pastDigits(text, at + 1 + sign);
    }
    if (at != text.size())
        return std::nullopt;
    qsizetype kept = whole;
    while (kept + 1 < wholeEnd && text.at(kept) == '0')
        ++kept;
    return kept == whole ? text : text.left(whole) + text.mid(kept);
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
