/*
 * Gives a new displacement network its first blocks, brings stored parameters up to date and
 * writes the scripts that go with an installed shader. The upgrade touches the parameter block
 * alone. Script writing wraps this node and the given blocks in one CompiledNetwork, which the
 * four writers share.
 */
#include "definitions/types/PGDisplacementDef.h"

#include "definitions/NetworkFile.h"
#include "definitions/types/DefaultBlocks.h"
#include "definitions/types/ParameterRows.h"
#include "scripts/ScriptWriters.h"

using enum ScriptTemplate;

void PGDisplacementDef::createDefaultNetwork()
{
    KvShaderDefinition::createDefaultNetwork();
    if (type == ShaderDefinitionType::Displacement)
        appendDefaultBlocks(*this, {{BuiltinId::VarP, 20, 250}, {BuiltinId::VarN, 20, 320}});
}

void PGDisplacementDef::upgradeParameters(TParameterBlock& parameters, int version)
{
    static constexpr struct {
        const char* variable;
        const char* group;
        ParameterMap map;
    } upgrades[] = {
        {"BumpValueMap", "Bump", companion},
        {"BumpStrength", "Bump", canMap("BumpValueMap")},
        {"DisplaceValueMap", "Displacement", companion},
        {"DisplaceStrength", "Displacement", canMap("DisplaceValueMap")},
    };
    // Newer networks already hold their own groups and map modes, which the table would overwrite.
    if (version >= NetworkVersion::withGroupsAndMaps)
        return;
    forEachParameterIn(parameters, upgrades, [](TShaderOutput& parameter, const auto& upgrade) {
        parameter.group = upgrade.group;
        // A texture gets a flag, a strength gets a mode: DisplaceValueMap receives MapCompanion,
        // while DisplaceStrength receives CanMap with DisplaceValueMap as its map variable.
        if (upgrade.map.mode == companion.mode) {
            parameter.flags |= TPortFlag::MapCompanion;
        } else {
            parameter.mapMode = upgrade.map.mode;
            parameter.mapVariable = upgrade.map.variable;
        }
    });
}

bool PGDisplacementDef::writeSupportScripts(const TBlockList& blocks, const InstalledShader& shader) const
{
    const CompiledNetwork network{*this, blocks};
    return writePresetScript(network, T_DISPLACEMENT, {}, {shaderPlaceholder(*this, shader.path)}) &&
           writeDefinitionScript(network, shader.path, T_DISPLACEMENT_DEF) && writeParametersScript(network, T_PARAM) &&
           writeAttributesScript(network, T_DISPLACEMENT_ATTR, TRootType::Displacement);
}
