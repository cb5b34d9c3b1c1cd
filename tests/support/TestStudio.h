#pragma once

#include "kvcore/render/KvRenderer.h"
#include "kvcore/scene/KvScene.h"

#include <gmock/gmock.h>

#include <glm/vec3.hpp>

/// Sets a scene up and renders it with the host's own renderer. The scene starts empty, before a black background,
/// seen from (0, 0, 10) towards the origin.
class TestStudio : public QObject {
public:
    TestStudio();

    KvRenderer& renderer() const { return *m_renderer; }

    /// Removes all nodes. Unlike clearing the scene, this leaves the camera as it is.
    void removeAll();

    /// Adds a node of one shape, which reaches from -1 to 1 before it is scaled. Without a material it gets the
    /// host's plain one.
    KvNode* addShape(KvShapeKind kind, glm::vec3 position = {}, glm::vec3 scale = glm::vec3(1),
                     KvMaterial* material = nullptr);

    /// Adds a white light of intensity 1 that shines from the given side and casts traced shadows.
    KvLight* addSun(glm::vec3 from);

    /// Compiles a source, which must be sound, and gives the shader to a material, a light or a camera.
    KvRSLShader* addShader(KvShaderOwner& owner, KvRSLShader::ShaderType type, const QString& source);

    /// A new white material with a surface shader of this source.
    KvMaterial* material(const QString& source);

    /// Adds a light with a light shader of this source.
    KvLight* addLight(const QString& source);

    /// Adds a camera that can take shaders, in the place of the current one.
    KvCamera* addCamera();

    /// Renders what the scene's current camera sees, as "Render Preview" does.
    QImage render();

    /// The colour that a picture has where it shows a point of the world.
    glm::vec3 colorAt(const QImage& picture, glm::vec3 point) const;

    /// An odd size puts a pixel in the very middle.
    QSize size{65, 65};
    /// A draft has one sample in the middle of each pixel.
    KvRenderOptions options{KvRenderOptions::Quality::Draft, Qt::black};
    /// What the application has logged since the last render began.
    QStringList log;
    /// What the renderer told the handler of the last render.
    QStringList warnings;

private:
    KvRenderer* m_renderer;
    int m_shaderCount = 0;
};

/// The red, green and blue of a pixel, from 0 to 1.
glm::vec3 pixelColor(const QImage& picture, QPoint pixel);

/// Matches a colour or vector of which no component is further from the expected one than the tolerance.
testing::Matcher<glm::vec3> isNear(glm::vec3 expected, float tolerance = 0.01F);
testing::Matcher<glm::vec3> isGrey(float expected, float tolerance = 0.01F);

namespace glm {
void PrintTo(const vec3& value, std::ostream* out);
}
