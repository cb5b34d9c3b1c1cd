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

QStringList describeUnusablePropertyTexts(const TBlockList& network, const QString& shaderName)
{
    QStringList warnings;
    for (const TShaderInOutBase* port : collectRootParameters(network, TRootType::None)) {
        if (port->has(TPortFlag::MapCompanion))
            continue;
        UnusablePropertyTexts unusable;
        buildPropertyCall(*port, {}, &unusable);
        // The text itself is left to the parameter's dialog, where it shows whole even when long or broken into lines.
        for (const auto& [field, expected] : unusable) {
            warnings << QString("Warning: the %1 of parameter \"%2\" in shader %3 is not %4, so its property is made "
                                "without it.")
                            .arg(field, port->name, shaderName, expected);
        }
    }
    return warnings;
}
