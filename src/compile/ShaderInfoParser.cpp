// The tool names the shader on its first line and then gives two lines to each parameter:
//
//     surface "plastic"
//         "tint" "parameter uniform color"
//             Default value: "rgb" [1 0.5 0]

#include "compile/ShaderInfo.h"

#include <QRegularExpression>

#include <optional>

namespace {

// The text changes only on a match, so several prefixes can be tried in turn on the same text.
bool takePrefix(QString& text, const char* prefix)
{
    const bool found = text.startsWith(QLatin1String(prefix));
    if (found)
        text.remove(0, QLatin1String(prefix).size());
    return found;
}

/// Empty when the text does not go on with a token in double quotes.
QString takeQuotedToken(QString& text)
{
    // Leading line breaks are trimmed too, so the token may stand on a later line. An empty pair
    // of quotes gives the same result as a missing token.
    text = text.trimmed();
    if (!takePrefix(text, "\""))
        return {};
    const int end = text.indexOf('"');
    if (end < 0)
        return {};
    QString token = text.left(end);
    text.remove(0, end + 1);
    return token;
}

int findLineEnd(const QString& text)
{
    static const QRegularExpression lineEnd("[\r\n]");
    return text.indexOf(lineEnd);
}

void dropFirstLine(QString& text)
{
    const int end = findLineEnd(text);
    // The trim also removes blank lines and the next line's indentation, so that a prefix can be
    // tested right at the start.
    text = end < 0 ? QString() : text.mid(end).trimmed();
}

/// Turns `"space" [1 2 3]` into `point "space" (1,2,3)`.
QString asConstructor(const QString& typeName, QString value)
{
    const int open = value.indexOf('[');
    const int close = value.indexOf(']');
    if (open >= 0 && close > open) {
        // With the type "color", `"rgb" [1 0.5 0]` becomes `color "rgb" (1,0.5,0)`. A value
        // without brackets only gets the type name in front.
        const QString components = value.mid(open + 1, close - open - 1).replace(' ', ',');
        value.replace(open, close - open + 1, '(' + components + ')');
    }
    return typeName + ' ' + value;
}

/// The RSL form of a default value; nothing for a type that is not known.
std::optional<QString> rslValue(const QString& kind, const QString& value)
{
    for (const char* typeName : {"float", "string", "matrix"})
        if (kind.startsWith(typeName))
            return value;
    // The bracket must follow something, such as the name of a color space; otherwise the value is
    // passed on unchanged.
    if (kind.startsWith("color"))
        return value.indexOf('[') > 0 ? asConstructor("color", value) : value;
    for (const char* typeName : {"point", "vector", "normal"})
        if (kind.startsWith(typeName))
            return asConstructor(typeName, value);
    return std::nullopt;
}

TPortFlags takeStorageFlags(QString& kind)
{
    // Each prefix is cut off in the order in which the tool writes them, until the type name comes
    // first, as `rslValue` needs it. "parameter uniform color" sets Uniform and leaves "color".
    TPortFlags flags;
    flags.setFlag(TPortFlag::Output, takePrefix(kind, "output "));
    takePrefix(kind, "parameter ");
    flags.setFlag(TPortFlag::Uniform, takePrefix(kind, "uniform "));
    flags.setFlag(TPortFlag::Varying, takePrefix(kind, "varying "));
    return flags;
}

bool takeHeading(QString& text)
{
    text = text.trimmed();
    const bool known = takePrefix(text, "surface ") || takePrefix(text, "light ") ||
                       takePrefix(text, "displacement ") || takePrefix(text, "volume ");
    if (!known || takeQuotedToken(text).isEmpty())
        return false;
    dropFirstLine(text);
    return true;
}

std::optional<ShaderInfoEntry> takeEntry(QString& text)
{
    if (takeQuotedToken(text).isEmpty())
        return std::nullopt;
    // The name is dropped, and the second token on its line holds the storage and the type.
    QString kind = takeQuotedToken(text);
    dropFirstLine(text);
    if (!takePrefix(text, "Default value: "))
        return std::nullopt;

    const TPortFlags flags = takeStorageFlags(kind);
    // On a last line without a line break the end is -1, for which `left` returns the whole text.
    const std::optional<QString> value = rslValue(kind, text.left(findLineEnd(text)));
    if (!value)
        return std::nullopt;
    dropFirstLine(text);
    return ShaderInfoEntry{*value, flags};
}

} // namespace

std::vector<ShaderInfoEntry> parseShaderInfo(QString text)
{
    std::vector<ShaderInfoEntry> entries;
    // Reading stops at the first entry that makes no sense and keeps those before it. Skipping it
    // instead would shift the later ones, which `addInputs` pairs with the parameters by position.
    if (takeHeading(text))
        while (std::optional<ShaderInfoEntry> entry = takeEntry(text))
            entries.push_back(std::move(*entry));
    return entries;
}
