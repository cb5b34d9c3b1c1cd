/*
 * Writes the declarations and assignments of variable blocks, and records for each output the name
 * by which later expressions read it. The only output of a block that is no parameter block is
 * named by the block and takes the first input's value; other outputs are named by their ports.
 */
#include "codegen/Emission.h"
#include "codegen/MacroCreationMode.h"

namespace {

QString assignedValue(TShaderBlock& block, QString& code)
{
    ArgumentList value;
    if (!block.inputs.empty())
        block.appendArgument(code, 0, value, {}, false);
    return TextRope(std::move(value)).toString();
}

/// The one variable that a block stands for, named by the block.
void emitNamedVariable(const TShaderOutput& output, const QString& value, QString& code)
{
    QString name = output.owner->evalCode;
    // A global is assigned rather than declared, and left alone when there is no value or the
    // value is its own name.
    if (!output.has(TPortFlag::Global)) {
        name = localName(name);
        code += declarationOf(output, output.type, name, value);
    } else if (!value.isEmpty() && value != name) {
        code += '\t' + assignment(name, value);
    }
    recordExpression(output, name);
}

/// One of several variables that a block stands for, named by its port.
void emitPortVariable(TShaderOutput& output, QString& code)
{
    if (output.owner->isParameterBlock() || output.has(TPortFlag::Global) || output.has(TPortFlag::FixedVariable)) {
        recordExpression(output, outsideName(nameAfterVariable(output)));
    } else {
        code += declarationOf(output, output.type, nameAsTemporary(output));
        recordExpression(output, output.codeName);
    }
}

} // namespace

void emitVariable(TShaderBlock& block, QString& code)
{
    // Comes before any declaration, so that statements which the input adds to the code stand
    // ahead of the one that reads their results.
    const QString value = assignedValue(block, code);
    if (block.outputs.size() == 1 && !block.isParameterBlock()) {
        emitNamedVariable(*block.outputs.front(), value, code);
        return;
    }
    for (const auto& output : block.outputs)
        emitPortVariable(*output, code);
}
