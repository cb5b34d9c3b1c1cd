/*
 * Writes a volume shader's scripts once for each way of attaching it, and gives a new volume
 * network two built-in variable blocks. A table lists the ways as pairs of scope and volume type.
 * Script writing walks this table in order and hands each row to one helper, which derives the
 * sub-folder, the placeholders and the templates from it.
 */
#include "definitions/types/PGVolumeDef.h"

#include "definitions/types/DefaultBlocks.h"
#include "scripts/ScriptWriters.h"
#include "scripts/VolumeType.h"

using enum ScriptTemplate;

namespace {

/// One of the ways in which a volume shader can be attached to the scene.
struct VolumeUse {
    VolumeScope scope;
    VolumeType type;
    ScriptTemplate attributes;
};

// Two scopes times three volume types make six rows. A new row needs nothing more than its
// attributes template, since the helper derives the rest from scope and type.
constexpr VolumeUse volumeUses[] = {
    {VolumeScope::Surface, VolumeType::Atmosphere, T_ATMOSPHERE_ATTR},
    {VolumeScope::Surface, VolumeType::Interior, T_INTERIOR_ATTR},
    {VolumeScope::Surface, VolumeType::Exterior, T_EXTERIOR_ATTR},
    {VolumeScope::Global, VolumeType::Atmosphere, T_ATMOSPHERE_ATTR_GLOBAL},
    {VolumeScope::Global, VolumeType::Interior, T_INTERIOR_ATTR_GLOBAL},
    {VolumeScope::Global, VolumeType::Exterior, T_EXTERIOR_ATTR_GLOBAL},
};

[[nodiscard]] bool writeVolumeScripts(const CompiledNetwork& network, const QString& installedShaderPath,
                                      const VolumeUse& use)
{
    const bool global = use.scope == VolumeScope::Global;
    // The folder depends on scope and type together, because several uses share the same
    // templates.
    const QString subFolder = volumeSubFolder(use.scope, use.type);
    // All six uses share one installed shader, which the writers would look for in the sub-folder.
    const Placeholders placeholders{{"%VOLUME_TYPE%", volumeShaderClass(use.type)},
                                    shaderPlaceholder(network.definition, installedShaderPath)};
    // The scope picks the preset and definition templates, the row picks the attributes template,
    // and the parameters template is the same for all uses.
    return writePresetScript(network, global ? T_VOLUME_GLOBAL : T_VOLUME, subFolder, placeholders) &&
           writeDefinitionScript(network, installedShaderPath, global ? T_VOLUME_DEF_GLOBAL : T_VOLUME_DEF, subFolder,
                                 placeholders) &&
           writeParametersScript(network, T_VOLUME_SURF_GLOBAL, "Volume", subFolder) &&
           writeAttributesScript(network, use.attributes, TRootType::Volume, subFolder);
}

} // namespace

void PGVolumeDef::createDefaultNetwork()
{
    KvShaderDefinition::createDefaultNetwork();
    if (type == ShaderDefinitionType::Volume)
        appendDefaultBlocks(*this, {{BuiltinId::VarCi, 20, 50}, {BuiltinId::VarOi, 20, 120}});
}

bool PGVolumeDef::writeSupportScripts(const TBlockList& blocks, const InstalledShader& shader) const
{
    // The walk stops at the first use that fails, leaving the later ones unwritten.
    return std::ranges::all_of(volumeUses, [&](const VolumeUse& use) {
        return writeVolumeScripts({*this, blocks}, shader.path, use);
    });
}
