#pragma once

#include "kvcore/scene/KvNode.h"

/// A point of view. It looks along its own -Z at a target, about which viewports orbit.
class KvCamera : public KvNode {
    Q_OBJECT

public:
    /// A view camera belongs to a viewport: it is no part of the scene and takes no shaders.
    Q_INVOKABLE bool isViewCamera() const { return m_viewCamera; }

    KvLens getLens() const;
    void setFieldOfView(double degrees) { m_fieldOfView->setValue(degrees); }

    glm::vec3 getTarget() const;
    void lookAt(const glm::vec3& position, const glm::vec3& target) override;

    /// Also takes the view of a source that is a camera.
    void copyFrom(KvElement* source) override;

protected:
    explicit KvCamera(bool viewCamera);

    QString getScriptName() const override { return QStringLiteral("Camera"); }

private:
    KvFloatProperty* m_fieldOfView;
    KvFloatProperty* m_targetDistance;
    bool m_viewCamera;
};

/// A camera without shaders.
class KvBasicCamera : public KvCamera {
    Q_OBJECT

public:
    /// The side from which a new camera looks at the middle of the scene.
    enum Type { Front, Back, Left, Right, Top, Bottom, Perspective };

    explicit KvBasicCamera(Type type = Perspective, bool viewCamera = false);
};

/// A camera with imager and volume shaders.
class KvShaderCamera : public KvBasicCamera {
    Q_OBJECT

public:
    explicit KvShaderCamera(const QString& definitionFile = {});

    /// The kind of camera, such as the name of its shader.
    Q_INVOKABLE QString getCameraName() const { return m_cameraName; }
    Q_INVOKABLE void setCameraName(const QString& name) { m_cameraName = name; }

private:
    QString m_cameraName;
};
