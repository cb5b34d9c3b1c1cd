#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <cstdint>

// Random numbers are functions of the pixel and the path, so the picture does not depend on who renders which tile.

namespace preview {

/// A new seed that depends on every bit of two others.
constexpr std::uint32_t mixSeed(std::uint32_t seed, std::uint32_t salt)
{
    std::uint64_t bits = (std::uint64_t(seed) << 32 | salt) + 1;
    for (int round = 0; round < 2; ++round) {
        bits *= 0x9E3779B97F4A7C15ULL;
        bits ^= bits >> 32;
    }
    return std::uint32_t(bits);
}

/// A point of the unit square.
inline glm::vec2 randomPoint(std::uint32_t seed)
{
    return glm::vec2(seed & 0xFFFFU, seed >> 16) / 65536.0F;
}

/// Point `index` of `count` that are spread evenly over the unit square, each in a row and a column of its own.
inline glm::vec2 spreadPoint(int index, int count)
{
    float mirrored = 0.5F / float(count);
    float digit = 0.5F;
    for (int bits = index; bits != 0; bits /= 2) {
        mirrored += digit * float(bits % 2);
        digit /= 2;
    }
    return {(float(index) + 0.5F) / float(count), glm::fract(mirrored)};
}

/// The same for a `count` that is a power of two, in a pattern of which every second, fourth, eighth point and so on
/// are spread evenly too.
inline glm::vec2 latticePoint(int index, int count)
{
    constexpr int stride = 19;
    return (glm::vec2(index * stride % count, index) + 0.5F) / float(count);
}

} // namespace preview
