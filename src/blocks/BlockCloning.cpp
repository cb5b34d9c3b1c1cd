/*
 * Copies a block with its ports into a new block or into an existing one. clone() makes a blank
 * block from the constructor's values and hands it to the other overload, which fills in the
 * remaining fields and then adds the ports. That overload can also move the connections from the
 * old ports to the new ones.
 */
#include "blocks/TShaderBlock.h"

#include <unordered_set>

namespace {

// Copies what addInput() and addOutput() are not given. `origin` is a plain pointer to the source
// port and does not keep it alive.
void copyPortFields(TShaderInOutBase& source, TShaderInOutBase& copy)
{
    copy.variable = source.variable;
    copy.label = source.label;
    copy.mapMode = source.mapMode;
    copy.mapVariable = source.mapVariable;
    copy.defaultValue = source.defaultValue;
    copy.origin = &source;
}

void copyInput(TShaderInput& input, TShaderBlock& target, bool moveConnections)
{
    TShaderInput* copy = target.addInput(input.name, input.type, input.flags);
    copyPortFields(input, *copy);
    copy->constant = input.constant;
    if (moveConnections)
        input.moveConnectionTo(*copy);
}

void copyOutput(TShaderOutput& output, TShaderBlock& target, bool moveConnections)
{
    TShaderOutput* copy = target.addOutput(output.name, output.type, output.flags);
    copyPortFields(output, *copy);
    copy->propertyClass = output.propertyClass;
    copy->valueRange = output.valueRange;
    copy->group = output.group;
    copy->value = output.value;
    if (moveConnections)
        output.moveConnectionsTo(copy);
}

/// The block's outputs, with each companion right after the first parameter that it maps.
std::vector<TShaderOutput*> outputsInCopyOrder(const TShaderBlock& block)
{
    // Ports without a variable cannot be looked up. Where several share one, the first is kept.
    QHash<QString, TShaderOutput*> byVariable;
    for (const auto& output : block.outputs)
        if (!output->variable.isEmpty() && !byVariable.contains(output->variable))
            byVariable.insert(output->variable, output.get());

    std::vector<TShaderOutput*> order;
    std::unordered_set<const TShaderOutput*> listed;
    // Returns true only the first time an output is listed. A null pointer, from a lookup that
    // found nothing, is ignored.
    const auto list = [&](TShaderOutput* output) {
        const bool isNew = output && listed.insert(output).second;
        if (isNew)
            order.push_back(output);
        return isNew;
    };
    // Companions are passed over here and come in only through a parameter that maps them. With A
    // and B both mapping "m" and M being its companion, the order is A, M, B.
    for (const auto& output : block.outputs)
        if (!output->has(TPortFlag::MapCompanion) && list(output.get()) && output->mapMode != TMapMode::NotMappable)
            list(byVariable.value(output->mapVariable));
    return order;
}

} // namespace

std::unique_ptr<TShaderBlock> TShaderBlock::makeBlank() const
{
    return std::make_unique<TShaderBlock>(caption, x, y, blockClass, evalCode, custom);
}

std::unique_ptr<TShaderBlock> TShaderBlock::clone() const
{
    // The connections stay with this block.
    std::unique_ptr<TShaderBlock> copy = makeBlank();
    clone(*copy, false);
    return copy;
}

void TShaderBlock::clone(TShaderBlock& target, bool moveConnections) const
{
    // The loops below add ports to `target` while walking this block's own, so it must be a
    // different block. Caption, position and class are not assigned here; for a new block they
    // come from makeBlank().
    target.clear();
    target.description = description;
    target.width = width;
    target.height = height;
    target.initCode = initCode;
    target.evalCode = evalCode;
    target.globalCode = globalCode;
    target.recordValue = recordValue;
    target.requiredBlocks = requiredBlocks;
    target.annotation = annotation;
    target.blockFlags = blockFlags;

    // With `moveConnections` this block's ports give up their connections although the method is
    // const, since constness does not reach through the pointers to the ports.
    for (const auto& input : inputs)
        copyInput(*input, target, moveConnections);
    for (TShaderOutput* output : outputsInCopyOrder(*this))
        copyOutput(*output, target, moveConnections);
}
