/*
 * Maps shader types to root types and derives the names of a network's roots, and looks up roots
 * and the render-time script that feeds one. The captions in partCaption drive both the file
 * suffix and the shader name, so changing one there changes generated names too.
 */
#include "definitions/Roots.h"

#include "blocks/TBlockList.h"
#include "blocks/TRenderTimeBlock.h"

namespace {

QString partCaption(TRootType type)
{
    switch (type) {
    case TRootType::AtmosphereSub:
        return "Atmosphere";
    case TRootType::InteriorSub:
        return "Interior";
    case TRootType::ExteriorSub:
        return "Exterior";
    case TRootType::DisplacementSub:
        return "Displacement";
    default:
        return {};
    }
}

// Looks only at the first root of that type and returns the source of its first input that is
// wired to a render-time block.
const TRenderTimeBlock* findRenderTimeBlock(const TBlockList& network, TRootType rootType)
{
    if (const TRootBlock* root = network.findRoot(rootType))
        for (const auto& input : root->inputs)
            if (input->source && input->source->owner->isRenderTimeBlock())
                return static_cast<const TRenderTimeBlock*>(input->source->owner);
    return nullptr;
}

} // namespace

TRootType mainRootType(ShaderDefinitionType type)
{
    switch (type) {
    case ShaderDefinitionType::Surface:
        return TRootType::Surface;
    case ShaderDefinitionType::Light:
        return TRootType::Light;
    case ShaderDefinitionType::Displacement:
        return TRootType::Displacement;
    case ShaderDefinitionType::Volume:
        return TRootType::Volume;
    case ShaderDefinitionType::Imager:
        return TRootType::Imager;
    default:
        return TRootType::None;
    }
}

QString partSuffix(TRootType type)
{
    const QString caption = partCaption(type);
    // "Atmosphere" becomes "___atmosphere"; an empty caption stays empty, without the underscores.
    return caption.isEmpty() ? caption : "___" + caption.toLower();
}

// For a definition "Gold", the atmosphere part gets the shader name "Gold___atmosphere" and the
// caption "Atmosphere", while the main root is called "Gold" in both.
void nameRoot(TRootBlock& root, const QString& definitionName)
{
    const QString caption = partCaption(root.shaderType);
    root.shaderName = definitionName + partSuffix(root.shaderType);
    root.caption = caption.isEmpty() ? definitionName : caption;
    root.sizeDirty = true;
}

// The pointers are not owning and last as long as the network keeps the blocks.
std::vector<TRootBlock*> rootBlocksOf(const TBlockList& network)
{
    std::vector<TRootBlock*> roots;
    for (const auto& block : network)
        if (auto* root = dynamic_cast<TRootBlock*>(block.get()))
            roots.push_back(root);
    return roots;
}

QString getRenderTimeScript(const TBlockList& network, TRootType rootType)
{
    const TRenderTimeBlock* block = findRenderTimeBlock(network, rootType);
    return block ? block->genScript() : QString();
}
