// Takes any bytes for a user block file, and saves, places, generates, exports and edits the block.

#include "FuzzHost.h"
#include "blocks/TUserBlock.h"
#include "support/Files.h"
#include "support/Network.h"
#include "support/NetworkChecks.h"

namespace {

void checkSaving(const TUserBlock& entry)
{
    require(entry.save());
    TMacro again(TDataType::None, {}, entry.filePath);
    require(again.load() && again.name == entry.name && again.kind == entry.kind);
    requireNoFault(firstDifference(contentOf(*entry.block), contentOf(*again.block)));
}

/// Two instances in a row: one with its inputs unset, which is read by every input of the other.
void generateWith(const TUserBlock& entry)
{
    Network network;
    TBlockList& blocks = network.blocks;
    const TShaderBlock* first = blocks.append(entry.instantiate({}));
    const TShaderBlock* second = blocks.append(entry.instantiate({}));
    if (first->outputs.empty())
        return;
    for (size_t i = 0; i < second->inputs.size(); ++i)
        first->outputs[i % first->outputs.size()]->connect(second->inputs[i].get());
    feed(network.root, {second->outputs.front().get(), second->outputs.back().get()});
    requireNoFault(wiringFault(blocks));
    generateAll(blocks);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    startHost();
    TMacro entry(TDataType::None, "Fuzzed", homeFile("Fuzzed.kvb"));
    putFile(entry.filePath, bytesOf(data, size));
    require(entry.load());

    checkSaving(entry);
    generateWith(entry);
    require(!entry.exportXml().isEmpty());
    if (isForWidgetsToo(size) && entry.editParameters())
        generateWith(entry);
    return 0;
}
