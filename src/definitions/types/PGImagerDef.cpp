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

bool PGImagerDef::writeSupportScripts(const TBlockList& /*blocks*/, const InstalledShader& shader) const
{
    return writePresetScript(*this, T_IMAGER, {}, {shaderPlaceholder(*this, shader.path)}) &&
           writeDefinitionScript(*this, shader.path, T_IMAGER_DEF) && writeParametersScript(*this, T_IMAGER_PARAM) &&
           writeAttributesScript(*this, T_IMAGER_ATTR, TRootType::Imager);
}
