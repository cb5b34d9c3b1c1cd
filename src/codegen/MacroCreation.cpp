#include "codegen/MacroCreation.h"

#include "blocks/MacroExpansion.h"
#include "codegen/CollectPass.h"
#include "codegen/Emission.h"
#include "codegen/GenerationError.h"
#include "codegen/GlobalCode.h"
#include "codegen/MacroCreationMode.h"
#include "codegen/ShaderSource.h"
#include "common/FileHelpers.h"
#include "common/MessageBoxes.h"
#include "common/StandardFolders.h"
#include "common/Text.h"

#include <QFile>

namespace {

/// The code of a part of a network, as the templates of a macro.
struct Templates {
    QString expression;
    QString body;
    int localCount = 0;
};

Templates generatePart(TShaderInput& input, CollectPass& pass)
{
    pass.network.resetGenState();
    const MacroCreationMode mode;
    input.owner->collectForGeneration(pass, nullptr, &input);

    Templates templates;
    if (const std::optional<TextRope> value = argumentValue(input, templates.body, false))
        templates.expression = value->toString();
    else if (!input.has(TPortFlag::NamedArgument))
        checkNoLaterArgument(input);
    return templates;
}

/// The ports whose values enter the part from outside, in the order of the macro's inputs.
ShaderParameterList outsideValues(const CollectPass& pass)
{
    ShaderParameterList ports = pass.parameters;
    for (const auto& block : pass.network) {
        if (block->blockClass != TBlockClass::Variable || block->isParameterBlock() || block->outputs.size() < 2)
            continue;
        for (const auto& output : block->outputs)
            if ((output->flags & (TPortFlag::Global | TPortFlag::FixedVariable)) &&
                std::ranges::count(block->reachedThrough, output.get()) > 0)
                ports.push_back(output.get());
    }
    std::ranges::stable_sort(ports, {}, &TShaderInOutBase::variable);
    return ports;
}

/// Turns the names in the markers into numbers. Fails on a sign that is not part of one of the generator's markers,
/// such as a percent sign in a constant: a template has no way to hold it.
void numberMarkers(Templates& templates, const ShaderParameterList& ports)
{
    QStringList locals;
    const auto numberLocal = [&](const QString& name) {
        if (!locals.contains(name))
            locals << name;
        return localSign + QString::number(locals.indexOf(name) + 1) + localSign;
    };
    const auto numberArgument = [&](const QString& name) -> std::optional<QString> {
        const auto port = std::ranges::find(ports, name, &TShaderInOutBase::codeName);
        if (port == ports.end())
            return std::nullopt;
        return portMarker(static_cast<int>(port - ports.begin()) + 1);
    };
    for (QString* text : {&templates.body, &templates.expression})
        if (replaceMarkers(*text, localSign, numberLocal) != MarkerScan::Done ||
            replaceMarkers(*text, argumentSign, numberArgument) != MarkerScan::Done)
            throw GenerationError("An error occurred while parsing the shader source.");
    templates.localCount = locals.size();
}

QString inputNameFor(const TShaderInOutBase& port)
{
    if (dynamic_cast<const TShaderOutput*>(&port) && port.has(TPortFlag::Global)) {
        if (port.variable == "Cs")
            return "DiffuseColor";
        if (port.variable == "Os")
            return "OpacityStrength";
    }
    return port.variable;
}

void addInputFor(const TShaderInOutBase& port, TShaderBlock& macro)
{
    // A macro takes its arguments by position, also one that it passes on by name. And an input that is left
    // unconnected becomes a shader parameter, which would not be declared if it were deferred.
    using enum TPortFlag;
    const TPortFlags flags = (port.flags | Required | FixedVariable) & ~(NamedArgument | Deferred);
    TShaderInput* input = macro.addInput(inputNameFor(port), port.type, flags);
    if (!port.codeName.isEmpty())
        input->variable = port.codeName;
    input->defaultValue = port.defaultValue.isEmpty() ? QString() : parameterDefault(port);
}

/// A variant result would take its type from the macro's inputs, which say nothing about what the part computes.
TDataType resultTypeFor(const TShaderInput& input)
{
    const bool takesTypeOfSource = !isConcrete(input.type) && input.source && isConcrete(input.source->resolveType());
    return takesTypeOfSource ? input.source->resolveType() : input.type;
}

std::unique_ptr<TMacro> buildMacro(const QString& name, const QString& path, TShaderInput& input, CollectPass& pass)
{
    Templates templates = generatePart(input, pass);
    const ShaderParameterList ports = outsideValues(pass);
    numberMarkers(templates, ports);

    QStringList requiredBlocks;
    QStringList globalCode; // The macro outlives the blocks that it was made from, and so carries what they need.
    for (const TShaderBlock* definition : pass.definitions) {
        requiredBlocks << definition->evalCode;
        if (definition->blockClass == TBlockClass::Macro && definition != input.owner)
            globalCode << splitGlobalCode(definition->globalCode);
    }

    auto macro = std::make_unique<TMacro>(resultTypeFor(input), name, path, templates.expression, templates.body,
                                          templates.localCount, requiredBlocks.join(';'));
    macro->block->globalCode = joinGlobalCode(globalCode);
    for (const TShaderInOutBase* port : ports)
        addInputFor(*port, *macro->block);
    return macro;
}

std::nullptr_t refuse(const QString& title, const QString& name, const QString& reason)
{
    showCritical(title, QString("The macro named \"%1\" could not be created! %2").arg(name, reason));
    return nullptr;
}

} // namespace

std::unique_ptr<TMacro> createMacro(const QString& name, TShaderInput* input, const TBlockList& network,
                                    const TUserBlockList* library)
{
    if (!followsNameRule(name))
        return refuse("Block Creation Error", name, "A name may hold only letters, digits, underscores and spaces.");
    makePath(getMacroBlocksPath());
    const QString path = userBlockPath(getMacroBlocksPath(), name);
    if (QFile::exists(path))
        return refuse("Collision Error", name, "The macro already exists. Please choose another name.");

    std::unique_ptr<TMacro> macro;
    try {
        CollectPass pass(network, library, false);
        macro = buildMacro(name, path, *input, pass);
    } catch (const GenerationError& error) {
        showCritical("Parse Error", error.text);
        return nullptr;
    } catch (const std::exception&) {
        showCritical("Parse Error", "An unexpected exception occurred.");
        return nullptr;
    }

    if (!macro->save())
        return refuse("Block Creation Error", name, QString("The file \"%1\" could not be written.").arg(path));
    showInformation("Macro Created", QString("Macro \"%1\" created.").arg(name));
    return macro;
}
