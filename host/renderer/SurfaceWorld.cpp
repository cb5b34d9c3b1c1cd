#include "renderer/SurfaceWorld.h"

#include "renderer/Sampling.h"
#include "renderer/Stage.h"
#include "renderer/Tracer.h"

#include <algorithm>

namespace preview {
namespace {

/// How many specular rays a point may send that is itself seen by one. A shader that sends a hundred in a loop would
/// otherwise send a hundred million by the greatest depth.
constexpr int maxFurtherRays = 8;

/// What is seen in a mirror or through one body of glass gets a few samples, and all that lies deeper only one.
constexpr int deepestSampled = 2;
constexpr int maxFurtherSamples = 4;

/// A surface shader that makes its own bumps moves P along the normal, but rays meet the shape as it is. One that is
/// sent up from a dent therefore starts on the shape, which would else cover it.
glm::vec3 originOf(const rsl::Ray& sent, const Contact& contact)
{
    const glm::vec3 offset = sent.origin - contact.position;
    const float height = glm::dot(offset, contact.normal);
    const bool isDisplaced = glm::distance(offset, height * contact.normal) < marginAt(contact.position);
    const float side = -glm::dot(contact.ray.direction, contact.normal);
    const bool leavesDent = side * height < 0 && side * glm::dot(sent.direction, contact.normal) > 0;
    return isDisplaced && leavesDent ? contact.position : sent.origin;
}

const char* nameOf(RayType type)
{
    constexpr std::array names{"camera", "specular", "diffuse", "transmission"};
    return names.at(size_t(type));
}

} // namespace

SurfaceWorld::SurfaceWorld(Tracer& tracer, std::span<const Contact> contacts, int lanes, Generation generation)
    : StageWorld(tracer.stage()), m_tracer(tracer), m_contacts(contacts), m_lanes(lanes), m_generation(generation),
      m_object(*contacts.front().object)
{
}

std::span<const rsl::Light> SurfaceWorld::lights()
{
    if (m_generation.type == RayType::Transmission)
        return {};
    return m_object.lighting.lights;
}

void SurfaceWorld::placeLight(size_t light, rsl::Globals globals)
{
    const auto [shape, sample] = m_object.lighting.emitters[light];
    if (!shape)
        return;

    const int samples = stage().settings().quality.areaLightSamples;
    const auto points = int(m_contacts.size());
    for (int point = 0; point < points; ++point) {
        const Ray& ray = m_contacts[point].ray;
        const auto [seed, index, count] = ray.pixelSample.value_or(PixelSample{ray.seed, 0, 1});
        const glm::vec2 spread = latticePoint(sample * count + index, samples * count);
        // Each pixel shifts the whole pattern its own way, which turns the bands of a soft shadow into fine grain.
        const glm::vec2 shift = randomPoint(mixSeed(seed, 1));
        const SurfaceCoordinates place = shape->spreadOver(glm::fract(spread + shift));
        const SurfacePoint surface = shape->pointAt(place);
        for (int lane = point; lane < m_lanes; lane += points) {
            globals.set(rsl::Triple::P, lane, surface.position);
            globals.set(rsl::Triple::N, lane, surface.normal);
            globals.set(rsl::Triple::Ng, lane, surface.normal);
            globals.set(rsl::Scalar::s, lane, place.uv.x);
            globals.set(rsl::Scalar::t, lane, place.uv.y);
        }
    }
}

std::optional<glm::mat4> SurfaceWorld::spaceToCurrent(std::string_view name)
{
    return name == "object" ? m_object.shape.toCamera() : StageWorld::spaceToCurrent(name);
}

void SurfaceWorld::trace(std::span<const rsl::Ray> rays, rsl::RayPurpose purpose, std::span<rsl::Hit> hits)
{
    if (purpose == rsl::RayPurpose::Distance) {
        for (size_t i = 0; i < rays.size(); ++i)
            hits[i].distance = m_tracer.distanceAlong(rayFor(rays[i]), RayType::Diffuse);
        return;
    }
    if (!maySendShadedRays())
        return;

    const RayType type = purpose == rsl::RayPurpose::Specular ? RayType::Specular : RayType::Diffuse;
    std::vector<Ray> traced;
    traced.reserve(rays.size());
    for (const rsl::Ray& sent : rays) {
        Ray& ray = traced.emplace_back(rayFor(sent));
        ray.medium = m_contacts[sent.point].mediumTowards(sent.direction);
        if (type == RayType::Specular && m_generation.depth > 0 && ++m_raysSent.at(sent.point) > maxFurtherRays)
            ray.maxDistance = 0;
    }

    m_tracer.trace(traced, {type, m_generation.depth + 1}, hits);

    // Mirrors and glass show the background that the camera sees around them, but it lights nothing.
    if (type == RayType::Specular) {
        for (rsl::Hit& hit : hits)
            hit.color += (1.0F - hit.opacity) * stage().settings().background;
    }
}

void SurfaceWorld::transmit(std::span<const rsl::Ray> rays, std::span<glm::vec3> passed)
{
    if (!m_object.acceptsShadows || m_generation.type == RayType::Transmission)
        return;

    std::vector<Ray> traced;
    traced.reserve(rays.size());
    for (const rsl::Ray& sent : rays) {
        Ray& ray = traced.emplace_back(rayFor(sent));
        // The far end lies on a surface too when it is a point of an area light.
        if (std::isfinite(ray.maxDistance))
            ray.maxDistance -= marginAt(ray.origin) + marginAt(ray.at(ray.maxDistance));
    }
    m_tracer.transmit(traced, m_generation.depth + 1, passed);
}

/// The samples of a pixel share the rays that the shader asks for.
int SurfaceWorld::samples(int wanted)
{
    const Quality& quality = stage().settings().quality;
    if (m_generation.type == RayType::Diffuse || m_generation.depth > deepestSampled)
        return 1;
    const int most = m_generation.depth == 0 ? quality.maxRays : maxFurtherSamples;
    return std::clamp((wanted - 1) / quality.pixelSamples + 1, 1, most);
}

std::optional<rsl::Value> SurfaceWorld::query(rsl::Query query, std::string_view name)
{
    if (query == rsl::Query::Attribute)
        return attribute(name);
    if (query == rsl::Query::RayInfo)
        return rayInfo(name);
    return StageWorld::query(query, name);
}

Ray SurfaceWorld::rayFor(const rsl::Ray& sent) const
{
    return {.origin = originOf(sent, m_contacts[sent.point]),
            .direction = sent.direction,
            .minDistance = marginAt(sent.origin),
            .maxDistance = sent.maxDistance,
            .width = m_contacts[sent.point].width,
            .seed = sent.seed,
            .sender = &m_object,
            .bias = std::max(sent.bias, 0.0F)};
}

/// Diffuse light bounces once.
bool SurfaceWorld::maySendShadedRays() const
{
    return m_generation.depth < Tracer::maxDepth &&
           (m_generation.type == RayType::Camera || m_generation.type == RayType::Specular);
}

std::optional<rsl::Value> SurfaceWorld::attribute(std::string_view name) const
{
    const KvShaderValues& attributes = m_object.source->attributes;
    if (const auto found = attributes.find(QString::fromUtf8(name.data(), int(name.size()))); found != attributes.end())
        return toRsl(found->second);
    if (name == "identifier:name")
        return rsl::Value::string(m_object.source->name.toStdString());
    if (name == "Sides")
        return rsl::Value::number(2);
    if (name == "ShadingRate")
        return rsl::Value::number(1);
    if (name == "Matte")
        return rsl::Value::number(0);
    return std::nullopt;
}

std::optional<rsl::Value> SurfaceWorld::rayInfo(std::string_view name) const
{
    if (name == "depth")
        return rsl::Value::number(float(m_generation.depth));
    if (name == "type")
        return rsl::Value::string(nameOf(m_generation.type));
    return std::nullopt;
}

} // namespace preview
