#include "kvcore/plugin/KvPluginLoader.h"

#include "kvcore/plugin/KvPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

class KvPluginLoader {
    Q_DECLARE_TR_FUNCTIONS(KvPluginLoader)

public:
    static KvLoadedPlugin load(const QString& path)
    {
        QLibrary module(path);
        KvLoadedPlugin result = module.load() ? read(module) : refusal(module.errorString());
        if (!result.plugin) {
            result.error = tr("The plug-in %1 cannot be used. %2").arg(QDir::toNativeSeparators(path), result.error);
            module.unload();
        }
        return result;
    }

private:
    static KvLoadedPlugin refusal(const QString& reason) { return {nullptr, reason}; }

    static KvLoadedPlugin read(QLibrary& module)
    {
        const auto getSdkVersion = reinterpret_cast<KvVersion (*)()>(module.resolve("getSDKVersion"));
        const auto getDefinition = reinterpret_cast<KvPlugin* (*)()>(module.resolve("getPluginDefinition"));
        if (!getSdkVersion || !getDefinition)
            return refusal(tr("It does not export getSDKVersion and getPluginDefinition."));

        if (const KvVersion version = getSdkVersion(); version != KvSdkVersion) {
            return refusal(tr("It was built against SDK %1, and this host has SDK %2.")
                               .arg(version.toString(), KvSdkVersion.toString()));
        }
        KvPlugin* plugin = getDefinition();
        return plugin ? KvLoadedPlugin{plugin, {}} : refusal(tr("It has no plug-in definition."));
    }
};

} // namespace

KvLoadedPlugin loadPlugin(const QString& path)
{
    return KvPluginLoader::load(path);
}
