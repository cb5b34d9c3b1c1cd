/*
 * Checks the wiring of a block network and renders its content as text lines that can be compared.
 * Fields become lines for blocks and ports, and contentOf collects these and adds the wires as
 * index pairs. Since contentOf follows a network's wires unchecked, wiringFault is the one to call
 * first on a network in doubt.
 */
#include "support/NetworkChecks.h"

#include "blocks/TRootBlock.h"

#include <unordered_set>

namespace {

template <class Field>
QString textOf(const Field& field)
{
    // Quotes show where a text begins and ends, so an empty one still takes its place in the line.
    if constexpr (std::is_same_v<Field, QString>)
        return '"' + field + '"';
    else
        return QString::number(static_cast<int>(field));
}

template <class... Fields>
QString line(const char* heading, const Fields&... fields)
{
    return QStringList{heading, textOf(fields)...}.join(' ');
}

QString lineOf(const TShaderInput& input)
{
    return line("  input", input.name, input.label, input.variable, input.type, input.flags, input.defaultValue,
                input.constant);
}

QString lineOf(const TShaderOutput& output)
{
    return line("  output", output.name, output.label, output.variable, output.type, output.flags, output.defaultValue,
                output.propertyClass, output.value, output.valueRange, output.group, output.mapMode,
                output.mapVariable);
}

QString lineOf(const TShaderBlock& block)
{
    const auto* root = dynamic_cast<const TRootBlock*>(&block);
    return line("block", block.caption, block.blockClass, block.isParameterBlock(), block.isRenderTimeBlock(),
                root ? root->shaderType : TRootType::None, block.x, block.y, block.description, block.annotation,
                block.evalCode, block.initCode, block.globalCode, block.requiredBlocks, block.blockFlags,
                block.recordValue);
}

} // namespace

QString wiringFault(const TBlockList& network)
{
    // No pointer is followed until it has been found among those of the network.
    std::unordered_set<const TShaderInput*> unclaimed;
    // The first pass collects the inputs that name a source. The second strikes out each one that
    // an output lists, so what is left at the end is wired from one side only.
    for (const auto& block : network) {
        for (const auto& input : block->inputs) {
            if (input->owner != block.get())
                return "an input of " + block->caption + " belongs to another block";
            if (input->source)
                unclaimed.insert(input.get());
        }
    }
    for (const auto& block : network) {
        for (const auto& output : block->outputs) {
            if (output->owner != block.get())
                return "an output of " + block->caption + " belongs to another block";
            // A failed erase means a target outside the network, without a source, or listed
            // twice. It is tested first, so such a pointer is not followed.
            for (const TShaderInput* target : output->targets)
                if (unclaimed.erase(target) == 0 || target->source != output.get())
                    return "an output of " + block->caption + " lists an input that it does not feed";
        }
    }
    return unclaimed.empty()
               ? QString()
               : "the source of an input of " + (*unclaimed.begin())->owner->caption + " does not list it";
}

QStringList contentOf(const TShaderBlock& block)
{
    QStringList lines{lineOf(block)};
    for (const auto& input : block.inputs)
        lines << lineOf(*input);
    for (const auto& output : block.outputs)
        lines << lineOf(*output);
    return lines;
}

QStringList contentOf(const TBlockList& network)
{
    QStringList lines;
    for (const auto& block : network) {
        QStringList own = contentOf(*block);
        // A block's outputs come last and in port order, so these lines match the outputs one by
        // one.
        const auto outputLines = own.end() - static_cast<int>(block->outputs.size());
        for (auto outputLine = outputLines; const auto& output : block->outputs) {
            for (const TShaderInput* target : output->targets)
                *outputLine += line(" feeds", network.indexOf(target->owner), target->owner->indexOf(target));
            ++outputLine;
        }
        // Sorted only now, when each line already carries its wires, such as " feeds 2 0" for the
        // first input of the third block.
        if (block->isParameterBlock())
            std::sort(outputLines, own.end());
        lines += own;
    }
    return lines;
}

QString firstDifference(const QStringList& expected, const QStringList& actual)
{
    // Past the end value() gives an empty string, so a surplus line with text in either list is
    // reported against nothing.
    for (int i = 0; i < std::max(expected.size(), actual.size()); ++i)
        if (expected.value(i) != actual.value(i))
            return "expected: " + expected.value(i) + "\n  actual: " + actual.value(i);
    return {};
}
