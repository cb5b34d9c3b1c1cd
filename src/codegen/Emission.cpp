#include "codegen/Emission.h"

#include "blocks/UniqueNames.h"
#include "codegen/GenerationError.h"
#include "codegen/MacroCreationMode.h"
#include "codegen/UniformValues.h"

#include <QStringBuilder>

namespace {

/// The name of the shader parameter or global variable behind a required input that the user has not set.
QString requiredName(const TShaderInput& input)
{
    QString name = input.codeName.isEmpty() ? input.variable : input.codeName;
    if (!name.isEmpty() && !name.startsWith('$'))
        return name;
    if (!input.has(TPortFlag::Global))
        throw GenerationError::mandatoryInput(input);
    return name.mid(1);
}

bool isNeeded(const std::unique_ptr<TShaderOutput>& output)
{
    return output->has(TPortFlag::Required) || !output->targets.empty();
}

bool isOptionalAndRead(const std::unique_ptr<TShaderOutput>& output)
{
    return !output->has(TPortFlag::Required) && !output->targets.empty();
}

/// Calls that RSL knows only with all of their optional output arguments or none: fresnel has a form without R and T
/// and one with both.
bool takesOptionalOutputsTogether(const TShaderBlock& block)
{
    return block.evalCode == "fresnel";
}

/// Whether an output argument has to be passed: because it or a later one is needed, or because it belongs with
/// another that is read.
bool isPassed(const TShaderOutput& output)
{
    const auto& outputs = output.owner->outputs;
    if (std::any_of(outputs.begin() + output.owner->indexOf(&output), outputs.end(), isNeeded))
        return true;
    return takesOptionalOutputsTogether(*output.owner) && std::ranges::any_of(outputs, isOptionalAndRead);
}

/// How many leading inputs of a conditional or select block only choose among the others.
std::size_t conditionInputCount(const TShaderBlock& block)
{
    static const QStringList selectTemplates = {
        "((%1% == %2%) ? %3% : %4%)", "((%1% != %2%) ? %3% : %4%)", "((%1% > %2%) ? %3% : %4%)",
        "((%1% < %2%) ? %3% : %4%)",  "((%1% >= %2%) ? %3% : %4%)", "((%1% <= %2%) ? %3% : %4%)",
    };
    // Asked of every block of a chain, whose operators are mostly neither.
    const QString& code = block.evalCode;
    const bool isConditional = code.size() == 1 && code.front() == u'?';
    const std::size_t count = isConditional                                                               ? 1
                              : !code.isEmpty() && code.front() == u'(' && selectTemplates.contains(code) ? 2
                                                                                                          : 0;
    return std::min(count, block.inputs.size());
}

/// The first concrete type among the value inputs or, failing that, among the conditions.
TDataType typeFromInputs(const TShaderBlock& block)
{
    const std::size_t firstValue = conditionInputCount(block);
    const std::size_t count = block.inputs.size();
    TDataType type = TDataType::Variant;
    for (std::size_t i = 0; i < count && !isConcrete(type); ++i) {
        const std::size_t index = firstValue + i < count ? firstValue + i : firstValue + i - count;
        const TShaderInput& input = *block.inputs[index];
        type = !isConcrete(input.type) && input.source ? input.source->resolveType() : input.type;
    }
    return type;
}

/// The type of a value that an input reads, where the input tells it: its own, or that of the other values of a block
/// whose result is of the type of its values.
TDataType typeReadBy(const TShaderInput& input)
{
    if (input.type != TDataType::Variant)
        return input.type;
    const TShaderBlock& block = *input.owner;
    const bool isValue = block.indexOf(&input) >= static_cast<int>(conditionInputCount(block));
    if (!isValue || block.outputs.empty() || block.outputs.front()->type != TDataType::Variant)
        return TDataType::Variant;
    return block.outputs.front()->resolveType();
}

/// An output that a call may give any type takes that of the first input it feeds that tells one. One that feeds
/// nothing only holds a place.
TDataType declaredType(const TShaderOutput& output)
{
    if (output.type != TDataType::Variable)
        return output.type;
    if (output.targets.empty())
        return TDataType::Float;
    for (const TShaderInput* target : output.targets)
        if (const TDataType type = typeReadBy(*target); isConcrete(type))
            return type;
    TShaderBlock& block = *output.owner;
    throw GenerationError(block,
                          QString("The type of Output \"%1\" of Block \"%2\" cannot be told: every input that it "
                                  "feeds takes any type. Please connect it to an input of one type as well, or "
                                  "connect a value of one type to another input of a block that it feeds.")
                              .arg(output.label, block.caption));
}

} // namespace

TDataType TShaderOutput::resolveType() const
{
    if (type != TDataType::Variant)
        return type;
    if (!owner->resolvedType) {
        owner->resolvedType = TDataType::Variant; // What a cycle finds.
        owner->resolvedType = typeFromInputs(*owner);
    }
    return *owner->resolvedType;
}

