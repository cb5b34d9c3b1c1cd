#pragma once

#include "rsl/machine/Lanes.h"

namespace rsl {

/// How much a value changes from a point to each of its neighbours; zero in a batch without them.
template <class T>
struct Change {
    Change(const Machine& machine, const Reader<T>& values, int point)
    {
        if (machine.hasNeighbours()) {
            alongU = values[point + machine.batch().points] - values[point];
            alongV = values[point + 2 * machine.batch().points] - values[point];
        }
    }

    T alongU{0};
    T alongV{0};
};

} // namespace rsl
