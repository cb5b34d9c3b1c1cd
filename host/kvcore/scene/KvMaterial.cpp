/*
 * Implements materials: their selection and highlight, the colour a surface keeps when its
 * material is replaced, and the properties of the plain and the scripted kind. Selection and
 * highlight are flags on the material, but their changes are announced by the scene, so these
 * calls need one to exist.
 */
#include "kvcore/scene/KvMaterial.h"

#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/scene/KvScene.h"

namespace {

constexpr QColor stockColor(180, 180, 180);

} // namespace

KvMaterial::KvMaterial()
    : m_diffuse(createColor("Diffuse Color", "Diffuse", stockColor)),
      m_opacity(createStrength("Opacity Strength", "Opacity", 1))
{
}

int KvMaterial::getNumMaterials()
{
    return kvScene->getMaterialList().size();
}

KvMaterial* KvMaterial::getMaterial(int index)
{
    // An index out of range gives null.
    return kvScene->getMaterialList().value(index);
}

void KvMaterial::select(bool selected)
{
    if (std::exchange(m_selected, selected) != selected)
        emit kvScene->selectionChanged();
}

void KvMaterial::copyFrom(KvElement* source)
{
    if (const auto* material = qobject_cast<const KvMaterial*>(source)) {
        const bool plain = qobject_cast<const KvDefaultMaterial*>(material) != nullptr;
        // A plain material hands on its default colour, any other the colour it was handed itself.
        // The colour thus survives a chain of replacements, from plain to one shader material and
        // on to the next.
        m_ownColor = plain ? material->m_diffuse->getDefaultColorValue() : material->m_ownColor;
        // Only a diffuse colour that still equals the stock grey gives way; one that a shader
        // brought stays.
        if (m_diffuse->getColorValue() == stockColor) {
            m_diffuse->setDefaultColorValue(m_ownColor);
            m_diffuse->setColorValue(m_ownColor);
        }
    }
    KvShaderOwner::copyFrom(source);
}

void KvMaterial::setHighlighted(bool highlighted)
{
    if (std::exchange(m_highlighted, highlighted) != highlighted)
        emit kvScene->highlightChanged();
}

KvDefaultMaterial::KvDefaultMaterial()
{
    setMaterialName("Default");
    KvRSLShader* plastic = addHostShader(KvRSLShader::Surface, KvHostShader::plastic);
    // Diffuse and opacity pass only their maps here, as their values reach the surface as Cs and
    // Os. The specular settings below pass a value and a map, each under its own name.
    plastic->addMapProperty(getDiffuseProperty(), "DiffuseColorMap");
    plastic->addMapProperty(getOpacityProperty(), "OpacityValueMap");
    plastic->addMappableProperty(createColor("Specular Color", "Specular", Qt::white), "SpecularColor",
                                 "SpecularColorMap");
    plastic->addMappableProperty(createStrength("Specular Strength", "Specular", 1), "SpecularStrength",
                                 "SpecularValueMap");
    plastic->addMappableProperty(createStrength("Glossiness", "Specular", 0.98), "GlossinessStrength",
                                 "GlossinessValueMap");
}

KvShaderMaterial::KvShaderMaterial(const QString& definitionFile)
    : m_priority(createProperty<KvEnumProperty>("Render Priority", "Rendering")),
      m_propagatePriority(createProperty<KvBoolProperty>("Propagate Priority", "Rendering"))
{
    // The order has to agree with `KvRenderMgr::RenderPriority`, whose numbers are stored as the
    // value.
    for (const char* item : {"Lowest", "Low", "Normal", "High", "Highest"})
        m_priority->addItem(item);
    m_priority->setDefaultValue(KvRenderMgr::RENDER_PRIORITY_NORMAL);
    m_propagatePriority->setDefaultValue(0);
    // Comes last, when both properties exist and have their defaults.
    setDefinitionFile(definitionFile);
}

int KvShaderMaterial::getRenderPriority() const
{
    return static_cast<int>(m_priority->getValue());
}

void KvShaderMaterial::setRenderPriority(int priority)
{
    m_priority->setValue(priority);
}
