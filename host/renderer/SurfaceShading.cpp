/*
 * Shades a batch of contacts in one go: each becomes a lane of shader globals, the shaders run
 * over all lanes, and color and opacity go back into the caller's contacts. run() drives it, and
 * setUpPoint() adds two neighbours a small step along u and v when a shader uses derivatives.
 * Displacement runs before the surface shader, which sees its normal, and the medium comes last.
 * For shadow rays only the surface stage runs, with the shader that gives opacity.
 */
#include "renderer/SurfaceShading.h"

#include "renderer/Stage.h"
#include "renderer/SurfaceWorld.h"
#include "renderer/Tracer.h"

#include <glm/glm.hpp>

namespace preview {
namespace {

using rsl::Role;
using rsl::Scalar;
using rsl::Triple;

/// Limits a sample's step in u or v where the surface is seen edge on or its parameters meet in a pole.
constexpr float maxStep = 1.0F / 16;

/// The step in a surface parameter that crosses a ray's cone.
float stepAcross(const Contact& contact, const glm::vec3& tangent)
{
    // The cross product leaves the part of the tangent that lies across the ray, which shrinks to
    // 0 when the surface is seen edge on.
    const float seenLength = glm::length(glm::cross(tangent, contact.ray.direction));
    // Comparing by product keeps a length of 0 out of the division. A width of 0.01 and a length
    // of 2 give a step of 0.005; with a length of 0.1 the step stays at 1/16.
    return contact.width < maxStep * seenLength ? contact.width / seenLength : maxStep;
}

/// A shader that divides by zero spoils its own samples, and not those that they are averaged with.
glm::vec3 finite(const glm::vec3& color)
{
    constexpr float brightest = 1e6F;
    // NaN is replaced per component before the clamp, which cannot be relied on to remove it;
    // infinities end at the limits.
    return glm::clamp(glm::mix(color, glm::vec3(0), glm::isnan(color)), -brightest, brightest);
}

} // namespace

// The span must not be empty, and its first contact names the object for all of them.
SurfaceShading::SurfaceShading(Tracer& tracer, rsl::Batch& batch, std::span<Contact> contacts, Generation generation)
    : m_tracer(tracer), m_batch(batch), m_contacts(contacts), m_generation(generation),
      m_object(*contacts.front().object)
{
}

void SurfaceShading::run()
{
    const bool onlyOpacity = m_generation.type == RayType::Transmission;
    // One medium serves the whole batch, so contacts reached through different media need separate
    // runs.
    Medium medium = m_contacts.front().ray.medium;
    if (!medium.shader)
        medium.shader = m_object.atmosphere;

    // The medium's shader may belong to another object, so m_object.usesDerivatives does not cover
    // it. Shadow rays need an object with a shadowSurface.
    const bool withNeighbours =
        onlyOpacity ? m_object.shadowSurface->program().usesDerivatives()
                    : m_object.usesDerivatives || (medium.shader && medium.shader->program().usesDerivatives());
    m_batch.reset(int(m_contacts.size()), withNeighbours);
    m_batch.attach(Role::Surface, onlyOpacity ? m_object.shadowSurface : m_object.surface);
    m_batch.attach(Role::Displacement, m_object.displacement);
    m_batch.attach(Role::Atmosphere, m_object.atmosphere);
    m_batch.attach(Role::Interior, m_object.interior);
    m_batch.attach(Role::Exterior, m_object.exterior);
    // Comes after the object's own shaders, so that the medium the ray came through takes its role
    // over from them.
    m_batch.attach(medium.role, medium.shader);

    rsl::Globals globals = m_batch.globals();
    globals.fill(Triple::Cs, m_object.source->color);
    globals.fill(Triple::Os, glm::vec3(m_object.source->opacity));
    globals.fill(Scalar::time, m_tracer.stage().snapshot().time);
    // Must precede every shader run: the world starts its rays from the position, normal and width
    // stored here.
    for (int point = 0; point < m_batch.points(); ++point)
        setUpPoint(point, withNeighbours);

    SurfaceWorld world(m_tracer, m_contacts, m_batch.lanes(), m_generation);
    if (m_object.displacement && !onlyOpacity)
        displace(world);
    if (!m_batch.run(Role::Surface, world)) {
        m_batch.attach(Role::Surface, m_object.standIn);
        m_batch.run(Role::Surface, world);
    }
    if (medium.shader && !onlyOpacity)
        m_batch.run(medium.role, world);

    // Neighbour lanes serve derivatives only, so their results are dropped. Color may stay above
    // 1, unlike opacity.
    for (int point = 0; point < m_batch.points(); ++point) {
        m_contacts[point].color = finite(globals.get(Triple::Ci, point));
        m_contacts[point].opacity = glm::clamp(finite(globals.get(Triple::Oi, point)), 0.0F, 1.0F);
    }
}

void SurfaceShading::setUpPoint(int point, bool withNeighbours)
{
    Contact& contact = m_contacts[point];
    const Shape& shape = m_object.shape;
    const auto [face, uv] = shape.locate(contact.ray.at(contact.distance));
    const SurfacePoint surface = shape.pointAt({face, uv});
    contact.position = surface.position;
    contact.normal = surface.normal;
    // The cone keeps widening along a path: a ray that starts 0.01 wide and travels 10 at an angle
    // of 0.001 arrives 0.02 wide.
    contact.width = contact.ray.width + contact.distance * m_tracer.stage().sampleAngle();

    const glm::vec2 step(stepAcross(contact, surface.dPdu), stepAcross(contact, surface.dPdv));
    m_batch.setSeed(point, contact.ray.seed);
    setUpLane(point, contact, surface, uv, step);
    // Neighbours stay on the same face and share the point's step, so du and dv match the real
    // distance between the lanes.
    if (withNeighbours) {
        const glm::vec2 alongU(uv.x + step.x, uv.y);
        const glm::vec2 alongV(uv.x, uv.y + step.y);
        setUpLane(m_batch.uNeighbour(point), contact, shape.pointAt({face, alongU}), alongU, step);
        setUpLane(m_batch.vNeighbour(point), contact, shape.pointAt({face, alongV}), alongV, step);
    }
}

void SurfaceShading::setUpLane(int lane, const Contact& contact, const SurfacePoint& surface, glm::vec2 uv,
                               glm::vec2 step)
{
    rsl::Globals globals = m_batch.globals();
    globals.set(Triple::P, lane, surface.position);
    globals.set(Triple::N, lane, surface.normal);
    globals.set(Triple::Ng, lane, surface.normal);
    // Not normalized, and taken to each lane's own position, so it differs between neighbours.
    globals.set(Triple::I, lane, surface.position - contact.ray.origin);
    globals.set(Triple::dPdu, lane, surface.dPdu);
    globals.set(Triple::dPdv, lane, surface.dPdv);
    globals.set(Scalar::u, lane, uv.x);
    globals.set(Scalar::v, lane, uv.y);
    globals.set(Scalar::s, lane, uv.x);
    globals.set(Scalar::t, lane, uv.y);
    globals.set(Scalar::du, lane, step.x);
    globals.set(Scalar::dv, lane, step.y);
}

/// Rays meet the shape as it is, so the points go back to it and only the normal keeps the displacement.
void SurfaceShading::displace(rsl::World& world)
{
    rsl::Globals globals = m_batch.globals();
    std::vector<glm::vec3> positions(size_t(m_batch.lanes()));
    for (int lane = 0; lane < m_batch.lanes(); ++lane)
        positions[lane] = globals.get(Triple::P, lane);

    m_batch.run(Role::Displacement, world);

    // Each point is handled together with its neighbours, because the derived normal needs the
    // moved P of all three before any is put back.
    for (int point = 0; point < m_batch.points(); ++point) {
        const std::array lanes{point, m_batch.uNeighbour(point), m_batch.vNeighbour(point)};
        const glm::vec3 moved = globals.get(Triple::P, point);
        const glm::vec3 plain = m_contacts[point].normal;

        // A shader that moves P and leaves N alone would else show no effect at all.
        std::optional<glm::vec3> derived;
        // The comparison is exact: any change that the shader makes to N wins over a derived
        // normal.
        if (moved != positions[point] && globals.get(Triple::N, point) == plain) {
            // With moved at the origin, neighbours at (0.1, 0, 0.1) and (0, 0.1, 0) give (-0.01,
            // 0, 0.01), which leans away from the rise along u. The sign depends on how u and v
            // are oriented, so it is turned to the side of the plain normal.
            const glm::vec3 normal =
                glm::cross(globals.get(Triple::P, lanes[1]) - moved, globals.get(Triple::P, lanes[2]) - moved);
            derived = glm::dot(normal, plain) < 0 ? -normal : normal;
        }
        for (const int lane : lanes) {
            const glm::vec3 normal = derived.value_or(globals.get(Triple::N, lane));
            const float length = glm::length(normal);
            // A length that is zero, subnormal, infinite or NaN gives no usable direction, so the
            // plain normal stands in.
            globals.set(Triple::N, lane, std::isnormal(length) ? normal / length : plain);
            globals.set(Triple::P, lane, positions[lane]);
        }
    }
}

} // namespace preview
