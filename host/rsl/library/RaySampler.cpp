/*
 * Turns the bundle of each active point into single rays, sends them to the world in groups and
 * hands every result back with its ray and weight. Both public methods pass sendAll a closure that
 * queries the world about the waiting rays and then calls the receiver. sendAll fills the waiting
 * lists through addBundle and runs the closure when a group is full, and once more for what
 * remains. The lists of rays and weights share their indices, so they must grow and be cleared
 * together.
 */
#include "rsl/library/RaySampler.h"

#include "rsl/library/Numeric.h"
#include "rsl/machine/Random.h"

namespace rsl {

namespace {

constexpr float mostSamples = 4096;
constexpr size_t raysInGroup = 1024;
constexpr int workOfRay = 128;

/// Two directions across an axis, and the axis.
glm::mat3 frameAround(vec3 axis)
{
    // The helper axis must not be parallel to the cone's axis, or the cross product would vanish.
    // With a unit axis, the x axis serves while |x| is below 0.5, and the y axis otherwise, which
    // keeps the product's length at 0.5 or more.
    const vec3 across = unit(glm::cross(axis, std::abs(axis.x) < 0.5F ? vec3(1, 0, 0) : vec3(0, 1, 0)));
    return {across, glm::cross(axis, across), axis};
}

} // namespace

void RaySampler::trace(RayPurpose purpose, const Receiver<Hit>& receive)
{
    std::vector<Hit> hits;
    sendAll([&] {
        // The vector is reused from group to group, so each slot is reset before the world fills
        // it.
        hits.assign(m_rays.size(), Hit());
        m_machine.world().trace(m_rays, purpose, hits);
        for (size_t i = 0; i < m_rays.size(); ++i)
            receive(m_rays[i], m_weights[i], hits[i]);
    });
}

void RaySampler::transmit(const Receiver<vec3>& receive)
{
    std::vector<vec3> passed;
    sendAll([&] {
        // Light passes in full unless the world lowers the value.
        passed.assign(m_rays.size(), vec3(1));
        m_machine.world().transmit(m_rays, passed);
        for (size_t i = 0; i < m_rays.size(); ++i)
            receive(m_rays[i], m_weights[i], passed[i]);
    });
}

void RaySampler::sendAll(const std::function<void()>& send)
{
    const auto sendGroup = [&] {
        m_machine.spend(workOfRay * static_cast<std::int64_t>(m_rays.size()));
        send();
        // The lists may be emptied only after the closure has run, since it reads both while it
        // reports the results.
        m_rays.clear();
        m_weights.clear();
    };
    m_machine.forEachPoint([&](int point) {
        addBundle(point);
        // The test follows a whole bundle, so one point's rays stay in one group and a group may
        // exceed the limit: 1000 waiting rays and a bundle of 64 go out as 1064.
        if (m_rays.size() >= raysInGroup)
            sendGroup();
    });
    if (!m_rays.empty())
        sendGroup();
}

/// The rays lie on a golden spiral, which covers the cone evenly for any count; each point turns it at random.
void RaySampler::addBundle(int point)
{
    const RayBundle bundle = m_bundleAt(point);
    const std::uint32_t seed = m_machine.draw(point);
    Ray ray = bundle.axis;
    ray.point = point;
    ray.origin = finiteOrZero(ray.origin);
    // Clearing components that are not finite can change the length, hence the second
    // normalization.
    ray.direction = unit(finiteOrZero(unit(ray.direction)));
    ray.bias = std::max(0.0F, finiteOrZero(ray.bias));
    // Such a point sends no ray, so the receiver is not called for it and the caller's sums keep
    // their starting values.
    if (ray.direction == vec3(0))
        return;

    // The cosine formula below uses the squared sine of the angle, which shrinks again beyond a
    // right angle, so those cones end at the hemisphere. A uniform cone may open up to the full
    // sphere.
    const float angle = bounded(bundle.angle, 0, bundle.byCosine ? pi / 2 : pi);
    // The count is bounded before the cast, so that a huge float cannot overflow the int. Without
    // an opening angle one ray is enough, whatever number was asked for.
    const int count =
        angle > 0 ? m_machine.world().samples(static_cast<int>(bounded(bundle.samples, 1, mostSamples))) : 1;
    const glm::mat3 frame = angle > 0 ? frameAround(ray.direction) : glm::mat3();
    const float rim = angle > 0 ? std::cos(angle) : 1;
    const float jitter = unitInterval(seed);
    // Ray indices are not negative, so this key differs from those that seed the single rays
    // below.
    const float start = unitInterval(mixHash(seed, ~0U));

    for (int i = 0; i < count; ++i) {
        if (angle > 0) {
            // Each ray gets its own ring of the cone: with 4 rays and a jitter of 0.5 the values
            // are 0.125, 0.375, 0.625 and 0.875.
            const float outwards = (static_cast<float>(i) + jitter) / static_cast<float>(count);
            // Even steps in height cover equal areas of the sphere, and even steps in squared
            // height follow the cosine. Halfway out in a hemisphere the height is 0.5 for the
            // uniform cone and about 0.71 for the cosine one.
            const float height = bundle.byCosine ? std::sqrt(1 - outwards * (1 - rim * rim)) : 1 - outwards * (1 - rim);
            const float radius = std::sqrt(std::max(0.0F, 1 - height * height));
            const float turn = 2 * pi * glm::fract(start + static_cast<float>(i) * glm::golden_ratio<float>());
            ray.direction = frame * vec3(radius * std::cos(turn), radius * std::sin(turn), height);
        }
        ray.seed = mixHash(seed, static_cast<std::uint32_t>(i));
        m_rays.push_back(ray);
        // The density of the directions already carries the cosine, so equal weights do for both
        // kinds of cone.
        m_weights.push_back(1 / static_cast<float>(count));
    }
}

} // namespace rsl
