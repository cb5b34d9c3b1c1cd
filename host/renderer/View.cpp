/*
 * Derives a world-to-camera matrix and a focal length in pixels from a lens, and from these the
 * ray directions and the projected spaces. The matrices of "raster", "NDC" and "screen" depend on
 * the clipping depths, so ask for them after `setFarthestDepth`.
 */
#include "renderer/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace preview {

// The field of view spans the shorter side: 640 by 480 at 90 degrees gives 240 / tan(45°) = 240
// pixels.
View::View(const KvLens& lens, QSize size)
    : m_size(size), m_extent(size.width(), size.height()),
      m_focalLength(0.5F * std::min(m_extent.x, m_extent.y) / std::tan(0.5F * glm::radians(lens.fieldOfView)))
{
    // A scaled camera sees the same as any other; distances stay those of the world.
    glm::mat4 toWorld = lens.toWorld;
    for (int axis = 0; axis < 3; ++axis)
        toWorld[axis] = glm::normalize(toWorld[axis]);
    // The lens looks along its -z; the flip makes that +z.
    m_worldToCamera = glm::inverse(glm::scale(toWorld, {1, 1, -1}));
    setFarthestDepth(0);
}

glm::vec3 View::directionThrough(glm::vec2 point) const
{
    // Rows count downwards but camera y points up, hence the minus below.
    const glm::vec2 offset = point - 0.5F * m_extent;
    return glm::normalize(glm::vec3(offset.x, -offset.y, m_focalLength));
}

void View::setFarthestDepth(float depth)
{
    // At least 1, so that the near plane stays above zero.
    const float farPlane = std::max(depth, 1.0F);
    m_clipping = {farPlane / 1000, farPlane};
}

std::optional<glm::mat4> View::spaceToCamera(std::string_view name) const
{
    if (name == "camera")
        return glm::mat4(1);
    if (name == "world")
        return m_worldToCamera;
    if (name == "raster")
        return unprojection({0, 0}, m_extent);
    if (name == "NDC")
        return unprojection({0, 0}, {1, 1});
    if (name == "screen") {
        // The shorter side reaches 1: 640 by 480 gives (4/3, 1).
        const glm::vec2 corner = m_extent / std::min(m_extent.x, m_extent.y);
        return unprojection({-corner.x, corner.y}, {corner.x, -corner.y});
    }
    return std::nullopt;
}

glm::mat4 View::unprojection(glm::vec2 topLeft, glm::vec2 bottomRight) const
{
    const glm::mat4 toUnitSquare = glm::perspectiveLH_ZO(2 * std::atan(0.5F * m_extent.y / m_focalLength),
                                                         m_extent.x / m_extent.y, m_clipping.x, m_clipping.y);
    const glm::vec2 half = 0.5F * (bottomRight - topLeft);
    // The projection has +1 at the top, so the negative y scale takes the top to `topLeft`.
    const glm::mat4 toCorners =
        glm::scale(glm::translate(glm::mat4(1), glm::vec3(topLeft + half, 0)), {half.x, -half.y, 1});
    return glm::inverse(toCorners * toUnitSquare);
}

} // namespace preview
