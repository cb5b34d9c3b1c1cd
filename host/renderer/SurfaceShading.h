#pragma once

#include "renderer/Path.h"
#include "renderer/Shape.h"

#include <span>

namespace preview {

class Tracer;

/// Shades contacts that lie on one object and were reached through one medium: displacement, surface, then volume.
class SurfaceShading {
public:
    SurfaceShading(Tracer& tracer, rsl::Batch& batch, std::span<Contact> contacts, Generation generation);

    /// Fills in the contacts.
    void run();

private:
    void setUpPoint(int point, bool withNeighbours);
    void setUpLane(int lane, const Contact& contact, const SurfacePoint& surface, glm::vec2 uv, glm::vec2 step);
    void displace(rsl::World& world);

    Tracer& m_tracer;
    rsl::Batch& m_batch;
    std::span<Contact> m_contacts;
    Generation m_generation;
    const Object& m_object;
};

} // namespace preview
