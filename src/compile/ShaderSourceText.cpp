#include "compile/ShaderSourceText.h"

#include "blocks/MacroExpansion.h"
#include "common/Text.h"

#include <QRegularExpression>

namespace {

/// The position of the first match that has as many comment openers as closers before it, or -1.
int findOutsideComments(const QString& text, const QRegularExpression& pattern)
{
    int position = text.indexOf(pattern);
    while (position >= 0) {
        const QStringRef before = text.leftRef(position);
        if (before.count("/*") == before.count("*/"))
            break;
        position = text.indexOf(pattern, position + 1);
    }
    return position;
}

} // namespace

ShaderSourceParts splitShaderSource(QString source)
{
    static const QRegularExpression shaderKeyword(R"((^|\n)\b(surface|displacement|light|volume|imager)\b)");
    static const QRegularExpression openingBrace(R"(\{)");

    if (const QLatin1String byteOrderMark("\xEF\xBB\xBF"); source.startsWith(byteOrderMark))
        source.remove(0, byteOrderMark.size());
    source.replace("\r\n", "\n").replace('\r', '\n');
    const int shaderStart = findOutsideComments(source, shaderKeyword);
    if (shaderStart < 0)
        return {.body = source};

    const QString shader = source.mid(shaderStart);
    const int bodyStart = findOutsideComments(shader, openingBrace);
    return {source.left(shaderStart), bodyStart < 0 ? shader : shader.mid(bodyStart)};
}

void escapeMacroSigns(QString& code)
{
    for (const QChar sign : {argumentSign, localSign})
        code.replace(sign, QString("\\%1").arg(sign.unicode(), 3, 8, QChar('0')));
}

void replaceInputIdentifiers(QString& code, const QStringList& variables)
{
    for (int i = 0; i < variables.size(); ++i) {
        if (variables[i].isEmpty())
            continue;
        const QRegularExpression identifier(R"((?<!\w))" + QRegularExpression::escape(variables[i]) + R"((?!\w))");
        code.replace(identifier, portMarker(i + 1));
    }
}
