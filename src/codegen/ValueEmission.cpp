// The blocks that compute a value from their arguments: operators, functions, procedures and macros.

#include "blocks/MacroExpansion.h"
#include "blocks/RslTokens.h"
#include "codegen/Emission.h"
#include "codegen/GenerationError.h"
#include "codegen/MacroCreationMode.h"
#include "codegen/UniformValues.h"
#include "codegen/WrittenNesting.h"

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

/// Stores a result of the type in a variable, and returns that variable's name.
QString storeResult(TShaderOutput& result, TDataType type, const QString& value, QString& code)
{
    const bool ofOperator = isOperator(*result.owner);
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

/// The preprocessor takes lines of 64 kB at most, within which a block that reads several long expressions must stay.
constexpr qsizetype longestInPlace = 4096;

/// The type that a result too large to be written in place is declared with, if any: an operator on floats alone
/// computes a float, which needs no walk up the blocks before it.
TDataType typeToSplitOff(const TShaderOutput& result, const TextNesting& nesting)
{
    const bool ofFloats = nesting.ofFloats && isOperator(*result.owner);
    if (ofFloats && result.type == TDataType::Variant)
        return TDataType::Float;
    const TDataType type = result.resolveType();
    return !isConcrete(type) && ofFloats ? TDataType::Float : type;
}

/// A result that is used once is written in place; one that is used more often, that must be computed before its
/// place, or that would make the expression around it too deep or too long for a compiler, is computed once.
void recordResult(TShaderBlock& block, const TextRope& value, QString& code, bool computeFirst = false)
{
    TShaderOutput& result = *block.outputs.front();
    const TextNesting nesting = nestingOf(value);
    checkWrittenNesting(block, nesting);
    if (computeFirst || block.useCount > 1) {
        recordExpression(result, storeResult(result, storedType(result), value.toString(), code));
        return;
    }
    if (nesting.depth > deepestInPlace() || value.size() > longestInPlace) {
        // What has no type to be declared with stays in place, as deep as the compiler takes it.
        if (const TDataType type = typeToSplitOff(result, nesting); isConcrete(type)) {
            const QString name = storeResult(result, type, value.toString(), code);
            recordExpression(result, TextRope({name}, TextNesting{.ofFloats = type == TDataType::Float}));
            return;
        }
    }
    recordExpression(result, value);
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
    if (isResultUsed(block)) {
        recordResult(block, call, code, isOutputArgumentRead(block));
        return;
    }
    checkWrittenNesting(block, nestingOf(call));
    code += call.toString() + ";\n";
}

/// The operands of a binary operator, between its operator, which stands apart from a number where a dot of its own
/// would join the number. Returns the nesting of what they make between brackets.
TextNesting appendOperands(TShaderBlock& block, QString& code, ArgumentList& text)
{
    const QString& separator = block.evalCode;
    const bool mayJoinANumber = !separator.isEmpty() && (separator.front() == u'.' || separator.back() == u'.');
    const TextNesting operators = operatorNesting(separator);
    BracketNesting brackets;
    for (int i = 0; i < inputCount(block); ++i) {
        const std::size_t first = text.size();
        if (!block.appendArgument(code, i, text, separator, false))
            break;
        const bool isSeparated = i > 0 && text.size() == first + 2;
        if (isSeparated)
            brackets.add(operators);
        for (std::size_t piece = isSeparated ? first + 1 : first; piece < text.size(); ++piece)
            brackets.add(nestingOf(text[piece]));
        if (!mayJoinANumber || !isSeparated)
            continue;
        QString spaced = separator;
        if (dotJoinsANumber(text[first - 1].lastText(), separator))
            spaced.prepend(u' ');
        if (dotJoinsANumber(separator, text[first + 1].firstText()))
            spaced.append(u' ');
        if (spaced.size() != separator.size())
            text[first] = spaced;
    }
    return brackets.result();
}

TextRope measured(ArgumentList pieces)
{
    NestingMeter meter;
    for (const TextRope& piece : pieces)
        meter.read(piece);
    return TextRope(std::move(pieces), meter.result());
}

} // namespace

void emitOperator(TShaderBlock& block, QString& code)
{
    ArgumentList text;
    if (block.blockClass == TBlockClass::Binop) {
        text.reserve(2 * block.inputs.size() + 2);
        text.emplace_back(QStringLiteral("("));
        const TextNesting nesting = appendOperands(block, code, text);
        text.emplace_back(QStringLiteral(")"));
        recordResult(block, TextRope(std::move(text), nesting), code);
        return;
    }
    if (block.evalCode == "?") {
        appendConditional(block, code, text);
    } else {
        text.emplace_back(block.evalCode);
        appendArguments(block, code, text, {});
    }
    recordResult(block, measured(std::move(text)), code);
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
    ArgumentList call;
    call.reserve(arguments.size() + 3);
    call.emplace_back(block.evalCode);
    call.emplace_back(QStringLiteral("("));
    call.insert(call.end(), std::make_move_iterator(arguments.begin()), std::make_move_iterator(arguments.end()));
    call.emplace_back(QStringLiteral(")"));
    finishCall(block, measured(std::move(call)), code);
}

void emitMacro(TShaderBlock& block, QString& code)
{
    // After a faulty template the user has been told, and the run goes on with the text as far as it was expanded.
    const QStringList arguments = macroArguments(block, code);
    QString text;
    const qsizetype bodyStart = code.size();
    expandMacro(arguments, text, code, block.evalCode, bodyForUniformValues(block), block.outputs,
                MacroCreationMode::isSet() ? MacroLocals::Marked : MacroLocals::Final);
    NestingMeter body(NestingMeter::Reading::Statements);
    body.readText(QStringView(code).mid(bodyStart));
    checkWrittenNesting(block, body.result());

    for (std::size_t i = 1; i < block.outputs.size(); ++i)
        recordExpression(*block.outputs[i], nameAfterVariable(*block.outputs[i]));
    finishCall(block, text, code);
}
