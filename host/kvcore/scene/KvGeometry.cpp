/*
 * Finds where rays meet the analytic shapes, and makes the rays that pass through the points of a
 * picture. Each shape is taken as the overlap of slabs and balls, and each of these yields the
 * span of t that the ray spends inside it. `intersectShape` picks the hit from the combined span.
 */
#include "kvcore/scene/KvGeometry.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

/// The values of t for which a ray is inside a convex region.
struct Span {
    float enter = -infinity;
    float leave = infinity;

    // Regions that the ray never shares give enter > leave, which counts as empty: {1, 3} & {4, 6}
    // is {4, 3}.
    Span operator&(const Span& other) const { return {std::max(enter, other.enter), std::min(leave, other.leave)}; }
};

constexpr Span nowhere{infinity, -infinity};

Span insideSlab(float origin, float direction, float halfWidth = 1)
{
    // A parallel ray is inside for every t or for none. Dividing would give 0 / 0, a NaN, for an
    // origin right on a face.
    if (direction == 0)
        return std::abs(origin) <= halfWidth ? Span{} : nowhere;
    const float first = (-halfWidth - origin) / direction;
    const float second = (halfWidth - origin) / direction;
    return {std::min(first, second), std::max(first, second)};
}

/// The unit sphere or, in two dimensions, the unit circle.
template <class Vector>
Span insideBall(const Vector& origin, const Vector& direction)
{
    const float speedSquared = glm::dot(direction, direction);
    // A cylinder seen along its axis gets here, as its ray has no motion in X and Z.
    if (speedSquared == 0)
        return glm::dot(origin, origin) <= 1 ? Span{} : nowhere;
    // Measured from the point nearest to the centre, which keeps its precision for distant origins.
    const float middle = -glm::dot(origin, direction) / speedSquared;
    const Vector nearest = origin + middle * direction;
    const float halfChordSquared = 1 - glm::dot(nearest, nearest);
    if (halfChordSquared < 0)
        return nowhere;
    // For origin (0, 0, 5) and direction (0, 0, -2), middle is 10 / 4 = 2.5 and half is sqrt(1 /
    // 4) = 0.5, so the span is 2 to 3.
    const float half = std::sqrt(halfChordSquared / speedSquared);
    return {middle - half, middle + half};
}

Span insideShape(KvShapeKind kind, const KvRay& ray)
{
    const auto& [o, d] = ray;
    switch (kind) {
    case KvShapeKind::Sphere:
        return insideBall(o, d);
    case KvShapeKind::Plane:
        // The square is a slab of no thickness, entered and left at the same t. A ray that runs
        // within its plane counts as a miss.
        return insideSlab(o.x, d.x) & insideSlab(o.z, d.z) & (d.y == 0 ? nowhere : insideSlab(o.y, d.y, 0));
    case KvShapeKind::Box:
        return insideSlab(o.x, d.x) & insideSlab(o.y, d.y) & insideSlab(o.z, d.z);
    case KvShapeKind::Cylinder:
        return insideBall(glm::vec2(o.x, o.z), glm::vec2(d.x, d.z)) & insideSlab(o.y, d.y);
    }
    return nowhere;
}

} // namespace

std::optional<float> intersectShape(KvShapeKind kind, const KvRay& ray, float tMin)
{
    const Span span = insideShape(kind, ray);
    // Written as a negation so that a NaN, which fails each comparison, ends as a miss.
    if (!(span.enter <= span.leave && span.leave > tMin && span.leave < infinity))
        return std::nullopt;
    // A ray that starts inside the shape hits the far side.
    return span.enter > tMin ? span.enter : span.leave;
}

bool isInvertible(const glm::mat4& transform)
{
    // Zero, subnormal, infinite and NaN determinants all fail this test.
    return std::isnormal(glm::determinant(transform));
}

KvRay KvLens::rayThrough(glm::vec2 point, QSize picture) const
{
    const glm::vec2 half = glm::vec2(picture.width(), picture.height()) / 2.0F;
    // At 90 degrees and 200 x 100 pixels, the point (200, 50) gives (100, 0) * 1 / 50 = (2, 0).
    // Picture Y runs down, hence the minus below, and the w of 0 keeps the camera's position out
    // of the direction.
    const glm::vec2 offset = (point - half) * std::tan(glm::radians(fieldOfView) / 2) / std::min(half.x, half.y);
    return {glm::vec3(toWorld[3]), glm::normalize(glm::vec3(toWorld * glm::vec4(offset.x, -offset.y, -1, 0)))};
}
