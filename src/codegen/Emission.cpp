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

/// Whether a call or a construct writes the output, whose type then owes nothing to the block's inputs.
bool writtenByStatement(const TShaderOutput& output)
{
    const TShaderBlock& block = *output.owner;
    return block.blockClass == TBlockClass::Block || block.blockClass == TBlockClass::Procedure ||
           (block.blockClass == TBlockClass::Function && block.indexOf(&output) > 0);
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

/// Whether a type tells what a value is, as opposed to depending on what its port is connected to.
bool tells(TDataType type)
{
    return isConcrete(type) && type != TDataType::None;
}

bool isSpatial(TDataType type)
{
    return type == TDataType::Point || type == TDataType::Vector || type == TDataType::Normal;
}

/// Whether RSL takes a value of one type where the other is read: a float is made into any other type of numbers, and
/// points, vectors and normals into one another.
bool takesValueOf(TDataType reader, TDataType value)
{
    if (rslTypeName(reader) == rslTypeName(value) || (isSpatial(reader) && isSpatial(value)))
        return true;
    return value == TDataType::Float && rslTypeName(reader) != "string";
}

TDataType typeReadBy(const TShaderInput& input);

/// Of the types that the inputs which an output feeds read it as, the first that each of them takes; failing that a
/// float, which each takes unless one reads a text. Variant where none of them tells a type.
TDataType typeReadByTargets(const TShaderOutput& output)
{
    std::vector<TDataType> told;
    for (const TShaderInput* target : output.targets)
        if (const TDataType type = typeReadBy(*target); tells(type))
            told.push_back(type);
    if (told.empty())
        return TDataType::Variant;
    const auto isTakenByAll = [&](TDataType value) {
        return std::ranges::all_of(told, [&](TDataType reader) { return takesValueOf(reader, value); });
    };
    if (const auto first = std::ranges::find_if(told, isTakenByAll); first != told.end())
        return *first;
    return isTakenByAll(TDataType::Float) ? TDataType::Float : told.front();
}

/// The type of a variant result: that of the values it is computed from or, where they tell none, the type that what
/// it feeds reads it as.
TDataType typeOfResult(const TShaderOutput& result)
{
    if (const TDataType type = result.resolveType(); isConcrete(type))
        return type;
    TShaderBlock& block = *result.owner;
    if (!block.typeReadDownstream) {
        block.typeReadDownstream = TDataType::Variant; // What a cycle finds.
        block.typeReadDownstream = typeReadByTargets(result);
    }
    return *block.typeReadDownstream;
}

/// The type of a value that an input reads, where the network tells it: the input's own, or that of the result of a
/// block whose result is of the type of its values.
TDataType typeReadBy(const TShaderInput& input)
{
    if (input.type != TDataType::Variant)
        return input.type;
    const TShaderBlock& block = *input.owner;
    const bool isValue = block.indexOf(&input) >= static_cast<int>(conditionInputCount(block));
    if (!isValue || block.outputs.empty() || block.outputs.front()->type != TDataType::Variant)
        return TDataType::Variant;
    return typeOfResult(*block.outputs.front());
}

GenerationError typeCannotBeTold(const TShaderOutput& output, const QString& why, const QString& mend)
{
    TShaderBlock& block = *output.owner;
    return {block, QString("The type of Output \"%1\" of Block \"%2\" cannot be told: %3. Please %4.")
                       .arg(output.label, block.caption, why, mend)};
}

/// An output that a call may give any type takes the type that the inputs it feeds read. One that feeds nothing only
/// holds a place.
TDataType declaredType(const TShaderOutput& output)
{
    if (isConcrete(output.type))
        return output.type;
    if (output.targets.empty())
        return TDataType::Float;
    if (const TDataType type = typeReadByTargets(output); isConcrete(type))
        return type;
    throw typeCannotBeTold(output, "every input that it feeds takes any type",
                           "connect it to an input of one type as well, or connect a value of one type to another "
                           "input of a block that it feeds");
}

} // namespace

TDataType TShaderOutput::resolveType() const
{
    if (type != TDataType::Variant)
        return type;
    if (writtenByStatement(*this))
        return TDataType::Variant;
    if (!owner->resolvedType) {
        owner->resolvedType = TDataType::Variant; // What a cycle finds.
        owner->resolvedType = typeFromInputs(*owner);
    }
    return *owner->resolvedType;
}

TDataType storedType(const TShaderOutput& result)
{
    if (const TDataType type = typeOfResult(result); isConcrete(type))
        return type;
    throw typeCannotBeTold(result,
                           "no value that the block is given tells one, and every input that it feeds takes any type",
                           "connect a value of one type to one of its inputs, or connect it to an input of one type "
                           "as well");
}

TDataType bodyOutputType(const TShaderOutput& output, const TShaderInput* value)
{
    if (isConcrete(output.type))
        return output.type;
    if (value && tells(value->type))
        return value->type;
    if (value && value->source && tells(value->source->resolveType()))
        return value->source->resolveType();
    if (output.targets.empty())
        return TDataType::Float;
    if (const TDataType type = typeReadByTargets(output); isConcrete(type))
        return type;
    throw typeCannotBeTold(output, "neither the value that the block gives it nor any input that it feeds tells one",
                           "connect a value of one type to the input that gives it its value, or connect it to an "
                           "input of one type as well");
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
