#include "scripts/PropertyScript.h"

#include "blocks/TBlockList.h"
#include "definitions/KvShaderDefinition.h"
#include "definitions/Roots.h"
#include "scripts/PropertyCalls.h"

ShaderParameterList collectRootParameters(const KvShaderDefinition& definition, bool includeGlobals, TRootType rootType)
{
    const TBlockList& network = definition.getBlocks();
    network.resetGenState();

    ShaderParameterList ports;
    for (TRootBlock* root : rootBlocksOf(network))
        if (rootType == TRootType::None || root->shaderType == rootType)
            root->collectShaderParameters(ports, includeGlobals, isSurfacePart(rootType));
    return ports;
}

QString buildPropertyScript(const KvShaderDefinition& definition, TRootType rootType, const QString& propertyPrefix)
{
    const ShaderParameterList ports = collectRootParameters(definition, true, rootType);
    // Each generated shader numbers its promoted inputs from 0, and the script for all roots belongs to the main one.
    // A walk from there alone leaves just the names that it declares; the parts' own scripts link the other inputs.
    if (rootType == TRootType::None)
        collectRootParameters(definition, true, definition.getRootType());

    QString script;
    for (const TShaderInOutBase* port : ports)
        if (!port->has(TPortFlag::MapCompanion))
            script += buildPropertyCall(*port, propertyPrefix);
    return script;
}
