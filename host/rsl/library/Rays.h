#pragma once

#include "rsl/machine/Lanes.h"

namespace rsl {

/// The name that asks `environment` and `shadow` for rays in place of a map.
inline constexpr std::string_view tracedMapName = "raytrace";

/// The kernel of `environment` for that name.
void traceEnvironment(Machine& machine, const Instruction& instruction);

} // namespace rsl
