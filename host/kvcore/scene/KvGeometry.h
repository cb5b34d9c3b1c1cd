#pragma once

#include <QSize>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

// World space is right-handed with Y up. Cameras look, and lights shine, along their own -Z.

/// The analytic shapes. Each is centred on the origin of its own space and reaches from -1 to 1.
enum class KvShapeKind {
    Sphere,
    Plane, ///< the square in X and Z, facing +Y
    Box,
    Cylinder ///< around Y, closed at both ends
};

struct KvRay {
    glm::vec3 origin;
    glm::vec3 direction;
};

/// The least t above `tMin` at which `origin + t * direction` lies on a shape. The ray is given in the shape's own
/// space, and its direction may have any length.
std::optional<float> intersectShape(KvShapeKind kind, const KvRay& ray, float tMin = 0);

/// False for a transform that squashes a shape flat, or is not finite. Such a shape is neither drawn nor picked.
bool isInvertible(const glm::mat4& transform);

/// Where a camera stands and how much it sees.
struct KvLens {
    glm::mat4 toWorld{1};
    /// The angle, in degrees, that the shorter side of the picture spans.
    float fieldOfView = 40;

    /// The world-space ray, of unit length, through a point of a picture whose top left corner is (0, 0).
    KvRay rayThrough(glm::vec2 point, QSize picture) const;
};
