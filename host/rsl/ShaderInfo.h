#pragma once

#include "rsl/Program.h"

namespace rsl {

/// The default of each parameter. Geometry is in the space that its `Parameter` names, a color in RGB.
std::vector<Value> defaultValues(const std::shared_ptr<const Program>& program);

/// What the tool shaderinfo prints: the shader's type and name, and two lines for each parameter.
std::string shaderInfo(const std::shared_ptr<const Program>& program);

} // namespace rsl
