/*
 * Describes a network as an XML document, with one element per block followed by a list of the
 * wires between them. Blocks are numbered from 1 in list order, and the wires refer to those
 * numbers. Exporting the blocks also collects the wires, so the connection list has to be written
 * last.
 */
#include "definitions/NetworkXml.h"

#include "blocks/TRootBlock.h"
#include "common/Xml.h"
#include "definitions/PortPositions.h"

namespace {

QString elementName(const TShaderBlock& block)
{
    if (block.isParameterBlock())
        return "ParameterBlock";
    if (dynamic_cast<const TRootBlock*>(&block))
        return "RootBlock";
    // The `custom` flag counts only for blocks of no special class; a root block with it set is
    // still a RootBlock.
    if (block.isRenderTimeBlock())
        return "RenderTimeBlock";
    return block.custom ? "CustomBlock" : "ShaderBlock";
}

/// The id that a block's own description gives the output at that position.
int outputId(const TShaderOutput& output, int position)
{
    const TShaderBlock& block = *output.owner;
    // Outside functions and macros, outputs are numbered on their own from 1.
    if (block.blockClass != TBlockClass::Function && block.blockClass != TBlockClass::Macro)
        return position + 1;
    // Functions and macros number their inputs first, so with 3 inputs the output at position 1
    // gets 5, unless it is named "Result", which gets 0.
    return output.name == "Result" ? 0 : position + 1 + static_cast<int>(block.inputs.size());
}

void appendConnections(const QDomElement& parent, const ConnectionList& connections, const TBlockList& blocks)
{
    const PortPositions positions(blocks);
    QDomElement list = appendElement(parent, "Connections");
    list.setAttribute("count", static_cast<int>(connections.size()));
    for (const auto& [output, input] : connections) {
        const PortPositions::Position from = positions.of(output);
        const PortPositions::Position to = positions.of(input);
        QDomElement element = appendElement(list, "Connect");
        // PortPositions counts from 0 and the XML from 1, so the first block's second input is
        // block_in 1, param_in 2.
        element.setAttribute("block_in", to.block + 1);
        element.setAttribute("param_in", to.port + 1);
        element.setAttribute("block_out", from.block + 1);
        element.setAttribute("param_out", outputId(*output, from.port));
    }
}

} // namespace

bool writeNetworkXml(const QString& path, const QString& shaderName, const TBlockList& blocks)
{
    QDomDocument document;
    const QDomNode top = document.appendChild(document.createElement("Tinctor"));
    QDomElement definition = appendElement(top, "ShaderDefinition");
    definition.setAttribute("version", 1);
    definition.setAttribute("caption", shaderName);

    ConnectionList connections;
    for (int id = 1; const auto& block : blocks) {
        QDomElement element = appendElement(definition, elementName(*block));
        element.setAttribute("id", id++);
        block->exportXml(element, &connections);
    }
    appendConnections(definition, connections, blocks);
    return writeXmlFile(path, document);
}
