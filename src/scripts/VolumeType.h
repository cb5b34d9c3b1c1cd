#pragma once

#include <QString>

/// The use to which a volume shader is put.
enum class VolumeType { None = 0, Atmosphere, Interior, Exterior };

/// Whether a volume shader is attached to a surface's material or to a camera.
enum class VolumeScope { Surface, Global };

/// The sub-folder of the scripts for one scope and kind, such as "Global/Interior"; empty for an unknown kind.
QString volumeSubFolder(VolumeScope scope, VolumeType type);

/// The kind as a script expression, such as "KvRSLShader.VolumeInterior"; empty for an unknown kind.
QString volumeShaderClass(VolumeType type);
