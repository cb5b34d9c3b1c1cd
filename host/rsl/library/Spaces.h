#pragma once

#include "rsl/machine/Lanes.h"

namespace rsl {

/// The matrix between two named coordinate systems. An unknown name is reported and stands for current space.
mat4 spaceToSpace(Machine& machine, const Instruction& instruction, const std::string& from, const std::string& to);

} // namespace rsl
