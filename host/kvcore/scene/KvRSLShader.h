#pragma once

#include "kvcore/KvBase.h"
#include "kvcore/render/KvShaderValue.h"

#include <QPointer>

#include <vector>

class KvNumericProperty;
class KvProperty;
class KvShaderOwner;

/// The use of a compiled shader on a material, a light or a camera.
///
/// Its definition file is the script that makes the owner's properties and links them to the shader's parameters; it
/// runs as soon as the shader has both that file and an owner. Its render-time file is the script that sets further
/// tokens and attributes before each render. Both see this object as `Shader`.
class KvRSLShader : public KvBase {
    Q_OBJECT

public:
    enum ShaderType {
        Surface,
        Displacement,
        Light,
        LightArea,
        VolumeAtmosphere,
        VolumeInterior,
        VolumeExterior,
        Imager
    };
    Q_ENUM(ShaderType)

    explicit KvRSLShader(ShaderType type = Surface, const QString& shaderFile = {});

    Q_INVOKABLE KvShaderOwner* getOwner() const;

    Q_INVOKABLE KvRSLShader::ShaderType getShaderType() const { return m_type; }
    Q_INVOKABLE void setShaderType(KvRSLShader::ShaderType type);

    /// The compiled shader, without extension: a path below the generated-shaders folder, or a host shader's name.
    Q_INVOKABLE QString getShaderFile() const { return m_shaderFile; }
    Q_INVOKABLE void setShaderFile(const QString& file);

    Q_INVOKABLE QString getDefinitionFile() const { return m_definitionFile; }
    Q_INVOKABLE void setDefinitionFile(const QString& file);

    Q_INVOKABLE QString getRenderTimeFile() const { return m_renderTimeFile; }
    Q_INVOKABLE void setRenderTimeFile(const QString& file) { m_renderTimeFile = file; }

    Q_INVOKABLE bool isActiveInBeautyPass() const { return m_inBeautyPass; }
    Q_INVOKABLE void setActiveInBeautyPass(bool active) { m_inBeautyPass = active; }
    Q_INVOKABLE bool isActiveInBakePass() const { return m_inBakePass; }
    Q_INVOKABLE void setActiveInBakePass(bool active) { m_inBakePass = active; }
    Q_INVOKABLE bool isActiveInShadowPass() const { return m_inShadowPass; }
    Q_INVOKABLE void setActiveInShadowPass(bool active) { m_inShadowPass = active; }
    Q_INVOKABLE bool isOnlyInShadowPass() const { return m_onlyInShadowPass; }
    Q_INVOKABLE void setOnlyInShadowPass(bool only) { m_onlyInShadowPass = only; }

    // These add a property to the owner and pass its value, its map's file, or both, to the named parameters.
    Q_INVOKABLE void addShaderProperty(KvProperty* property, const QString& parameter);
    Q_INVOKABLE void addMapProperty(KvNumericProperty* property, const QString& mapParameter);
    Q_INVOKABLE void addMappableProperty(KvNumericProperty* property, const QString& parameter,
                                         const QString& mapParameter);

    // A token is the value of a parameter, and holds over a linked property. Colours, points, vectors and normals are
    // given as three numbers, one number for all three, a `Color` or an object with x, y and z; a matrix as sixteen
    // numbers row by row, or one for the diagonal. What is set while the render-time file runs lasts for that render.
    Q_INVOKABLE void setIntegerToken(const QString& name, int value);
    Q_INVOKABLE void setFloatToken(const QString& name, double value);
    Q_INVOKABLE void setStringToken(const QString& name, const QString& value);
    Q_INVOKABLE void setColorToken(const QString& name, const QVariant& value);
    Q_INVOKABLE void setPointToken(const QString& name, const QVariant& value);
    Q_INVOKABLE void setVectorToken(const QString& name, const QVariant& value);
    Q_INVOKABLE void setNormalToken(const QString& name, const QVariant& value);
    Q_INVOKABLE void setMatrixToken(const QString& name, const QVariant& value);

    // An attribute is a setting of the renderer for the owner. Its name may begin with its type: "string node".
    Q_INVOKABLE void setIntegerAttrib(const QString& group, const QString& name, int value);
    Q_INVOKABLE void setFloatAttrib(const QString& group, const QString& name, double value);
    Q_INVOKABLE void setStringAttrib(const QString& group, const QString& name, const QString& value);
    Q_INVOKABLE void setColorAttrib(const QString& group, const QString& name, const QVariant& value);
    Q_INVOKABLE void setPointAttrib(const QString& group, const QString& name, const QVariant& value);
    Q_INVOKABLE void setVectorAttrib(const QString& group, const QString& name, const QVariant& value);
    Q_INVOKABLE void setNormalAttrib(const QString& group, const QString& name, const QVariant& value);
    Q_INVOKABLE void setMatrixAttrib(const QString& group, const QString& name, const QVariant& value);

    struct Inputs {
        KvShaderValues tokens;
        KvShaderValues attributes;
    };

    /// Runs the render-time file and gives what the renderer is to receive.
    Inputs evaluate();

signals:
    /// The shader is now another one: its type or its file changed.
    void changed();

private:
    friend class KvShaderOwner;

    struct Link {
        QPointer<KvProperty> property;
        QString parameter;
        QString mapParameter;
    };

    void link(KvProperty* property, const QString& parameter, const QString& mapParameter);
    void runDefinitionFile();
    KvShaderValues linkedValues() const;
    void setToken(const QString& name, std::optional<KvShaderValue> value);
    void setAttribute(const QString& group, const QString& name, std::optional<KvShaderValue> value);

    ShaderType m_type;
    QString m_shaderFile;
    QString m_definitionFile;
    QString m_renderTimeFile;
    std::vector<Link> m_links;
    /// The owner's properties that the definition file made or asked for.
    QList<QPointer<KvProperty>> m_claimedProperties;
    Inputs m_inputs;
    bool m_inBeautyPass = true;
    bool m_inBakePass = true;
    bool m_inShadowPass = true;
    bool m_onlyInShadowPass = false;
};
