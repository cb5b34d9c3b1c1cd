#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

/// Arithmetic that shaders may feed with anything, zero lengths and non-numbers included.
namespace rsl {

inline constexpr float pi = glm::pi<float>();

/// The zero vector stays zero.
inline glm::vec3 unit(glm::vec3 vector)
{
    const float squared = glm::dot(vector, vector);
    return vector * (squared > 0 ? 1 / std::sqrt(squared) : 0);
}

/// Unlike std::clamp, this takes bounds in any order, and gives `low` for what is no number.
inline float bounded(float value, float low, float high)
{
    return value > low ? (value < high ? value : high) : low;
}

inline float finiteOrZero(float value)
{
    return std::isfinite(value) ? value : 0;
}

inline glm::vec3 finiteOrZero(glm::vec3 value)
{
    return {finiteOrZero(value.x), finiteOrZero(value.y), finiteOrZero(value.z)};
}

inline float quotientOrZero(float numerator, float denominator)
{
    return denominator != 0 ? numerator / denominator : 0;
}

} // namespace rsl
