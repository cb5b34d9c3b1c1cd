/*
 * Picks the volume a ray enters by the sign of its direction against the normal; a side without a
 * shader gives the default medium.
 */
#include "renderer/Path.h"

#include "renderer/Stage.h"

namespace preview {

Medium Contact::mediumTowards(const glm::vec3& direction) const
{
    const Medium medium = glm::dot(direction, normal) < 0 ? Medium{object->interior, rsl::Role::Interior}
                                                          : Medium{object->exterior, rsl::Role::Exterior};
    return medium.shader ? medium : Medium{};
}

} // namespace preview
