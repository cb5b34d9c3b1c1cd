#pragma once

#include "rsl/Texture.h"
#include "rsl/machine/Lanes.h"

namespace rsl {

/// Null for the empty name, and for a texture that is missing, which is reported.
const Texture* findTexture(Machine& machine, const std::string& name);

/// An environment in any direction, a degenerate one included.
glm::vec4 sampleEnvironment(const Texture& texture, vec3 direction, float angle);

} // namespace rsl
