// The blocks that compute a value from their arguments: operators, functions, procedures and macros.

#include "blocks/MacroExpansion.h"
#include "codegen/Emission.h"
#include "codegen/GenerationError.h"
#include "codegen/MacroCreationMode.h"
#include "codegen/UniformValues.h"

namespace {

bool isOperator(const TShaderBlock& block)
{
    return block.blockClass == TBlockClass::Unop || block.blockClass == TBlockClass::Binop;
}

int inputCount(const TShaderBlock& block)
{
    return static_cast<int>(block.inputs.size());
}

void appendArguments(TShaderBlock& block, QString& code, ArgumentList& arguments, const QString& separator)
{
    arguments.reserve(2 * block.inputs.size() + 2);
    for (int i = 0; i < inputCount(block); ++i)
        if (!block.appendArgument(code, i, arguments, separator, false))
            break;
}

/// The text of each input up to the first that has none. They are kept apart, since a text may hold anything that
/// could have separated them.
QStringList macroArguments(TShaderBlock& block, QString& code)
{
    QStringList arguments;
    for (int i = 0; i < inputCount(block); ++i) {
        ArgumentList argument;
        if (!block.appendArgument(code, i, argument, {}, true))
            break;
        if (!argument.empty())
            arguments << TextRope(std::move(argument)).toString();
    }
    return arguments;
}

void appendConditional(TShaderBlock& block, QString& code, ArgumentList& text)
{
    text.emplace_back("((");
    if (!block.inputs.empty())
        block.appendArgument(code, 0, text, {}, false);
    text.emplace_back(") ?");
    for (int i = 1; i < inputCount(block); ++i) {
        if (i > 1)
            text.emplace_back(" : ");
        if (!block.appendArgument(code, i, text, {}, false))
            break;
    }
    text.emplace_back(")");
}

/// Stores a result in a variable, and returns that variable's name.
QString storeResult(TShaderOutput& result, const QString& value, QString& code)
{
    const bool ofOperator = isOperator(*result.owner);
    const TDataType type = result.resolveType();
    if (!isConcrete(type))
        throw GenerationError(QString("Internal error in GenShaderCode %1").arg(ofOperator ? 1 : 2));

    if (!result.has(TPortFlag::Global)) {
        code += declarationOf(result, type, nameAsTemporary(result), value);
        return result.codeName;
    }
    if (ofOperator) {
        code += assignment(nameAfterVariable(result), value);
        return result.codeName;
    }
    if (result.variable != value)
        code += '\t' + assignment(result.variable, value);
    return result.variable;
}

/// Compilers take expressions nested only so deep: 1,000 levels in ours, of which a block adds up to three (an add of
/// four inputs). The preprocessor takes lines of 64 kB at most, within which a block that reads several long
/// expressions must stay too.
constexpr int deepestInPlace = 256;
constexpr qsizetype longestInPlace = 4096;

/// How deep the block's result nests where it is written in place.
int depthInPlace(const TShaderBlock& block)
{
    int deepest = 0;
    for (const auto& input : block.inputs)
        if (input->source && input->source == input->source->owner->outputs.front().get())
            deepest = std::max(deepest, input->source->owner->inPlaceDepth);
    return deepest + 1;
}

/// A result that is used once is written in place; one that is used more often, that must be computed before its
/// place, or that would make the expression around it too deep or too long for a compiler, is computed once.
void recordResult(TShaderBlock& block, const TextRope& value, QString& code, bool computeFirst = false)
{
    TShaderOutput& result = *block.outputs.front();
    block.inPlaceDepth = depthInPlace(block);
    const bool isTooLarge = block.inPlaceDepth >= deepestInPlace || value.size() > longestInPlace;
    // Of a value of constants alone there is no type to declare, nor much to compute.
    const bool isStored = computeFirst || block.useCount > 1 || (isTooLarge && isConcrete(result.resolveType()));
    if (isStored)
        block.inPlaceDepth = 0;
    recordExpression(result, isStored ? storeResult(result, value.toString(), code) : value);
}

bool isResultUsed(const TShaderBlock& block)
{
    if (block.blockClass == TBlockClass::Procedure || block.outputs.empty())
        return false;
    const TShaderOutput* result = block.outputs.front().get();
    // The new macro still has to make a call whose result is read only outside of it, for the sake of its other
    // outputs.
    if (MacroCreationMode::isSet() && block.blockClass == TBlockClass::Function)
        return std::ranges::find(block.reachedThrough, result) != block.reachedThrough.end();
    return !result->targets.empty();
}

/// A variable that a call writes holds its value only once the call has run, so a call whose output arguments are read
/// is a statement of its own, before anything that reads them.
bool isOutputArgumentRead(const TShaderBlock& block)
{
    const auto isOutputArgument = [&](const TShaderOutput* output) { return output != block.outputs.front().get(); };
    return block.blockClass == TBlockClass::Function && std::ranges::any_of(block.reachedThrough, isOutputArgument);
}

void finishCall(TShaderBlock& block, const TextRope& call, QString& code)
{
    if (isResultUsed(block))
        recordResult(block, call, code, isOutputArgumentRead(block));
    else
        code += call.toString() + ";\n";
}

} // namespace

void emitOperator(TShaderBlock& block, QString& code)
{
    ArgumentList text;
    if (block.blockClass == TBlockClass::Binop) {
        text.emplace_back(QStringLiteral("("));
        appendArguments(block, code, text, block.evalCode);
        text.emplace_back(QStringLiteral(")"));
    } else if (block.evalCode == "?") {
        appendConditional(block, code, text);
    } else {
        text.emplace_back(block.evalCode);
        appendArguments(block, code, text, {});
    }
    recordResult(block, TextRope(std::move(text)), code);
}

void emitCall(TShaderBlock& block, QString& code)
{
    ArgumentList arguments;
    appendArguments(block, code, arguments, ", ");

    const std::size_t firstOutputArgument = block.blockClass == TBlockClass::Function ? 1 : 0;
    for (std::size_t i = firstOutputArgument; i < block.outputs.size(); ++i) {
        const bool isEmptySlot = i == firstOutputArgument && block.outputs[i]->type == TDataType::None;
        if (!isEmptySlot && !appendOutputArgument(*block.outputs[i], code, arguments))
            break;
    }
    finishCall(block, TextRope({block.evalCode, "(", TextRope(std::move(arguments)), ")"}), code);
}

void emitMacro(TShaderBlock& block, QString& code)
{
    // After a faulty template the user has been told, and the run goes on with the text as far as it was expanded.
    QString text;
    expandMacro(macroArguments(block, code), text, code, block.evalCode, bodyForUniformValues(block), block.outputs,
                MacroCreationMode::isSet() ? MacroLocals::Marked : MacroLocals::Final);

    for (std::size_t i = 1; i < block.outputs.size(); ++i)
        recordExpression(*block.outputs[i], nameAfterVariable(*block.outputs[i]));
    finishCall(block, text, code);
}
