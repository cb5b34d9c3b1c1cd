/*
 * Describes the plug-in to the host and registers its classes. The host obtains the definition
 * through getPluginDefinition, and its constructor makes one factory per class, each under its own
 * GUID.
 */
#include "plugin/Module.h"

#include "catalog/VersionMarker.h"
#include "plugin/Actions.h"
#include "plugin/KvTClassFactory.h"
#include "plugin/KvTinctor.h"
#include "plugin/KvTinctorPane.h"
#include "plugin/TPigmentorNode.h"

namespace {

class PluginDefinition : public KvPlugin {
public:
    PluginDefinition() : KvPlugin("Tinctor Pane")
    {
        setVersion(pluginVersion);
        setDescription("Designs RSL shaders as networks of blocks, compiles them and applies them to the scene.");

        // A factory makes its objects with a plain new, so a class listed here needs a public
        // default constructor and may not be abstract.
        add<TPlugIn>("5e0c7b1a-3f64-4d29-9a87-61c2d40be8f3");
        add<KvTinctor>("b83d52c6-70ae-4c15-8e39-2af9c1d7640b");
        add<KvTinctorPane>("1d94f6e8-c25b-47a3-b0d6-8e735a19cf42");
        add<TPigmentorNode>("c7a1093f-5d82-4b6e-a4f1-39e06b8d27c5");
        add<KvTinctorPaneAction>("62fb8d05-19c7-4e8a-93b2-d54a7f01e6c9");
        add<KvTCResetShaderAction>("a04e37d9-8b16-42fc-bd58-7c93e2a5610f");
        add<KvTCRestoreShaderNetworksAction>("39c5ea74-f6d0-4891-87ac-0b1f64d3b52e");
    }

private:
    template <class Class>
    void add(const char* guid)
    {
        // The host gets a bare pointer while the vector keeps ownership. Growth of the vector
        // moves the owning pointers, not the factories, so addresses handed out earlier stay
        // valid.
        addClassFactory(m_ownedFactories.emplace_back(std::make_unique<KvTClassFactory<Class>>(guid)).get());
    }

    std::vector<std::unique_ptr<KvClassFactory>> m_ownedFactories;
};

} // namespace

KvVersion getSDKVersion()
{
    return KvSdkVersion;
}

KvPlugin* getPluginDefinition()
{
    static PluginDefinition pluginDefinition;
    return &pluginDefinition;
}
