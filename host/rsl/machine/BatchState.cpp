#include "rsl/machine/BatchState.h"

namespace rsl {

namespace {

/// The constants of a scene's shaders stay from batch to batch; only strings that shaders make pile up.
constexpr size_t stringsKept = 1024;

} // namespace

void BatchState::reset(int pointCount, bool withNeighbours)
{
    points = std::clamp(pointCount, 1, Batch::maxPoints);
    lanes = withNeighbours ? 3 * points : points;
    all = ~Mask() >> (Batch::maxPoints - points);
    seeds.fill(0);
    if (strings.size() > stringsKept)
        strings.clear();

    globals.reset(globalRegisterCount, lanes);
    Globals(globals).fill(Triple::Cs, glm::vec3(1));
    Globals(globals).fill(Triple::Os, glm::vec3(1));
    for (size_t role = 0; role < frames.size(); ++role) {
        frames[role].shader = nullptr;
        frames[role].stream = static_cast<std::uint32_t>(role);
    }
}

} // namespace rsl
