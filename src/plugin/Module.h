#pragma once

#include "kvcore/plugin/KvPlugin.h"

// All that the module exports.

/// The version of the host SDK that the module was built against.
extern "C" Q_DECL_EXPORT KvVersion getSDKVersion();

/// The plug-in's name and version, and the factories of its classes. Always the same object.
extern "C" Q_DECL_EXPORT KvPlugin* getPluginDefinition();
