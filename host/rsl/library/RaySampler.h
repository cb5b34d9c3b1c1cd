#pragma once

#include "rsl/machine/Lanes.h"

#include <functional>

namespace rsl {

/// The rays that one point sends out: `samples` of them, spread over a cone around the direction of `axis`.
struct RayBundle {
    Ray axis;
    float angle = 0;
    float samples = 1;
    /// Whether the rays thin out from the axis as the light that a matte surface gathers does.
    bool byCosine = false;
};

/// Sends out a bundle from each active point. Rays go to the world in groups, whichever points they come from, so
/// that it can shade what they hit in full batches.
class RaySampler {
public:
    /// The weights of a point's rays add up to 1.
    template <class Result>
    using Receiver = std::function<void(const Ray& ray, float weight, const Result& result)>;

    RaySampler(Machine& machine, std::function<RayBundle(int point)> bundleAt)
        : m_machine(machine), m_bundleAt(std::move(bundleAt))
    {
    }

    void trace(RayPurpose purpose, const Receiver<Hit>& receive);
    /// Receives the light that passes.
    void transmit(const Receiver<vec3>& receive);

private:
    void sendAll(const std::function<void()>& send);
    void addBundle(int point);

    Machine& m_machine;
    std::function<RayBundle(int point)> m_bundleAt;
    std::vector<Ray> m_rays;
    std::vector<float> m_weights;
};

} // namespace rsl
