#pragma once

#include "kvcore/scene/KvGeometry.h"

#include <string_view>

namespace preview {

/// The camera and its picture. All is rendered in camera space, which is "current" space to shaders: the eye is at
/// the origin and looks along +z, with +x to the right and +y up.
class View {
public:
    View(const KvLens& lens, QSize size);

    QSize size() const { return m_size; }
    const glm::mat4& worldToCamera() const { return m_worldToCamera; }

    /// The unit direction through a point of the picture, whose top left corner is (0, 0).
    glm::vec3 directionThrough(glm::vec2 point) const;
    /// The width of a pixel at a distance of 1.
    float pixelAngle() const { return 1 / m_focalLength; }

    /// The depths that `depth` and the projected spaces map to 0 and 1. Nothing is cut off at them.
    glm::vec2 clipping() const { return m_clipping; }
    void setFarthestDepth(float depth);

    /// The matrix from "world", "camera", "screen", "NDC" or "raster" space to camera space.
    std::optional<glm::mat4> spaceToCamera(std::string_view name) const;

private:
    /// To camera space from a projected space in which the picture's top left and bottom right corners are as given.
    glm::mat4 unprojection(glm::vec2 topLeft, glm::vec2 bottomRight) const;

    QSize m_size;
    glm::vec2 m_extent;
    float m_focalLength; ///< in pixels
    glm::mat4 m_worldToCamera;
    glm::vec2 m_clipping{};
};

} // namespace preview
