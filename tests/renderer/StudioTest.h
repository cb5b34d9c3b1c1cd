#pragma once

#include "support/Files.h"
#include "support/Printers.h"
#include "support/TestStudio.h"

#include <glm/glm.hpp>

/// The base of the tests that look at rendered pictures.
class StudioTest : public testing::Test, public TestStudio {
protected:
    static constexpr auto matte = "surface matte() { Ci = Cs * diffuse(faceforward(normalize(N), I)); }";

    /// A material whose shader is the given statements.
    KvMaterial* shading(const QString& body) { return material("surface test() { " + body + " }"); }

    KvNode* addSphere(KvMaterial* material) { return addShape(KvShapeKind::Sphere, {}, glm::vec3(1), material); }

    /// A square that faces the camera.
    KvNode* addWall(float z, float halfSize, KvMaterial* material)
    {
        KvNode* wall = addShape(KvShapeKind::Plane, {0, 0, z}, glm::vec3(halfSize), material);
        wall->setRotation({90, 0, 0});
        return wall;
    }

    /// Renders, and gives the colour of the middle pixel.
    glm::vec3 renderMiddle()
    {
        const QImage picture = render();
        return pixelColor(picture, picture.rect().center());
    }

    /// The ray through the middle of a pixel.
    KvRay rayThrough(QPoint pixel) const
    {
        return kvScene->getCurrentCamera()->getLens().rayThrough(glm::vec2(pixel.x(), pixel.y()) + 0.5F, size);
    }

    /// Renders, and expects of each pixel what a function says of its ray; where that says nothing, anything goes.
    void expectPicture(const std::function<std::optional<glm::vec3>(const KvRay&)>& expected, float tolerance = 0.01F)
    {
        const QImage picture = render();
        int checked = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (const auto color = expected(rayThrough({x, y}))) {
                    ASSERT_THAT(pixelColor(picture, {x, y}), isNear(glm::clamp(*color, 0.0F, 1.0F), tolerance))
                        << "at " << x << ", " << y;
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 100);
        EXPECT_EQ(log, QStringList());
    }
};

/// Where a ray meets the unit sphere around the origin, unless it misses or only grazes it.
inline std::optional<glm::vec3> onUnitSphere(const KvRay& ray)
{
    const float middle = -glm::dot(ray.origin, ray.direction);
    const glm::vec3 nearest = ray.origin + middle * ray.direction;
    const float inside = 1 - glm::dot(nearest, nearest);
    return inside > 0.02F ? std::optional(nearest - std::sqrt(inside) * ray.direction) : std::nullopt;
}

/// Where a ray meets the plane of a wall.
inline glm::vec3 onWall(const KvRay& ray, float z = 0)
{
    return ray.origin + ray.direction * (z - ray.origin.z) / ray.direction.z;
}
