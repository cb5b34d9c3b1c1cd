#pragma once

#include "blocks/TRootBlock.h"
#include "content/ScriptTemplates.h"

#include <QStringList>

#include <vector>

class KvShaderDefinition;

// The writers of a shader's support scripts. Each fills a template, first with its caller's placeholders and then with
// its own, and replaces its file atomically; false means that a file could not be written. A sub-folder, such as
// "Global/Interior", is added to the shader's relative folder.

/// What the scripts are written for. The definition gives their names and places. Passes, parameters and render-time
/// scripts come from the network that was compiled, which in the designer may hold changes that are not saved.
struct CompiledNetwork {
    const KvShaderDefinition& definition;
    const TBlockList& blocks;
};

/// A mark in a template, such as "%VOLUME_TYPE%", and the script text that takes its place.
struct Placeholder {
    QString token;
    QString value;
};
using Placeholders = std::vector<Placeholder>;

/// A name or path from the disk as it may stand between the quotes of a script string in a template. Beyond the usual
/// escapes, nothing in it can be taken for a placeholder or a switch line later on.
QString escapeForTemplate(const QString& name);

/// "%SHADER%" for a shader that was installed at that path: its place below the program's generated shaders.
Placeholder shaderPlaceholder(const KvShaderDefinition& definition, const QString& installedShaderPath);

/// The statements, without line ends, that tell the script's `oShader` in which passes it is active.
QStringList passStatements(TRenderPasses passes);

/// The script that applies the shader to the scene, and the shader's thumbnail beside it.
[[nodiscard]] bool writePresetScript(const CompiledNetwork& network, ScriptTemplate which,
                                     const QString& subFolder = {}, const Placeholders& placeholders = {});

/// The script from which the host builds a material, light or camera with the shader.
[[nodiscard]] bool writeDefinitionScript(const CompiledNetwork& network, const QString& installedShaderPath,
                                         ScriptTemplate which, const QString& subFolder = {},
                                         const Placeholders& placeholders = {});

/// The script that makes the host properties for the parameters of every root of the network.
[[nodiscard]] bool writeParametersScript(const CompiledNetwork& network, ScriptTemplate which,
                                         const QString& propertyPrefix = {}, const QString& subFolder = {},
                                         const Placeholders& placeholders = {});

/// The script that the host runs at render time, ending in the render-time script of that root.
[[nodiscard]] bool writeAttributesScript(const CompiledNetwork& network, ScriptTemplate which, TRootType rootType,
                                         const QString& subFolder = {}, const Placeholders& placeholders = {});

/// The parameter and attribute scripts of one extra part of a surface, named after `partName`, which is the compiled
/// base name with the part's suffix.
[[nodiscard]] bool writeSurfacePartScripts(const CompiledNetwork& network, TRootType partType, const QString& partName,
                                           ScriptTemplate attributesTemplate);
