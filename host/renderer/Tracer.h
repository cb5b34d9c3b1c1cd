#pragma once

#include "renderer/Path.h"
#include "rsl/World.h"

#include <array>

namespace preview {

class Stage;

/// Follows rays through the stage and has the surfaces that they meet shaded, many points at a time. Each thread
/// has its own. The shaders call back into it for the rays that they send.
class Tracer {
public:
    /// Surfaces are shaded up to this depth: enough to look through two glass bodies.
    static constexpr int maxDepth = 4;

    explicit Tracer(Stage& stage) : m_stage(stage) {}

    Stage& stage() const { return m_stage; }

    /// The distance to the first surface that a ray of the type sees; infinite when there is none.
    float distanceAlong(const Ray& ray, RayType type) const;

    /// Finds the colour and opacity of all that each ray passes through until it is stopped. `hits` come as misses.
    void trace(std::span<const Ray> rays, Generation generation, std::span<rsl::Hit> hits);

    /// Dims the light that passes along each ray by every surface in its way.
    void transmit(std::span<const Ray> rays, int depth, std::span<glm::vec3> passed);

private:
    /// The object is null for a miss.
    Contact firstContact(const Ray& ray, int index, RayType type) const;
    /// Reorders the contacts, so that those with the same shaders run together.
    void shade(std::vector<Contact>& contacts, Generation generation);

    Stage& m_stage;
    /// One for each depth; the last is for the shadow rays of the deepest surfaces.
    std::array<rsl::Batch, maxDepth + 2> m_batches;
};

} // namespace preview