TextRope TShaderBlock::getOutputExpression(QString& code, const TShaderOutput* output)
{
    if (outputExpressions[output].isEmpty())
        GenShaderCode(code);
    return outputExpressions[output];
}

void TShaderBlock::GenShaderCode(QString& code)
{
    switch (blockClass) {
    case TBlockClass::Root:
        throw GenerationError("Internal error (TCroot)");
    case TBlockClass::Function:
    case TBlockClass::Procedure:
        return emitCall(*this, code);
    case TBlockClass::Unop:
    case TBlockClass::Binop:
        return emitOperator(*this, code);
    case TBlockClass::Macro:
        return emitMacro(*this, code);
    case TBlockClass::Variable:
        return emitVariable(*this, code);
    case TBlockClass::Block:
        return emitConstruct(*this, code);
    case TBlockClass::None:
    case TBlockClass::RenderTime:
        return;
    }
}

bool TShaderBlock::appendArgument(QString& code, int index, ArgumentList& arguments, const QString& separator,
                                  bool useDefaults)
{
    const TShaderInput& input = *inputs[index];
    const bool isNamed = input.has(TPortFlag::NamedArgument);
    std::optional<TextRope> value = argumentValue(input, code, useDefaults);
    if (!value) {
        if (!isNamed)
            checkNoLaterArgument(input, index);
        return isNamed;
    }
    if (isNamed)
        arguments.emplace_back(index == 0 ? '"' + input.name + "\", " : ", \"" + input.name + '"');
    if (index > 0)
        arguments.emplace_back(separator);
    arguments.push_back(std::move(*value));
    return true;
}

std::optional<TextRope> argumentValue(const TShaderInput& input, QString& code, bool useDefaults)
{
    if (input.source)
        return input.source->owner->getOutputExpression(code, input.source);
    if (!input.constant.isEmpty())
        return input.constant;
    if (input.has(TPortFlag::Required))
        return outsideName(requiredName(input));
    if (input.defaultValue.isEmpty() || !(useDefaults || input.has(TPortFlag::UseDefault)))
        return std::nullopt;
    if (!input.has(TPortFlag::Output))
        return input.defaultValue;
    return input.codeName.isEmpty() ? input.variable : outsideName(input.codeName);
}

void checkNoLaterArgument(const TShaderInput& missing)
{
    checkNoLaterArgument(missing, missing.owner->indexOf(&missing));
}

void checkNoLaterArgument(const TShaderInput& missing, int index)
{
    TShaderBlock& block = *missing.owner;
    const auto isSet = [](const std::unique_ptr<TShaderInput>& input) { return input->isSet(); };
    const auto later = std::find_if(block.inputs.begin() + index, block.inputs.end(), isSet);
    if (later != block.inputs.end())
        throw GenerationError(
            block,
            QString("Optional Input \"%1\" not connected for Block \"%2\" but subsequent Input \"%3\" is connected")
                .arg(missing.label, block.caption, (*later)->label));
}

bool appendOutputArgument(TShaderOutput& output, QString& code, ArgumentList& arguments)
{
    if (!isPassed(output))
        return false;

    if (output.has(TPortFlag::Global))
        nameAfterVariable(output);
    else
        code += declarationOf(output, declaredType(output), nameAsTemporary(output));

    if (!std::ranges::all_of(arguments, &TextRope::isEmpty))
        arguments.emplace_back(", ");
    if (output.has(TPortFlag::NamedArgument))
        arguments.emplace_back('"' + rslTypeName(output.type) + ' ' + output.name + "\", ");
    arguments.emplace_back(output.codeName);
    recordExpression(output, output.codeName);
    return true;
}

const QString& nameAfterVariable(TShaderOutput& output)
{
    if (output.codeName.isEmpty())
        output.codeName = output.variable;
    return output.codeName;
}

const QString& nameAsTemporary(TShaderOutput& output)
{
    if (output.codeName.isEmpty())
        output.codeName = localName("___t" + makeUniqueName(true));
    return output.codeName;
}

void recordExpression(const TShaderOutput& output, TextRope expression)
{
    output.owner->outputExpressions[&output] = std::move(expression);
}

QString declaration(TDataType type, const QString& name, const QString& value)
{
    return '\t' % rslTypeName(type) % ' ' % name % QLatin1String(value.isEmpty() ? "" : " = ") % value % ";\n";
}

QString declarationOf(const TShaderOutput& output, TDataType type, const QString& name, const QString& value)
{
    QString text = declaration(type, name, value);
    return holdsUniformValue(output) ? text.insert(1, "uniform ") : text;
}

QString assignment(const QString& name, const QString& value)
{
    return name % " = " % value % ";\n";
}
