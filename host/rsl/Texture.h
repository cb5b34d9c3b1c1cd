#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace rsl {

/// An image as shaders see it. Samples are red, green, blue and alpha; a grey image repeats its value in the first
/// three.
class Texture {
public:
    virtual ~Texture() = default;

    virtual glm::ivec2 resolution() const = 0;
    virtual int channels() const = 0;
    virtual bool isEnvironment() const = 0;

    /// The average over an area of the size `width` around `st`; the image spans 0 to 1. The numbers are finite.
    virtual glm::vec4 sample(glm::vec2 st, glm::vec2 width) const = 0;
    /// The image as an environment: the average over `angle` radians around a unit direction.
    virtual glm::vec4 sampleDirection(glm::vec3 direction, float angle) const = 0;
};

} // namespace rsl
