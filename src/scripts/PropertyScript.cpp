#include "scripts/PropertyScript.h"

#include "blocks/TBlockList.h"
#include "definitions/Roots.h"
#include "scripts/PropertyCalls.h"

namespace {

/// The ports that become parameters of the roots of one type, or with None of every root, with their code names set.
ShaderParameterList collectRootParameters(const TBlockList& network, TRootType rootType)
{
    network.resetGenState();

    // Globals such as Cs are not declared by the shader, but have a property all the same.
    constexpr bool includeGlobals = true;
    ShaderParameterList ports;
    for (TRootBlock* root : rootBlocksOf(network))
        if (rootType == TRootType::None || root->shaderType == rootType)
            root->collectShaderParameters(ports, includeGlobals, isSurfacePart(rootType));
    return ports;
}

} // namespace

QString buildPropertyScript(const TBlockList& network, TRootType rootType, const QString& propertyPrefix)
{
    const bool isPart = isSurfacePart(rootType);
    const ShaderParameterList ports = collectRootParameters(network, isPart ? rootType : TRootType::None);
    // Each generated shader numbers its promoted inputs from 0. A second walk, from the main root alone, leaves just
    // the names that the main shader declares; the parts' own scripts link the other inputs.
    if (!isPart)
        collectRootParameters(network, rootType);

    QString script;
    for (const TShaderInOutBase* port : ports)
        if (!port->has(TPortFlag::MapCompanion))
            script += buildPropertyCall(*port, propertyPrefix);
    return script;
}
