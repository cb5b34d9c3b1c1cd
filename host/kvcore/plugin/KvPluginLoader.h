#pragma once

#include <QString>

class KvPlugin;

/// What came of loading a module: its definition, or else a message for the user.
struct KvLoadedPlugin {
    KvPlugin* plugin = nullptr;
    QString error;
};

/// Loads the module at `path`, checks its `getSDKVersion` and reads its `getPluginDefinition`. A module that passes
/// stays loaded for the rest of the run.
[[nodiscard]] KvLoadedPlugin loadPlugin(const QString& path);
