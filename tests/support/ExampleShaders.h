#pragma once

#include "content/Installers.h"
#include "support/SampleShaders.h"

class KvElement;
class KvNode;

/// A catalog for finished network files, such as the examples that ship with the plug-in.
class ExampleShaders : public SampleShaders {
public:
    /// Adds the shader of a network file, which must load.
    KvShaderDefinition& load(ShaderDefinitionType type, const QString& path);
};

/// Applies a compiled shader as the catalog would: a light as a new light, a volume and an imager to the current
/// camera, and any other to the surface of `shape`. Returns what has the shader's properties now.
KvElement* applyExample(const KvShaderDefinition& shader, const KvNode* shape);

/// Gives the blocks the sizes at which the designer draws them.
void measureBlocks(const KvShaderDefinition& shader);
