/*
 * Gathers what rays meet in the stage, many at a time. `trace` finds the nearest contact of each
 * ray, then by turns shades all contacts and moves each ray on behind its surface, adding layers
 * front to back. `transmit` only multiplies, so it can take the surfaces in any order and shade
 * them all at the end. Both hand their contacts to `shade`, which sorts them, cuts them into
 * batches and has the results written back into them.
 */
#include "renderer/Tracer.h"

#include "renderer/Sampling.h"
#include "renderer/Stage.h"
#include "renderer/SurfaceShading.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace preview {
namespace {

/// A ray is followed through this many translucent surfaces.
constexpr int maxLayers = 16;

/// What lies behind this much opacity cannot change a pixel.
constexpr float opaque = 0.999F;

// Rays of types other than specular and diffuse see every object.
bool isSeenBy(const Object& object, RayType type)
{
    return (type != RayType::Specular || object.seenBySpecularRays) &&
           (type != RayType::Diffuse || object.seenByDiffuseRays);
}

/// The rest of a ray, behind a surface that it has passed.
Ray continuation(const Contact& contact)
{
    const Ray& ray = contact.ray;
    // The limit counts from the new origin: a ray with a limit of 10 that met a surface at 4 goes
    // on for 6.
    return {.origin = contact.position,
            .direction = ray.direction,
            .minDistance = marginAt(contact.position),
            .maxDistance = ray.maxDistance - contact.distance,
            .width = contact.width,
            .seed = mixSeed(ray.seed, 0),
            .medium = contact.mediumTowards(ray.direction)};
}

bool shadesBefore(const Contact& a, const Contact& b)
{
    // Contacts with equal keys can share a batch. The shader's address is compared as a number,
    // since `<` on unrelated pointers has no specified order.
    const auto key = [](const Contact& contact) {
        return std::tuple(contact.object, std::uintptr_t(contact.ray.medium.shader), contact.ray.medium.role);
    };
    return key(a) < key(b);
}

} // namespace

float Tracer::distanceAlong(const Ray& ray, RayType type) const
{
    const Contact contact = firstContact(ray, 0, type);
    // After a miss the contact's distance is still the ray's limit, so the object has to tell.
    return contact.object ? contact.distance : std::numeric_limits<float>::infinity();
}

void Tracer::trace(std::span<const Ray> rays, Generation generation, std::span<rsl::Hit> hits)
{
    std::vector<Contact> contacts;
    contacts.reserve(rays.size());
    for (size_t i = 0; i < rays.size(); ++i) {
        if (const Contact contact = firstContact(rays[i], int(i), generation.type); contact.object) {
            // Set for the first surface only; the layers behind it add colour and opacity but
            // leave the distance.
            hits[i].distance = contact.distance;
            contacts.push_back(contact);
        }
    }

    for (int layer = 0; layer < maxLayers && !contacts.empty(); ++layer) {
        shade(contacts, generation);
        for (Contact& contact : contacts) {
            // `shade` may have reordered the contacts, so the index leads back to the ray's own
            // hit.
            rsl::Hit& hit = hits[contact.index];
            // The colour goes first, as it needs the opacity in front of this layer. Two layers of
            // opacity 0.5 give 0.5 and then 0.5 + 0.5 * 0.5 = 0.75.
            hit.color += (1.0F - hit.opacity) * contact.color;
            hit.opacity += (1.0F - hit.opacity) * contact.opacity;
            const bool goesOn = glm::any(glm::lessThan(hit.opacity, glm::vec3(opaque)));
            // A ray that is done gets an empty contact, which is erased below just like a miss.
            contact = goesOn ? firstContact(continuation(contact), contact.index, generation.type) : Contact{};
        }
        std::erase_if(contacts, [](const Contact& contact) { return !contact.object; });
    }
}

void Tracer::transmit(std::span<const Ray> rays, int depth, std::span<glm::vec3> passed)
{
    std::vector<Contact> toShade;
    for (const Object& object : m_stage.objects()) {
        if (!object.castsShadows)
            continue;
        for (size_t i = 0; i < rays.size(); ++i) {
            const Ray& ray = rays[i];
            // The shapes are convex: a ray goes in and comes out.
            std::optional<float> distance = ray.minDistanceTo(object);
            // One pass for each side. A constant opacity of 0.5 thus leaves a quarter of the light
            // behind a body.
            for (int side = 0; side < 2 && passed[i] != glm::vec3(0); ++side) {
                // Starts from the last hit, so that the second pass looks for the way out.
                distance = object.shape.intersect(ray.origin, ray.direction, *distance);
                if (!distance || *distance >= ray.maxDistance)
                    break;
                // Put off, so that the contacts of all objects can be shaded together.
                if (object.shadowSurface)
                    toShade.push_back({ray, int(i), &object, *distance});
                else
                    passed[i] *= 1 - std::clamp(object.source->opacity, 0.0F, 1.0F);
            }
        }
    }

    shade(toShade, {RayType::Transmission, depth});
    for (const Contact& contact : toShade)
        passed[contact.index] *= 1.0F - contact.opacity;
}

Contact Tracer::firstContact(const Ray& ray, int index, RayType type) const
{
    // The distance starts at the ray's limit and only shrinks, so a surface at or beyond the limit
    // is a miss, and of two equally near objects the first in the stage wins.
    Contact contact{ray, index, nullptr, ray.maxDistance};
    for (const Object& object : m_stage.objects()) {
        if (!isSeenBy(object, type))
            continue;
        const std::optional<float> distance =
            object.shape.intersect(ray.origin, ray.direction, ray.minDistanceTo(object));
        if (distance && *distance < contact.distance) {
            contact.object = &object;
            contact.distance = *distance;
        }
    }
    return contact;
}

void Tracer::shade(std::vector<Contact>& contacts, Generation generation)
{
    if (!std::ranges::is_sorted(contacts, shadesBefore))
        std::ranges::stable_sort(contacts, shadesBefore);

    for (auto first = contacts.begin(); first != contacts.end();) {
        // A run ends where the key changes or the batch is full: 300 contacts with one key go as
        // 128, 128 and 44. The binary search relies on the sorting above.
        const auto limit = first + std::min<ptrdiff_t>(contacts.end() - first, rsl::Batch::maxPoints);
        const auto last = std::upper_bound(first, limit, *first, shadesBefore);
        // The batch belongs to the depth, because rays sent by a running shader must not be shaded
        // in the batch that it still uses.
        SurfaceShading(*this, m_batches.at(generation.depth), {first, last}, generation).run();
        first = last;
    }
}

} // namespace preview
