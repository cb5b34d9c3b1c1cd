#pragma once

#include "common/ShaderDefinitionType.h"

#include <QString>

// The program's folders, worked out from the host's on every call. None of these functions creates a folder.

/// The name of a shader type in paths and texts, such as "Surface"; empty for a kind that is no shader.
QString shaderTypeFolder(ShaderDefinitionType type);

/// The program's data root.
QString getDataPath();
/// The catalog folder of one shader type.
QString getShaderSourcePath(ShaderDefinitionType type);
QString getMacroBlocksPath();
QString getFunctionBlocksPath();
/// The host's content folder among the user's documents or, when it lists no such folder, its first one.
QString getContentPath();
/// The program's branch of the host's generated scripts.
QString getSupportPath();
/// A path in the program's branch of the shader presets.
QString getShaderPresetsPath(const QString& relativePath);
