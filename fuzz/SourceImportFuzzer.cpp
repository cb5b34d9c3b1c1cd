// Takes any text for each of the two that an import reads: the shader-information tool's output, and a shader's source.

#include "FuzzHost.h"
#include "blocks/MacroExpansion.h"
#include "compile/ShaderInfo.h"
#include "compile/ShaderSourceText.h"

#include <QRegularExpression>

namespace {

bool isSame(const ShaderInfoEntry& a, const ShaderInfoEntry& b)
{
    return a.defaultValue == b.defaultValue && a.flags == b.flags;
}

void checkToolOutput(const QString& text)
{
    const std::vector<ShaderInfoEntry> entries = parseShaderInfo(text);
    require(std::ssize(entries) <= text.count("Default value: "));
    for (const ShaderInfoEntry& entry : entries)
        require(!entry.defaultValue.contains('\n') && !entry.defaultValue.contains('\r'));

    // The line ends of another system change nothing.
    require(std::ranges::equal(entries, parseShaderInfo(QString(text).replace('\n', "\r\n")), isSame));

    // Of a tool that stopped half way, the entries are the first ones.
    const std::vector<ShaderInfoEntry> first = parseShaderInfo(text.left(text.indexOf('\n', text.size() / 2)));
    require(first.size() <= entries.size());
    for (size_t i = 0; i < first.size(); ++i)
        require(first[i].flags == entries[i].flags &&
                first[i].defaultValue.trimmed() == entries[i].defaultValue.trimmed());
}

/// The first few words stand in for the shader's parameters.
QStringList identifiersIn(const QString& text)
{
    static const QRegularExpression identifier(R"([A-Za-z_]\w*)");
    QStringList names;
    for (auto matches = identifier.globalMatch(text); matches.hasNext() && names.size() < 3;)
        names << matches.next().captured();
    return names;
}

/// Inlining the macro with the parameters' own names for arguments gives the body back.
void checkMarkers(const QString& body)
{
    const QStringList names = identifiersIn(body);
    QString marked = body;
    replaceInputIdentifiers(marked, names);
    QString text;
    QString code;
    require(expandMacro(names, text, code, marked, {}, {}) && text == body);
}

void checkSource(const QString& text)
{
    const ShaderSourceParts parts = splitShaderSource(text);
    const QString whole = QString(text).replace("\r\n", "\n").replace('\r', '\n');
    require(whole.startsWith(parts.preamble) && whole.mid(parts.preamble.size()).endsWith(parts.body));
    require(parts.preamble.count("/*") == parts.preamble.count("*/"));
    if (!parts.body.contains(argumentSign))
        checkMarkers(parts.body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(bytesOf(data, size));
    checkToolOutput(text);
    checkSource(text);
    return 0;
}
