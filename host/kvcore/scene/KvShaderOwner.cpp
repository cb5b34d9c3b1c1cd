/*
 * Attaches shaders to their owner, and removes the properties that their scripts made once no
 * attached shader claims them.
 */
#include "kvcore/scene/KvShaderOwner.h"

#include "kvcore/KvApp.h"
#include "kvcore/script/KvScript.h"

bool KvShaderOwner::addShader(KvRSLShader* shader)
{
    if (!shader || shader->parent())
        return false;
    shader->setParent(this);
    m_shaders.append(shader);
    connect(shader, &KvRSLShader::changed, this, &KvShaderOwner::notifyChanged);
    // The script's run finds the owner through the parent, so this has to follow `setParent`.
    shader->runDefinitionFile();
    notifyChanged();
    return true;
}

void KvShaderOwner::removeShader(KvRSLShader* shader)
{
    if (!m_shaders.removeOne(shader))
        return;
    shader->disconnect(this);
    shader->setParent(nullptr);
    shader->m_links.clear();
    shader->m_claimedProperties.clear();
    kvApp->getCollector().release(shader);
    // Has to come after the shader has left `m_shaders`. A property that another shader also
    // claims stays.
    removeUnclaimedProperties();
    notifyChanged();
}

// Removes the shaders and runs the file even when the name is unchanged. An empty name only
// removes them and counts as success.
bool KvShaderOwner::setDefinitionFile(const QString& file)
{
    while (!m_shaders.isEmpty())
        removeShader(m_shaders.last());
    m_definitionFile = file;
    return file.isEmpty() || KvScript::runFile(file, getScriptName(), this);
}

KvRSLShader* KvShaderOwner::addHostShader(KvRSLShader::ShaderType type, const QString& name)
{
    auto* shader = new KvRSLShader(type, name);
    addShader(shader);
    return shader;
}

void KvShaderOwner::removeUnclaimedProperties()
{
    // The list is emptied first, then refilled with the survivors in their old order.
    for (const QPointer<KvProperty>& property : std::exchange(m_shaderProperties, {})) {
        const auto claims = [&](const KvRSLShader* shader) { return shader->m_claimedProperties.contains(property); };
        if (std::ranges::any_of(m_shaders, claims))
            m_shaderProperties.append(property);
        else
            removeProperty(property);
    }
}
