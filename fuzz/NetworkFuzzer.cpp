// Takes any bytes for a network file, and does with what loads all that the catalog and the designer would.

#include "FuzzHost.h"
#include "codegen/GenerationError.h"
#include "definitions/NetworkFile.h"
#include "designer/KvShaderEditor.h"
#include "scripts/PropertyScript.h"
#include "support/Files.h"
#include "support/NetworkChecks.h"
#include "support/TestCatalog.h"

namespace {

void checkSaving(KvShaderDefinition& shader, const QStringList& content)
{
    const QByteArray thumbnail = shader.getThumbnailData();
    require(shader.saveNetwork());
    const QByteArray saved = fileContent(shader.filePath);

    require(shader.loadNetwork() && shader.getThumbnailData() == thumbnail);
    requireNoFault(firstDifference(content, contentOf(shader.getBlocks())));
    require(shader.saveNetwork() && fileContent(shader.filePath) == saved);
}

/// Copying gives a special block the caption and class of its kind, puts map companions behind their parameters and
/// drops those that map nothing.
bool isTidiedByCopying(const TShaderBlock& block, const TShaderBlock& copy)
{
    if (typeid(block) != typeid(TShaderBlock) && (block.caption != copy.caption || block.blockClass != copy.blockClass))
        return true;
    const bool maps = std::ranges::any_of(block.outputs, [](const auto& output) {
        return output->has(TPortFlag::MapCompanion) || output->mapMode != TMapMode::NotMappable;
    });
    return maps && (!block.isParameterBlock() || block.outputs.size() != copy.outputs.size());
}

void checkCopying(const TBlockList& network, const QStringList& content)
{
    TBlockList copy;
    copy.copyFrom(network);
    require(copy.size() == network.size());
    requireNoFault(wiringFault(copy));
    if (std::ranges::equal(network, copy, [](const auto& a, const auto& b) { return !isTidiedByCopying(*a, *b); }))
        requireNoFault(firstDifference(content, contentOf(copy)));
    generateAll(copy);
}

void generateProperties(const KvShaderDefinition& shader)
{
    try {
        buildPropertyScript(shader.getBlocks(), shader.getRootType());
    } catch (const GenerationError& error) {
        require(!error.text.isEmpty());
    }
}

void show(KvShaderDefinition& shader)
{
    KvShaderEditor editor(nullptr, nullptr, nullptr, &shader);
    editor.resize(400, 300);
    require(!editor.grab().isNull());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    startHost();
    static auto* const catalog = new TestCatalog;

    const QString path = homeFile("Fuzzed.kvs");
    putFile(path, bytesOf(data, size));
    const std::optional<StoredNetwork> stored = readNetworkFile(path);
    if (!stored)
        return 0;

    KvShaderDefinition& category = catalog->root(stored->header.type);
    KvShaderDefinition& shader = TestCatalog::addEmptyShader(category, "Fuzzed");
    int version = 0;
    require(shader.loadNetwork(version, path));
    requireNoFault(wiringFault(shader.getBlocks()));

    const QStringList content = contentOf(shader.getBlocks());
    checkCopying(shader.getBlocks(), content);
    generateProperties(shader);
    checkSaving(shader, content);
    if (isForWidgetsToo(size)) {
        require(shader.writeXmlDescription());
        show(shader);
    }
    category.removeChild(&shader);
    return 0;
}
