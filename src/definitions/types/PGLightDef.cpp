/*
 * Sets up new light networks, upgrades stored ones and writes their scripts, with the light type
 * steering all three. A new network gets the base class's content first, then three built-in
 * variable blocks, then the light's default parameters. For scripts, the light type is turned into
 * two texts that replace placeholders in the templates.
 */
#include "definitions/types/PGLightDef.h"

#include "definitions/NetworkFile.h"
#include "definitions/types/DefaultBlocks.h"
#include "definitions/types/LightParameters.h"
#include "scripts/ScriptWriters.h"

using enum ScriptTemplate;

namespace {

/// How scripts name a light type: as a constant of the host's light class, and as a number.
struct LightScriptValues {
    const char* hostType;
    const char* comboType;
};

LightScriptValues scriptValuesOf(LightType type)
{
    switch (type) {
    case LightType::Distant:
        return {"KvShaderLight.DistantLight", "4"};
    case LightType::Spot:
        return {"KvShaderLight.SpotLight", "2"};
    case LightType::Point:
        return {"KvShaderLight.PointLight", "1"};
    case LightType::Area:
        return {"KvShaderLight.NullLight", "5"};
    // Ambient and None both end here with the number 3. Area has the same host constant, so the
    // number 5 is what tells it apart.
    default:
        return {"KvShaderLight.NullLight", "3"};
    }
}

} // namespace

void PGLightDef::createDefaultNetwork()
{
    KvShaderDefinition::createDefaultNetwork();
    if (type != ShaderDefinitionType::Light)
        return;
    TParameterBlock& parameters = appendDefaultBlocks(
        *this, {{BuiltinId::VarPs, 20, 430}, {BuiltinId::VarN, 20, 500}, {BuiltinId::VarL, 20, 570}});
    // This needs the parameter block that appendDefaultBlocks returns, so it has to come after it.
    addDefaultLightParameters(parameters, lightType);
}

void PGLightDef::upgradeParameters(TParameterBlock& parameters, int version)
{
    if (version < NetworkVersion::withPropertyClasses)
        upgradeLightParameters(parameters, lightType);
}

bool PGLightDef::writeSupportScripts(const TBlockList& blocks, const InstalledShader& shader) const
{
    const CompiledNetwork network{*this, blocks};
    const LightScriptValues values = scriptValuesOf(lightType);
    const Placeholder hostType{"%LIGHT_TYPE%", values.hostType};
    const Placeholder comboType{"%COMBO_LIGHT_TYPE%", values.comboType};

    bool written = false;
    // Area lights have templates of their own, filled with the shader's placeholder. The others
    // take the host type instead: for a spot light the definition script gets
    // KvShaderLight.SpotLight and 2.
    if (lightType == LightType::Area) {
        written = writePresetScript(network, T_LIGHT_AREA, {}, {shaderPlaceholder(*this, shader.path)}) &&
                  writeDefinitionScript(network, shader.path, T_LIGHT_AREA_DEF) &&
                  writeParametersScript(network, T_LIGHT_AREA_PARAM, {}, {}, {comboType});
    } else {
        written = writePresetScript(network, T_LIGHT, {}, {hostType}) &&
                  writeDefinitionScript(network, shader.path, T_LIGHT_DEF, {}, {hostType, comboType}) &&
                  writeParametersScript(network, T_LIGHT_PARAM, {}, {}, {comboType});
    }
    // The attributes template is common to the light types, and is skipped once an earlier script
    // has failed.
    return written && writeAttributesScript(network, T_LIGHT_ATTR, TRootType::Light, {}, {comboType});
}
