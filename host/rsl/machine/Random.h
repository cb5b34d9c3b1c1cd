#pragma once

#include <cstdint>

namespace rsl {

/// Mixes a value into a hash so that every bit of both bears on every bit of the result.
constexpr std::uint32_t mixHash(std::uint32_t hash, std::uint32_t value)
{
    std::uint64_t bits = (std::uint64_t{hash} << 32 | value) + 1;
    for (int round = 0; round < 3; ++round) {
        bits *= 0x9E3779B97F4A7C15; // two to the 64th over the golden ratio
        bits ^= bits >> 29;
    }
    return static_cast<std::uint32_t>(bits >> 32);
}

/// A hash as a number from 0 up to, but not including, 1.
constexpr float unitInterval(std::uint32_t hash)
{
    return static_cast<float>(hash >> 8) * 0x1p-24F;
}

} // namespace rsl
