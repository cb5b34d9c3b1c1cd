/*
 * Turns a network into the bytes of a network file and back. Reading goes header, blocks,
 * connections, and that order is fixed: a connection names its ports by block index and port
 * index, so the blocks must exist before it can be resolved. Writing mirrors this, with the wires
 * gathered while the blocks are saved and PortPositions translating port pointers into indices.
 * The header's version decides which header fields are present in both directions, so readHeader
 * and writeHeader must change together.
 */
#include "definitions/NetworkFile.h"

#include "blocks/TParameterBlock.h"
#include "blocks/TRenderTimeBlock.h"
#include "common/BinaryStream.h"
#include "common/FileHelpers.h"
#include "definitions/PortPositions.h"
#include "definitions/Roots.h"

namespace {

/// The code in front of each block.
enum class BlockKind : qint32 { Plain = 0, Parameters, Root, RenderTime };

// A block that is none of the three special classes falls back to Plain. The code chosen here
// decides which class makeBlock creates on reading.
BlockKind kindOf(const TShaderBlock& block)
{
    if (block.isParameterBlock())
        return BlockKind::Parameters;
    if (block.isRenderTimeBlock())
        return BlockKind::RenderTime;
    return dynamic_cast<const TRootBlock*>(&block) ? BlockKind::Root : BlockKind::Plain;
}

// Creates an empty block of the right class, whose placeholder arguments are there for
// loadFromStream to replace. A code outside the enum yields a plain block, not a failure.
std::unique_ptr<TShaderBlock> makeBlock(BlockKind kind)
{
    switch (kind) {
    case BlockKind::Parameters:
        return std::make_unique<TParameterBlock>();
    case BlockKind::Root:
        return std::make_unique<TRootBlock>(QString(), TRootType::None, QString(), 0, 0);
    case BlockKind::RenderTime:
        return std::make_unique<TRenderTimeBlock>();
    default:
        return std::make_unique<TShaderBlock>(QString(), 0, 0, TBlockClass::None, QString());
    }
}

std::optional<NetworkHeader> readHeader(BinaryReader& stream)
{
    NetworkHeader header;
    header.version = stream.readInt();
    // A stored None leaves the header's default, Surface, in place.
    if (const auto type = stream.readCode<ShaderDefinitionType>(); type != ShaderDefinitionType::None)
        header.type = type;
    // Rejects types that have no main root, such as those that are no shader, before anything
    // further is read.
    if (mainRootType(header.type) == TRootType::None)
        return std::nullopt;
    header.name = stream.readStreamString();
    if (header.version >= NetworkVersion::withLightType)
        header.lightType = stream.readCode<LightType>();
    if (header.version >= NetworkVersion::withThumbnail) {
        const qint32 size = stream.readInt();
        // Checked before reading, so a damaged size cannot ask for more than the file holds.
        if (size > stream.bytesLeft())
            return std::nullopt;
        header.thumbnail = stream.readBytes(size);
        // Keeps a zero or negative size for writeHeader to store again: -1 stays -1, while a real
        // size of 500 gives 0.
        header.noThumbnailSize = std::min(size, 0);
    }
    return header;
}

void writeHeader(BinaryWriter& stream, const NetworkHeader& header)
{
    stream.writeInt(header.version);
    stream.writeCode(header.type);
    stream.writeStreamString(header.name);
    // Same version gates as in readHeader: version 1 ends after the name, version 2 adds the light
    // type, version 3 the thumbnail.
    if (header.version >= NetworkVersion::withLightType)
        stream.writeCode(header.lightType);
    if (header.version >= NetworkVersion::withThumbnail) {
        stream.writeInt(header.thumbnail.isEmpty() ? header.noThumbnailSize : header.thumbnail.size());
        stream.writeBytes(header.thumbnail);
    }
}

/// Reads the position of a block and that of a port in one of its two lists. Null when there is no such port.
template <class Port>
Port* readPort(BinaryReader& stream, const TBlockList& blocks, std::vector<std::unique_ptr<Port>> TShaderBlock::*list)
{
    // Both numbers are consumed before any check, so a bad block index does not shift the
    // connections that follow.
    const int block = stream.readInt();
    const int port = stream.readInt();
    if (stream.wasCutShort() || block < 0 || block >= blocks.size())
        return nullptr;
    const auto& ports = blocks[block]->*list;
    return port >= 0 && port < std::ssize(ports) ? ports[port].get() : nullptr;
}

} // namespace

std::optional<StoredNetwork> readNetworkFile(const QString& path)
{
    std::optional<QByteArray> content = readFile(path);
    if (!content)
        return std::nullopt;
    BinaryReader stream(std::move(*content));
    std::optional<NetworkHeader> header = readHeader(stream);
    if (!header)
        return std::nullopt;

    // The counts of a damaged file can be anything, so the end of the data bounds both loops.
    TBlockList blocks;
    // A count of 1000 in front of three blocks ends after the third, and a negative count reads
    // none.
    for (int left = stream.readInt(); left > 0 && !stream.atEnd(); --left)
        blocks.append(makeBlock(stream.readCode<BlockKind>()))->loadFromStream(stream);
    for (int left = stream.readInt(); left > 0 && !stream.atEnd(); --left) {
        TShaderOutput* output = readPort(stream, blocks, &TShaderBlock::outputs);
        // Read even when the output was not found, since each connection takes four numbers from
        // the stream.
        TShaderInput* input = readPort(stream, blocks, &TShaderBlock::inputs);
        if (output && input)
            output->connect(input);
    }
    return StoredNetwork{std::move(*header), std::move(blocks)};
}

bool writeNetworkFile(const QString& path, const NetworkHeader& header, const TBlockList& blocks)
{
    BinaryWriter stream;
    writeHeader(stream, header);

    ConnectionList connections;
    stream.writeInt(blocks.size());
    for (const auto& block : blocks) {
        stream.writeCode(kindOf(*block));
        // Saving a block also adds its wires to the list, which is therefore complete only after
        // this loop.
        block->saveToStream(stream, &connections);
    }

    const PortPositions positions(blocks);
    stream.writeInt(static_cast<qint32>(connections.size()));
    for (const auto& [output, input] : connections) {
        // Output first, then input, as readNetworkFile expects. A wire from output 0 of block 2 to
        // input 1 of block 0 is stored as 2, 0, 0, 1. A port outside the list becomes -1, -1,
        // which readPort answers with null.
        for (const auto& [block, port] : {positions.of(output), positions.of(input)}) {
            stream.writeInt(block);
            stream.writeInt(port);
        }
    }
    return stream.saveAs(path);
}
