#pragma once

#include "definitions/KvShaderDefinition.h"

#include <map>

/// The five trees of a shader catalog, empty at first, in the test's home folder.
class TestCatalog {
public:
    TestCatalog();

    KvShaderDefinition& root(ShaderDefinitionType type) { return *m_roots.at(type); }

    static KvShaderDefinition& addFolder(KvShaderDefinition& parent, const QString& name);
    /// A node that has no network yet, as the catalog makes it for a file that it is about to load.
    static KvShaderDefinition& addEmptyShader(KvShaderDefinition& parent, const QString& name);
    /// A new shader with its default network, not saved yet.
    static KvShaderDefinition& addShader(KvShaderDefinition& parent, const QString& name,
                                         LightType lightType = LightType::None);
    /// The same, directly under the root of its type.
    KvShaderDefinition& addShader(ShaderDefinitionType type, const QString& name,
                                  LightType lightType = LightType::None);

private:
    std::map<ShaderDefinitionType, std::unique_ptr<KvShaderDefinition>> m_roots;
};
