/*
 * Fills the one global scene with shapes, lights, cameras and shaders, and reads colours back from
 * rendered pictures. Shader sources are written to disk, compiled and then attached to an owner by
 * name. After a render, colorAt projects a world point into the picture with the current camera's
 * lens, so the camera must stay the same between the two.
 */
#include "support/TestStudio.h"

#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <glm/glm.hpp>

namespace {

// Lives for one render and holds its results once the renderer returns. Until finish is called the
// picture is a null QImage.
class PictureKeeper : public KvRenderHandler {
public:
    explicit PictureKeeper(QSize size) : m_size(size) {}

    QSize getSize() const override { return m_size; }
    KvTime getTime() const override { return kvScene->getTime(); }

    void takeWarnings(const QStringList& told) override { warnings = told; }

    bool finish(const QImage& rendered) override
    {
        picture = rendered;
        return true;
    }

    QImage picture;
    QStringList warnings;

private:
    QSize m_size;
};

MATCHER_P2(IsWithin, expected, tolerance,
           "is within " + testing::PrintToString(tolerance) + " of " + testing::PrintToString(expected))
{
    return glm::all(glm::lessThanEqual(glm::abs(arg - expected), glm::vec3(tolerance)));
}

} // namespace

TestStudio::TestStudio() : m_renderer(kvApp->getRenderMgr()->findRenderer("KvDelightRenderer"))
{
    kvScene->clear();
    kvScene->getViewCamera()->lookAt({0, 0, 10}, {0, 0, 0});
    // With this as the context, Qt drops the connection when the studio is destroyed.
    connect(kvApp, &KvApp::logged, this, [this](const QString& message) { log << message; });
}

void TestStudio::removeAll()
{
    for (KvNode* node : kvScene->getNodeList())
        kvScene->removeNode(node);
}

KvNode* TestStudio::addShape(KvShapeKind kind, glm::vec3 position, glm::vec3 scale, KvMaterial* material)
{
    auto node = std::make_unique<KvNode>(QString("Shape %1").arg(kvScene->getNumNodes() + 1));
    node->addShape(kind, material);
    node->setPosition(position);
    node->setScale(scale);
    return kvScene->addNode(std::move(node));
}

KvLight* TestStudio::addSun(glm::vec3 from)
{
    KvLight* sun = kvScene->addNode(std::make_unique<KvDistantLight>());
    sun->lookAt(from, {0, 0, 0});
    return sun;
}

KvRSLShader* TestStudio::addShader(KvShaderOwner& owner, KvRSLShader::ShaderType type, const QString& source)
{
    // The count keeps the files of one studio apart: studio1.sl, studio2.sl and so on. The shader
    // gets the same base name.
    const QString name = QString("studio%1").arg(++m_shaderCount);
    const QString path = kvApp->getGeneratedShadersPath() + '/' + name + ".sl";
    putFile(path, source.toUtf8() + '\n');
    QString errors;
    m_renderer->compileShader(path, errors);
    EXPECT_EQ(errors, "") << source;

    auto* shader = new KvRSLShader(type, name);
    owner.addShader(shader);
    return shader;
}

KvMaterial* TestStudio::material(const QString& source)
{
    auto* material = new KvShaderMaterial;
    material->getDiffuseProperty()->setColorValue(Qt::white);
    addShader(*material, KvRSLShader::Surface, source);
    return material;
}

KvLight* TestStudio::addLight(const QString& source)
{
    KvLight* light = kvScene->addNode(std::make_unique<KvShaderLight>());
    addShader(*light, KvRSLShader::Light, source);
    return light;
}

KvCamera* TestStudio::addCamera()
{
    KvCamera* camera = kvScene->addNode(std::make_unique<KvShaderCamera>());
    // Copied before the switch, while the current camera is still the old one, so the view carries
    // over.
    camera->copyFrom(kvScene->getCurrentCamera());
    kvScene->setCurrentCamera(camera);
    return camera;
}

QImage TestStudio::render()
{
    log.clear();
    PictureKeeper keeper(size);
    EXPECT_TRUE(m_renderer->render(keeper, *kvScene->getCurrentCamera(), options));
    warnings = keeper.warnings;
    return keeper.picture;
}

glm::vec3 TestStudio::colorAt(const QImage& picture, glm::vec3 point) const
{
    const KvLens lens = kvScene->getCurrentCamera()->getLens();
    const glm::vec3 seen = glm::inverse(lens.toWorld) * glm::vec4(point, 1);
    const glm::vec2 half = glm::vec2(picture.width(), picture.height()) / 2.0F;
    // The field of view spans the shorter side. At 65 by 65 pixels and 90 degrees the focal length
    // is 32.5, so a point 5 to the right and 10 ahead lands at 32.5 + 5 * 32.5 / 10 = 48.75, in
    // column 48. Image rows count downwards, hence the negated y. The point must lie ahead of the
    // camera, where seen.z is negative.
    const float focalLength = std::min(half.x, half.y) / std::tan(glm::radians(lens.fieldOfView) / 2);
    const glm::ivec2 pixel = half + glm::vec2(seen.x, -seen.y) * focalLength / -seen.z;
    return pixelColor(picture, {pixel.x, pixel.y});
}

glm::vec3 pixelColor(const QImage& picture, QPoint pixel)
{
    EXPECT_TRUE(picture.rect().contains(pixel));
    const QColor color = picture.pixelColor(pixel);
    return {color.redF(), color.greenF(), color.blueF()};
}

testing::Matcher<glm::vec3> isNear(glm::vec3 expected, float tolerance)
{
    return IsWithin(expected, tolerance);
}

testing::Matcher<glm::vec3> isGrey(float expected, float tolerance)
{
    return isNear(glm::vec3(expected), tolerance);
}

// GoogleTest finds this through the namespace of its argument, so it has to stay in glm.
void glm::PrintTo(const vec3& value, std::ostream* out)
{
    *out << '(' << value.x << ", " << value.y << ", " << value.z << ')';
}
