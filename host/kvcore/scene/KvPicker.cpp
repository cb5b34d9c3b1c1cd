/*
 * Inverts the world transform of each invertible shape once in the constructor, so that a pick
 * only has to carry one ray into each shape's own space and keep the nearest hit.
 */
#include "kvcore/scene/KvPicker.h"

#include "kvcore/scene/KvScene.h"

#include <glm/matrix.hpp>

KvPicker::KvPicker(const KvCamera& camera, QSize picture) : m_lens(camera.getLens()), m_picture(picture)
{
    for (KvNode* node : kvScene->getNodeList()) {
        for (const KvShape* shape : node->getShapes()) {
            const glm::mat4 toWorld = node->getWorldTransform() * shape->getTransform();
            if (isInvertible(toWorld))
                m_surfaces.push_back({shape->getKind(), glm::inverse(toWorld), {node, shape->getMaterial()}});
        }
    }
}

KvPicker::Hit KvPicker::pick(QPoint pixel) const
{
    const KvRay ray = m_lens.rayThrough(glm::vec2(pixel.x(), pixel.y()) + 0.5F, m_picture);
    Hit nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& [kind, fromWorld, hit] : m_surfaces) {
        // The direction is not normalised here, so that distances from different shapes can be
        // compared: with a shape scaled by 2, a direction of length 1 becomes 0.5, and a surface 3
        // local units away lies at 3 / 0.5 = 6.
        const KvRay local{fromWorld * glm::vec4(ray.origin, 1), fromWorld * glm::vec4(ray.direction, 0)};
        if (const std::optional<float> distance = intersectShape(kind, local);
            distance && *distance < nearestDistance) {
            nearest = hit;
            nearestDistance = *distance;
        }
    }
    return nearest;
}
