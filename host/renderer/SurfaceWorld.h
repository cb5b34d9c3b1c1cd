#pragma once

#include "renderer/Path.h"
#include "renderer/StageWorld.h"

#include <array>

namespace preview {

class Tracer;

/// What the shaders of one object can reach while they shade contacts on it: also its lights and attributes, and
/// the scene through rays.
class SurfaceWorld final : public StageWorld {
public:
    /// The contacts are the points of a batch that has `lanes` lanes.
    SurfaceWorld(Tracer& tracer, std::span<const Contact> contacts, int lanes, Generation generation);

    std::span<const rsl::Light> lights() override;
    void placeLight(size_t light, rsl::Globals globals) override;
    std::optional<glm::mat4> spaceToCurrent(std::string_view name) override;
    void trace(std::span<const rsl::Ray> rays, rsl::RayPurpose purpose, std::span<rsl::Hit> hits) override;
    void transmit(std::span<const rsl::Ray> rays, std::span<glm::vec3> passed) override;
    int samples(int wanted) override;
    std::optional<rsl::Value> query(rsl::Query query, std::string_view name) override;

private:
    Ray rayFor(const rsl::Ray& sent) const;
    bool maySendShadedRays() const;
    std::optional<rsl::Value> attribute(std::string_view name) const;
    std::optional<rsl::Value> rayInfo(std::string_view name) const;

    Tracer& m_tracer;
    std::span<const Contact> m_contacts;
    int m_lanes;
    Generation m_generation;
    const Object& m_object;
    /// How many specular rays each point has sent.
    std::array<int, rsl::Batch::maxPoints> m_raysSent{};
};

} // namespace preview
