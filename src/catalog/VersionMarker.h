#pragma once

#include "kvcore/plugin/KvVersion.h"

// A version marker is a file of four bytes that tells which version of the plug-in wrote the files it stands for.

inline constexpr KvVersion pluginVersion{1, 24, 0, 15};

inline constexpr char versionMarkerName[] = "version.kv";

/// False when the marker is missing, cannot be read or holds another version.
[[nodiscard]] bool isVersionMarkerCurrent(const QString& path);

/// A failure is not reported: it only means that the work that the marker would have spared is done again.
void writeVersionMarker(const QString& path);
