// Statement constructs such as illuminate: a header with arguments, and a body in which outputs are assigned.

#include "codegen/Emission.h"
#include "codegen/GenerationError.h"
#include "codegen/WrittenNesting.h"

namespace {

/// The leading inputs are the header's arguments; the others belong to the body.
int headerInputCount(const TShaderBlock& block)
{
    const auto inHeader = [](const auto& input) { return input->has(TPortFlag::ConstructArgument); };
    // Only the unbroken leading run counts: with the flag on inputs 0, 1 and 3, the result is 2
    // and input 3 belongs to the body.
    return static_cast<int>(std::ranges::find_if_not(block.inputs, inHeader) - block.inputs.begin());
}

// Trailing unset inputs are dropped before any is asked for its value. Of three header inputs with
// only the second set, count falls to 2; input 0 is still asked, and `appendArgument` throws if it
// is optional, unnamed and without a value.
void appendHeaderInputs(TShaderBlock& block, int count, QString& code, ArgumentList& arguments)
{
    while (count > 0 && !block.inputs[count - 1]->isSet())
        --count;
    for (int i = 0; i < count; ++i)
        if (!block.appendArgument(code, i, arguments, ", ", false))
            break;
}

// The key that pairs a body input with the output it assigns. It refers into the port, so it must
// not outlive it.
const QString& keyOf(const TShaderInOutBase& port)
{
    return port.variable.isEmpty() ? port.name : port.variable;
}

/// The input of the body that gives an output its value, if any.
const TShaderInput* inputAssigning(const TShaderOutput& output)
{
    const TShaderBlock& block = *output.owner;
    for (std::size_t i = headerInputCount(block); i < block.inputs.size(); ++i)
        if (block.inputs[i]->has(TPortFlag::Output) && keyOf(*block.inputs[i]) == keyOf(output))
            return block.inputs[i].get();
    return nullptr;
}

/// Names an output that the body assigns, and declares it unless it is one of a light's globals.
void declareBodyOutput(TShaderOutput& output, QString& code)
{
    if (output.codeName.isEmpty() && (output.name == "Cl" || output.name == "Ol"))
        output.codeName = output.name;
    else
        code += declarationOf(output, bodyOutputType(output, inputAssigning(output)), nameAsTemporary(output),
                              output.defaultValue);
    // Either branch has set the code name by now, so whatever reads the output gets the variable's
    // name, not the value assigned to it.
    recordExpression(output, output.codeName);
}

void prepareOutputs(TShaderBlock& block, QString& code, ArgumentList& arguments)
{
    for (const auto& output : block.outputs) {
        const bool isEmptySlot = output == block.outputs.front() && output->type == TDataType::None;
        if (output->has(TPortFlag::Output))
            declareBodyOutput(*output, code);
        else if (!isEmptySlot)
            appendOutputArgument(*output, code, arguments);
    }
}

const TShaderOutput& outputAssignedFrom(const TShaderInput& input)
{
    TShaderBlock& block = *input.owner;
    for (const auto& output : block.outputs)
        if (output->has(TPortFlag::Output) && keyOf(*output) == keyOf(input))
            return *output;
    throw GenerationError(
        block, QString("Output parameter \"%1\" not found in Block \"%2\".").arg(input.label, block.caption));
}

// Statements that an input's value needs reach `code` before its assignment. Inputs without the
// Output flag are evaluated too, for those statements alone, and their value is dropped.
void emitBody(TShaderBlock& block, int firstInput, QString& code)
{
    for (int i = firstInput; i < static_cast<int>(block.inputs.size()); ++i) {
        // A fresh list and an empty separator leave just this input's value, even at an index
        // above 0.
        ArgumentList argument;
        if (!block.appendArgument(code, i, argument, {}, false))
            break;
        if (!block.inputs[i]->has(TPortFlag::Output))
            continue;
        const QString& name = outputAssignedFrom(*block.inputs[i]).codeName;
        // A value that is already the output's own name would only give "Cl = Cl;".
        if (const QString value = TextRope(std::move(argument)).toString(); value != name)
            code += assignment(name, value);
    }
}

} // namespace

void emitConstruct(TShaderBlock& block, QString& code)
{
    const int headerInputs = headerInputCount(block);
    ArgumentList arguments;
    appendHeaderInputs(block, headerInputs, code, arguments);
    // Declarations have to be in `code` before the header line, and the outputs' expressions
    // recorded before the body is written: `getOutputExpression` would otherwise generate this
    // block again when a body input reads one.
    prepareOutputs(block, code, arguments);
    code += block.evalCode + '(' + TextRope(std::move(arguments)).toString() + ")\n{\n";
    const StatementNesting body(block);
    emitBody(block, headerInputs, code);
    code += "}\n";
}
