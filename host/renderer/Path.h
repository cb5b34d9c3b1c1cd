#pragma once

#include "rsl/Batch.h"

#include <glm/geometric.hpp>

#include <limits>
#include <optional>

namespace preview {

struct Object;

enum class RayType { Camera, Specular, Diffuse, Transmission };

/// What all the rays that are traced together have in common.
struct Generation {
    RayType type = RayType::Camera;
    /// The number of surfaces between the camera and the rays' origins.
    int depth = 0;
};

/// The volume that a ray runs through. Without a shader that is the atmosphere of whatever the ray hits.
struct Medium {
    const rsl::Shader* shader = nullptr;
    rsl::Role role = rsl::Role::Atmosphere;

    bool operator==(const Medium&) const = default;
};

/// One of the samples of a pixel.
struct PixelSample {
    std::uint32_t pixelSeed;
    std::uint16_t index;
    std::uint16_t count;
};

struct Ray {
    glm::vec3 origin{};
    glm::vec3 direction{}; ///< of length 1
    float minDistance = 0;
    float maxDistance = std::numeric_limits<float>::infinity();
    /// A ray stands for a narrow cone, which has this width at the origin and widens like one from the camera.
    float width = 0;
    std::uint32_t seed = 0;
    /// Of a camera ray. Its pixel's samples share the points of an area light out among them.
    std::optional<PixelSample> pixelSample;
    Medium medium;
    /// A shader's bias is there to keep a surface from shadowing itself, so it holds for the sender only. A value
    /// that was chosen for a larger scene then does not lift the shadows of other objects.
    const Object* sender = nullptr;
    float bias = 0;

    float minDistanceTo(const Object& object) const { return &object == sender ? minDistance + bias : minDistance; }
    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

/// How far from a point a hit may still be the surface on which the point lies. Rounding errors grow with the
/// coordinates.
inline float marginAt(const glm::vec3& point)
{
    return 2e-4F * glm::length(point);
}

/// Where a ray meets an object.
struct Contact {
    Ray ray;
    /// Which of the traced rays this one is, or carries on.
    int index = 0;
    const Object* object = nullptr;
    float distance = 0;

    // Found by shading.
    glm::vec3 position{};
    glm::vec3 normal{};
    float width = 0;
    glm::vec3 color{};
    glm::vec3 opacity{};

    /// The volume on that side of the surface to which a direction leads.
    Medium mediumTowards(const glm::vec3& direction) const;
};

} // namespace preview
