#pragma once

#include "rsl/Batch.h"
#include "rsl/machine/StringPool.h"

#include <array>
#include <bitset>
#include <string_view>

namespace rsl {

/// A set of the points of a batch. Neighbours go where their point goes.
using Mask = std::bitset<Batch::maxPoints>;

/// One shader's variables on a batch. They outlast its run, for other shaders to read.
struct Frame {
    const Shader* shader = nullptr;
    RegisterFile registers;
    /// Whether the parameters have their values.
    bool bound = false;

    /// Sets this shader's random numbers apart from those of the others.
    std::uint32_t stream = 0;
    std::array<std::uint32_t, Batch::maxPoints> draws{};

    // Of a light:
    Mask evaluated;       ///< the points for which it has run
    Mask lit;             ///< those of them that it shines on
    bool distant = false; ///< whether it shines by a solar statement
};

/// What a `Batch` holds.
struct BatchState {
    void reset(int pointCount, bool withNeighbours);
    Frame& frame(Role role) { return frames[static_cast<size_t>(role)]; }

    int points = 0;
    int lanes = 0;
    Mask all;
    RegisterFile globals;
    std::array<std::uint32_t, Batch::maxPoints> seeds{};
    StringPool strings;
    std::array<Frame, static_cast<size_t>(Role::Count)> frames;
    /// One for each light of the world; a deque, as it grows while some are in use.
    std::deque<Frame> lights;
};

} // namespace rsl
