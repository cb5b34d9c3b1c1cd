/*
 * Turns the text of an RSL shader into pieces that a macro block can hold, by cutting it up,
 * escaping reserved signs and putting markers in place of parameters.
 */
#include "compile/ShaderSourceText.h"

#include "blocks/MacroExpansion.h"
#include "blocks/RslCodeText.h"
#include "common/Text.h"

#include <QRegularExpression>

ShaderSourceParts splitShaderSource(QString source)
{
    static const QRegularExpression shaderKeyword(R"((^|\n)\b(surface|displacement|light|volume|imager)\b)");

    if (const QLatin1String byteOrderMark("\xEF\xBB\xBF"); source.startsWith(byteOrderMark))
        source.remove(0, byteOrderMark.size());
    // The pairs go first; otherwise each would become two line feeds.
    source.replace("\r\n", "\n").replace('\r', '\n');
    // The code without comments, literals and preprocessor lines has each position where the source has it.
    const QString code = readRslCode(source).plain;
    const int shaderStart = code.indexOf(shaderKeyword);
    if (shaderStart < 0)
        return {.body = source};

    // Without a brace the body starts at the shader keyword.
    const int bodyStart = code.indexOf('{', shaderStart);
    return {source.left(shaderStart), source.mid(bodyStart < 0 ? shaderStart : bodyStart)};
}

void escapeMacroSigns(QString& code)
{
    // Three digits keep a digit that follows out of the escape: a sign with code 1 would give
    // \001.
    for (const QChar sign : {argumentSign, localSign})
        code.replace(sign, QString("\\%1").arg(sign.unicode(), 3, 8, QChar('0')));
}

void replaceInputIdentifiers(QString& code, const QStringList& variables)
{
    for (int i = 0; i < variables.size(); ++i) {
        // An empty name would give a pattern that matches between any two non-word characters.
        if (variables[i].isEmpty())
            continue;
        const QRegularExpression identifier(R"((?<!\w))" + QRegularExpression::escape(variables[i]) + R"((?!\w))");
        code.replace(identifier, portMarker(i + 1));
    }
}
