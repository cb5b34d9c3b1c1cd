#pragma once

#include "kvcore/scene/KvElement.h"
#include "kvcore/scene/KvRSLShader.h"

/// An element that can carry shaders: a material, a light or a camera.
class KvShaderOwner : public KvElement {
    Q_OBJECT

public:
    const QList<KvRSLShader*>& getShaders() const { return m_shaders; }
    Q_INVOKABLE int getNumShaders() const { return m_shaders.size(); }
    Q_INVOKABLE KvRSLShader* getShader(int index) const { return m_shaders.value(index); }

    /// Takes a shader over. False for null and for a shader that has an owner.
    Q_INVOKABLE bool addShader(KvRSLShader* shader);

    /// Hands a shader to the collector, with the properties that it brought and no other shader needs.
    Q_INVOKABLE void removeShader(KvRSLShader* shader);

    /// The script that made the shaders, as it was given.
    Q_INVOKABLE QString getDefinitionFile() const { return m_definitionFile; }

    /// Replaces the shaders by those that a script adds; it sees this object as `Material`, `Light` or `Camera`. The
    /// path is resolved by `KvApp::getAbsoluteScriptPath`. False when the script is missing or fails.
    Q_INVOKABLE bool setDefinitionFile(const QString& file);

protected:
    KvShaderOwner() = default;

    /// The global under which a definition script sees this object.
    virtual QString getScriptName() const = 0;

    /// Adds one of the shaders that come with the renderer.
    KvRSLShader* addHostShader(KvRSLShader::ShaderType type, const QString& name);

private:
    friend class KvRSLShader;

    void removeUnclaimedProperties();

    QString m_definitionFile;
    QList<KvRSLShader*> m_shaders;
    /// The properties that shaders brought, as opposed to the element's own.
    QList<QPointer<KvProperty>> m_shaderProperties;
};
