#pragma once

#include "support/Network.h"
#include "support/TestCatalog.h"

/// A catalog whose shaders are complete, and the default support scripts that their presets start from.
class SampleShaders : public TestCatalog {
public:
    SampleShaders();

    /// A shader whose effect is easy to see, in the colour of its parameter "Tint", which is given as a script value.
    /// A surface is matte, a light shines in that colour, a volume and an imager replace what they get with it, and a
    /// displacement turns the shading normal away from the camera.
    KvShaderDefinition& make(ShaderDefinitionType type, const QString& name, LightType lightType = LightType::None,
                             const char* tint = "new Color( 255, 0, 0 )");

    /// The same with its support scripts written, as if it had been compiled.
    KvShaderDefinition& makeScripted(ShaderDefinitionType type, const QString& name,
                                     LightType lightType = LightType::None);
};

/// Adds a user parameter whose variable is its name.
TShaderOutput* addUserParameter(const KvShaderDefinition& shader, const QString& name, TDataType type,
                                const QString& value = {}, TPortFlags flags = {});

/// Adds the root of an extra part to a surface.
TRootBlock* addPart(KvShaderDefinition& surface, TRootType partType);

/// Feeds the first input of a root from a new macro, in whose texts "%1%" stands for `argument`.
TShaderBlock* driveRoot(KvShaderDefinition& shader, TRootType rootType, Feed argument, const QString& expression,
                        const QString& body = {});

/// Writes the support scripts without a compile.
void writeScripts(const KvShaderDefinition& shader);

/// Compiles the shader, which must succeed.
KvShaderDefinition& compiled(KvShaderDefinition& shader);
