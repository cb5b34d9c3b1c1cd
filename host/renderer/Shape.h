#pragma once

#include "kvcore/scene/KvGeometry.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <vector>

namespace preview {

/// A place on a shape. Seen from outside, u runs to the right and v down, like the columns and rows of a picture.
struct SurfaceCoordinates {
    int face = 0;
    glm::vec2 uv{};
};

/// The surface around one place.
struct SurfacePoint {
    glm::vec3 position;
    /// Of length 1, pointing outwards.
    glm::vec3 normal;
    glm::vec3 dPdu;
    glm::vec3 dPdv;
};

/// An analytic shape, placed in camera space.
class Shape {
public:
    Shape(KvShapeKind kind, const glm::mat4& toCamera);

    const glm::mat4& toCamera() const { return m_toCamera; }

    /// No part of the shape has a greater z.
    float farthestDepth() const;

    /// The least distance above `minDistance` at which a ray, whose direction has the length 1, meets the shape.
    std::optional<float> intersect(const glm::vec3& origin, const glm::vec3& direction, float minDistance) const
    {
        // Most rays miss most shapes, and a bounding sphere tells so at a fraction of the cost.
        const glm::vec3 toCentre = glm::vec3(m_toCamera[3]) - origin;
        const glm::vec3 gap = toCentre - direction * std::max(glm::dot(toCentre, direction), 0.0F);
        if (glm::dot(gap, gap) > m_boundSquared)
            return std::nullopt;
        return intersectShape(m_kind, {toLocal(origin), m_fromCamera * direction}, minDistance);
    }

    /// Where on the shape a point of it lies.
    SurfaceCoordinates locate(const glm::vec3& position) const;

    /// A face carries on smoothly beyond its edges, so u and v may lie a little outside 0 to 1.
    SurfacePoint pointAt(const SurfaceCoordinates& coordinates) const;

    /// Maps the unit square onto the shape so that evenly spread points stay so.
    SurfaceCoordinates spreadOver(glm::vec2 point) const;

private:
    glm::vec3 toLocal(const glm::vec3& position) const { return m_fromCamera * (position - glm::vec3(m_toCamera[3])); }

    KvShapeKind m_kind;
    glm::mat4 m_toCamera;
    glm::mat3 m_fromCamera;
    /// The square of a radius around the origin of the shape that holds all of it.
    float m_boundSquared;
    /// Each face's share of the whole area.
    std::vector<float> m_faceShares;
};

} // namespace preview
