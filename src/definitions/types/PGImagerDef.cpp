/*
 * Places two built-in variable blocks in a new imager network and writes the scripts for an
 * installed imager shader.
 */
#include "definitions/types/PGImagerDef.h"

#include "definitions/types/DefaultBlocks.h"
#include "scripts/ScriptWriters.h"

using enum ScriptTemplate;

void PGImagerDef::createDefaultNetwork()
{
    KvShaderDefinition::createDefaultNetwork();
    if (type == ShaderDefinitionType::Imager)
        appendDefaultBlocks(*this, {{BuiltinId::VarCi, 24, 110}, {BuiltinId::VarOi, 24, 170}});
}

bool PGImagerDef::writeSupportScripts(const TBlockList& blocks, const InstalledShader& shader) const
{
    const CompiledNetwork network{*this, blocks};
    // The first writer that fails ends the chain, so the scripts after it are not written and the
    // result is false.
    return writePresetScript(network, T_IMAGER, {}, {shaderPlaceholder(*this, shader.path)}) &&
           writeDefinitionScript(network, shader.path, T_IMAGER_DEF) &&
           writeParametersScript(network, T_IMAGER_PARAM) &&
           writeAttributesScript(network, T_IMAGER_ATTR, TRootType::Imager);
}
