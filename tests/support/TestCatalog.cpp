/*
 * Builds small shader trees in memory for tests, with one root per shader category. A new node
 * comes from its parent's copyDetached, with a path under the parent's folder, is handed to the
 * parent by addChild, and then gets its label and type. The references returned are to the nodes
 * in the tree.
 */
#include "support/TestCatalog.h"

#include "content/ScriptTemplates.h"
#include "definitions/types/PGDisplacementDef.h"
#include "definitions/types/PGImagerDef.h"
#include "definitions/types/PGLightDef.h"
#include "definitions/types/PGMaterialDef.h"
#include "definitions/types/PGVolumeDef.h"

TestCatalog::TestCatalog()
{
    loadScriptTemplates();
    m_roots[ShaderDefinitionType::Surface] = std::make_unique<PGMaterialDef>();
    m_roots[ShaderDefinitionType::Light] = std::make_unique<PGLightDef>();
    m_roots[ShaderDefinitionType::Displacement] = std::make_unique<PGDisplacementDef>();
    m_roots[ShaderDefinitionType::Volume] = std::make_unique<PGVolumeDef>();
    m_roots[ShaderDefinitionType::Imager] = std::make_unique<PGImagerDef>();
    for (const auto& [type, root] : m_roots) {
        // The root's own type only marks it as a root. The kind of shader is kept in categoryType,
        // which addShader reads from the parent to set a new shader's type.
        root->type = ShaderDefinitionType::TypeRoot;
        root->categoryType = type;
    }
}

KvShaderDefinition& TestCatalog::addFolder(KvShaderDefinition& parent, const QString& name)
{
    KvShaderDefinition& folder = *parent.addChild(parent.copyDetached(parent.getFolderPath() + '/' + name, name));
    folder.label = name;
    folder.type = ShaderDefinitionType::Folder;
    return folder;
}

KvShaderDefinition& TestCatalog::addEmptyShader(KvShaderDefinition& parent, const QString& name)
{
    KvShaderDefinition& shader = *parent.addChild(parent.copyDetached(parent.getFolderPath() + '/' + name + ".kvs"));
    shader.label = name;
    shader.type = ShaderDefinitionType::None;
    return shader;
}

KvShaderDefinition& TestCatalog::addShader(KvShaderDefinition& parent, const QString& name, LightType lightType)
{
    KvShaderDefinition& shader = addEmptyShader(parent, name);
    // Both types are in place before the default network is made.
    shader.type = parent.categoryType;
    shader.lightType = lightType;
    shader.createDefaultNetwork();
    return shader;
}

KvShaderDefinition& TestCatalog::addShader(ShaderDefinitionType type, const QString& name, LightType lightType)
{
    return addShader(root(type), name, lightType);
}
