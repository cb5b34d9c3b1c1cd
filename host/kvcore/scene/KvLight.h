#pragma once

#include "kvcore/scene/KvNode.h"

/// A light. It shines along its own -Z; a new one stands above the scene and points at its middle. An object of this
/// very class has the settings of a light but gives none.
class KvLight : public KvNode {
    Q_OBJECT

public:
    enum ShadowType { None, ShadowMap, Raytraced };
    Q_ENUM(ShadowType)

    KvLight();

    Q_INVOKABLE KvFloatProperty* getIntensityControl() const { return m_intensity; }
    Q_INVOKABLE KvColorProperty* getColorControl() const { return m_color; }

    /// Shadows are ray traced unless that is changed.
    Q_INVOKABLE KvLight::ShadowType getShadowType() const;
    Q_INVOKABLE void setShadowType(KvLight::ShadowType type) { m_shadowType->setValue(type); }

    /// The baked shadow data of the light; "|" separates several files. The host itself bakes none.
    Q_INVOKABLE QString getShadowMapPath() const { return m_shadowMapPath; }
    Q_INVOKABLE void setShadowMapPath(const QString& path) { m_shadowMapPath = path; }

protected:
    QString getScriptName() const override { return QStringLiteral("Light"); }

private:
    KvFloatProperty* m_intensity;
    KvColorProperty* m_color;
    KvEnumProperty* m_shadowType;
    QString m_shadowMapPath;
};

class KvDistantLight : public KvLight {
    Q_OBJECT

public:
    KvDistantLight();
};

class KvPointLight : public KvLight {
    Q_OBJECT

public:
    KvPointLight();
};

class KvSpotLight : public KvLight {
    Q_OBJECT

public:
    KvSpotLight();
};

/// A light whose shaders a definition script adds.
class KvShaderLight : public KvLight {
    Q_OBJECT

public:
    enum LightType { NullLight, DistantLight, PointLight, SpotLight };
    Q_ENUM(LightType)

    explicit KvShaderLight(const QString& definitionFile = {});

    /// The kind of light, such as the name of its shader.
    Q_INVOKABLE QString getLightName() const { return m_lightName; }
    Q_INVOKABLE void setLightName(const QString& name) { m_lightName = name; }

    Q_INVOKABLE KvShaderLight::LightType getLightType() const { return m_lightType; }
    Q_INVOKABLE void setLightType(KvShaderLight::LightType type) { m_lightType = type; }

    /// Whether "shader" space is the light's own, as it is by default, or the world's.
    Q_INVOKABLE bool usesLocalShaderSpace() const { return m_localShaderSpace; }
    Q_INVOKABLE void setUseLocalShaderSpace(bool local) { m_localShaderSpace = local; }

private:
    QString m_lightName;
    LightType m_lightType = NullLight;
    bool m_localShaderSpace = true;
};
