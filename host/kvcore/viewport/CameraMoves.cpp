/*
 * Moves a camera relative to its target. Each move reads the current target and offset afresh,
 * changes one or both, and hands the result back through `lookAt`, so no state is kept between
 * calls.
 */
#include "kvcore/viewport/CameraMoves.h"

#include "kvcore/scene/KvCamera.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float orbitPerView = glm::radians(180.0F);
// At 90 degrees the offset has no horizontal part left from which the next drag could read the
// azimuth.
constexpr float steepestElevation = glm::radians(89.0F);
constexpr float dollyPerStep = 0.88F;
constexpr float nearestDistance = 0.5F;
constexpr float farthestDistance = 200.0F;

/// From the camera's target to the camera.
glm::vec3 offsetOf(const KvCamera& camera)
{
    return glm::vec3(camera.getLens().toWorld[3]) - camera.getTarget();
}

} // namespace

void orbitCamera(KvCamera& camera, QPointF drag)
{
    const glm::vec3 target = camera.getTarget();
    const glm::vec3 offset = offsetOf(camera);
    const float azimuth = std::atan2(offset.x, offset.z) - orbitPerView * static_cast<float>(drag.x());
    const float elevation =
        std::clamp(std::atan2(offset.y, std::hypot(offset.x, offset.z)) + orbitPerView * static_cast<float>(drag.y()),
                   -steepestElevation, steepestElevation);
    const glm::vec3 direction(std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
                              std::cos(elevation) * std::cos(azimuth));
    camera.lookAt(target + glm::length(offset) * direction, target);
}

void panCamera(KvCamera& camera, QPointF drag)
{
    const KvLens lens = camera.getLens();
    const glm::vec3 offset = offsetOf(camera);
    // The extent in view at the target's distance: at distance 10 and 90 degrees it is 20, so a
    // drag of 0.1 shifts by 2.
    const float viewExtent = 2 * glm::length(offset) * std::tan(glm::radians(lens.fieldOfView) / 2);
    // The zero `w` keeps the camera's position out of the shift. X is negated because the camera
    // moves against the drag; Y already points the other way.
    const glm::vec3 shift(lens.toWorld * glm::vec4(-drag.x(), drag.y(), 0, 0));
    const glm::vec3 target = camera.getTarget() + viewExtent * shift;
    camera.lookAt(target + offset, target);
}

void dollyCamera(KvCamera& camera, double steps)
{
    const glm::vec3 target = camera.getTarget();
    const glm::vec3 offset = offsetOf(camera);
    // Steps multiply: from 10, one step leads to 8.8 and one step back to about 11.4.
    const float distance = std::clamp(glm::length(offset) * std::pow(dollyPerStep, static_cast<float>(steps)),
                                      nearestDistance, farthestDistance);
    camera.lookAt(target + distance * glm::normalize(offset), target);
}
