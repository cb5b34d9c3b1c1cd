/*
 * Builds and inspects wired blocks for the editor tests. Neighbours joins the ports of a block to
 * two partner blocks, a test then edits the block, and wiredPorts tells which connections
 * survived, while recordOf gives the saved bytes to compare.
 */
#include "editors/WiredBlock.h"

#include "common/BinaryStream.h"

Neighbours::Neighbours(TShaderBlock& block)
{
    m_upstream.addOutput("feed", TDataType::Variant);
    for (const auto& input : block.inputs)
        feed()->connect(input.get());
    for (const auto& output : block.outputs)
        output->connect(m_downstream.addInput(output->name, output->type));
}

// A wire counts only if both ends agree. An input must appear exactly once among its source's
// targets, so a missing or doubled entry drops it from the list; an output is judged by its first
// target alone.
QStringList wiredPorts(const TShaderBlock& block)
{
    QStringList names;
    for (const auto& input : block.inputs)
        if (input->source && std::ranges::count(input->source->targets, input.get()) == 1)
            names << input->name;
    for (const auto& output : block.outputs)
        if (!output->targets.empty() && output->targets.front()->source == output.get())
            names << output->name;
    return names;
}

QStringList portNames(const TShaderBlock& block)
{
    QStringList names;
    for (const auto& input : block.inputs)
        names << input->name;
    for (const auto& output : block.outputs)
        names << output->name;
    return names;
}

QByteArray recordOf(const TShaderBlock& block)
{
    BinaryWriter writer;
    block.saveToStream(writer, nullptr);
    return writer.data();
}

std::unique_ptr<TShaderBlock> makeRslBlock(TBlockClass blockClass)
{
    auto block = std::make_unique<TShaderBlock>("Mix %1", 30, 40, blockClass, "%1% + %2%", true);
    block->addInput("a", TDataType::Float, TPortFlag::FixedVariable | TPortFlag::Required);
    block->addInput("b", TDataType::Float, TPortFlag::FixedVariable);
    block->addOutput("Result", TDataType::Color);
    block->addOutput("x", TDataType::Point, TPortFlag::FixedVariable);
    block->initCode = "float scale = 2;";
    return block;
}
