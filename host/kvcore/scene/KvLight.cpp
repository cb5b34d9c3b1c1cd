/*
 * Sets up the properties that all lights share, after which the distant, point and spot lights
 * each add a host shader of their own and the shader light names a definition file instead.
 */
#include "kvcore/scene/KvLight.h"

#include "kvcore/render/KvSceneSnapshot.h"

KvLight::KvLight()
    : m_intensity(createStrength("Intensity", "Light", 1, 2)), m_color(createColor("Color", "Light", Qt::white)),
      m_shadowType(createProperty<KvEnumProperty>("Shadow Type", "Shadow"))
{
    // `createStrength` and `createColor` have just switched these on; a light does without them.
    m_intensity->setIsClamped(false);
    m_intensity->setIsMappable(false);
    m_color->setIsMappable(false);
    // The order must follow `ShadowType`, whose numbers are the values of this property.
    for (const char* item : {"None", "Shadow Map", "Raytraced"})
        m_shadowType->addItem(item);
    m_shadowType->setDefaultValue(Raytraced);
    KvNode::lookAt({-3, 6, 4}, {0, 0, 0});
}

KvLight::ShadowType KvLight::getShadowType() const
{
    // Limited before the cast, so that a value such as 7 reads as Raytraced rather than as no
    // enumerator at all.
    return static_cast<ShadowType>(std::clamp<double>(m_shadowType->getValue(), None, Raytraced));
}

KvDistantLight::KvDistantLight()
{
    addHostShader(KvRSLShader::Light, KvHostShader::distantLight);
}

KvPointLight::KvPointLight()
{
    addHostShader(KvRSLShader::Light, KvHostShader::pointLight);
}

KvSpotLight::KvSpotLight()
{
    addHostShader(KvRSLShader::Light, KvHostShader::spotLight)
        ->addShaderProperty(createFloat("Spread Angle", "Light", 60, 0, 180), "spreadangle");
}

KvShaderLight::KvShaderLight(const QString& definitionFile)
{
    setDefinitionFile(definitionFile);
}
