/*
 * Assembles the RSL source of a shader: the definitions it needs, a header with its parameters,
 * and a body that assigns the root's inputs. The collect pass has to run first, since it gathers
 * the definitions and parameters that are written here. Uniform values are marked after it,
 * because the marking reads what the pass reached, and before the first result is assigned.
 */
#include "codegen/ShaderSource.h"

#include "blocks/TRootBlock.h"
#include "blocks/UniqueNames.h"
#include "codegen/CollectPass.h"
#include "codegen/Emission.h"
#include "codegen/GlobalCode.h"
#include "codegen/UniformValues.h"
#include "common/Text.h"

namespace {

constexpr const char* banner = "/*********************************************************************/\n";

QString definitionOf(const TShaderBlock& block)
{
    QString text = block.initCode;
    for (int number = 1; const auto& input : block.inputs)
        replaceToken(text, portMarker(number++), input->variable);
    return text;
}

QString definitionsText(const std::vector<const TShaderBlock*>& definitions)
{
    QString text;
    QStringList globalCode;
    for (const TShaderBlock* block : definitions) {
        if (block->blockClass != TBlockClass::Macro) {
            text += definitionOf(*block) + '\n';
            continue;
        }
        for (const QString& piece : splitGlobalCode(block->globalCode)) {
            // Pieces are compared by their exact text, and only the first of several equal ones is
            // written, at the place of the first macro that carries it.
            if (!globalCode.contains(piece)) {
                globalCode << piece;
                text += piece + '\n';
            }
        }
    }
    return text;
}

bool isDeclared(const TShaderInOutBase& port)
{
    if (port.type == TDataType::Variable)
        return false;
    if (!port.has(TPortFlag::Deferred))
        return true;
    // A deferred parameter that only scripts read reaches the shader through them, if at all.
    if (const auto* output = dynamic_cast<const TShaderOutput*>(&port))
        return !output->feedsRenderTimeOnly();
    // What is not an output is taken for an input without a check, so a third kind of port would
    // make this cast invalid.
    return static_cast<const TShaderInput&>(port).source != nullptr;
}

QString parameterName(const TShaderInOutBase& port)
{
    if (!port.codeName.isEmpty())
        return port.codeName;
    return port.variable.isEmpty() ? "___p" + makeUniqueName(true) : port.variable;
}

QString parameterLine(const TShaderInOutBase& port)
{
    const QString prefix = (port.has(TPortFlag::Output) ? "output " : "") + port.storagePrefix();
    // The prefix goes in behind the first character, which relies on the declaration starting with
    // a single character of indentation.
    return declaration(port.type, parameterName(port), parameterDefault(port)).insert(1, prefix);
}

void assignResult(const TShaderInput& result, QString& source)
{
    QString expression;
    // The call receives the source text itself, so statements it adds there stand ahead of the
    // assignment below.
    if (result.source)
        expression = result.source->owner->getOutputExpression(source, result.source).toString();
    else if (result.type != TDataType::Variable)
        expression = result.constant;
    // A result whose expression is its own name needs no assignment, and an empty expression
    // leaves it unassigned.
    if (!expression.isEmpty() && expression != result.name)
        source += '\t' + assignment(result.name, expression);
}

} // namespace

QStringList splitEnumItems(const TShaderInOutBase& port)
{
    const auto* output = dynamic_cast<const TShaderOutput*>(&port);
    return output ? output->valueRange.split(';', Qt::SkipEmptyParts) : QStringList();
}

// For the range "a;;c" and the default "c" an enumeration gives "1", since the empty item is not
// counted. A default that is not among the items has index -1, which is raised to 0.
QString parameterDefault(const TShaderInOutBase& port)
{
    // Every shader parameter needs a default, and a matrix has none of its own: it starts as the identity.
    if (port.defaultValue.isEmpty())
        return port.type == TDataType::Matrix ? QStringLiteral("1") : defaultValueOf(port.type);
    const auto* output = dynamic_cast<const TShaderOutput*>(&port);
    // A string may list its choices too, as the modes of an ambient light do, but cannot be given an index.
    if (output && output->valueRange.contains(';') && rslTypeName(port.type) != "string")
        return QString::number(std::max(0, splitEnumItems(port).indexOf(port.defaultValue)));
    return port.defaultValue;
}

QString TRootBlock::genShaderSource(const TBlockList& network, const TUserBlockList* library)
{
    CollectPass pass(network, library, isSurfacePart(shaderType));
    collectForGeneration(pass, nullptr, nullptr);
    markUniformValues(*this, network);

    QString source = definitionsText(pass.definitions);
    source += banner + evalCode + ' ' + QString(shaderName).replace(' ', '_') + "(\n";
    for (const TShaderInOutBase* port : pass.parameters)
        if (isDeclared(*port))
            source += parameterLine(*port);
    source += "\t)\n{\n";

    for (const auto& result : inputs)
        assignResult(*result, source);
    return source + "}\n";
}
