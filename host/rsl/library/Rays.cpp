/*
 * Implements the shading functions that send rays: trace, transmission, shadow, occlusion and
 * indirectdiffuse, and the traced form of environment. A kernel reads its operands and options,
 * describes one bundle per point to a RaySampler, and sums the weighted results in arrays indexed
 * by the point that each ray carries. Only then does it write the result and the output options.
 * Functions that depend on baked data share a kernel that warns and gives zero. addRays ties the
 * kernels to their signatures.
 */
#include "rsl/library/Rays.h"

#include "rsl/Transform.h"
#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"
#include "rsl/library/RaySampler.h"
#include "rsl/library/Spaces.h"
#include "rsl/library/Textures.h"

namespace rsl {

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
/// The distance that `trace` gives for a miss: far, but fit for arithmetic.
constexpr float distanceOfMiss = 1e30F;
/// The rays into a hemisphere when the shader does not say how many.
constexpr float usualSamples = 64;

template <class T>
using PerPoint = std::array<T, Batch::maxPoints>;

// Does nothing when the call does not name the option. Writing is confined to the active points
// and asks for the other lanes to be kept, because gatherHemisphere may have set some points aside
// whose variables must not change.
template <class T>
void setOutput(Machine& machine, const Instruction& instruction, std::string_view name, const PerPoint<T>& values)
{
    if (const Operand* variable = instruction.option(name)) {
        const Writer<T> output(machine, *variable, OtherLanes::Kept);
        machine.forEachPoint([&](int point) { output.setPoint(point, values[point]); });
    }
}

/// The options that all rays take.
class RayLimits {
public:
    RayLimits(Machine& machine, const Instruction& instruction)
        : m_bias(machine, instruction.option("bias"), 0), m_maxDistance(machine, instruction.option("maxdist"), 0)
    {
    }

    Ray ray(vec3 origin, vec3 direction, int point) const
    {
        // A distance that is zero, negative or not a number fails the comparison and means no
        // limit, which also covers a call without the option.
        return {origin, direction, m_bias[point], m_maxDistance[point] > 0 ? m_maxDistance[point] : infinity};
    }

private:
    Setting m_bias;
    Setting m_maxDistance;
};

/// Stands in for a function that reads what only an earlier pass could have written.
void neutralWithoutBakedData(Machine& machine, const Instruction& instruction)
{
    machine.world().warn(instruction.text + " needs baked data, which this renderer does not have: it gives zero");
    computeAtPoints(machine, instruction, [](int) { return 0.0F; });
}

// Shared by trace and traceEnvironment, which differ in where the rays start and in which option
// opens the cone. Both have the direction as their second argument.
void traceFrom(Machine& machine, const Instruction& instruction, const Operand& origin, const Setting& coneAngle)
{
    // The name is tested as well as the type, because an environment call also comes through here
    // and its float result is no distance.
    const bool distanceOnly = instruction.text == "trace" && instruction.result.type == BaseType::Float;
    const Reader<vec3> origins(machine, origin);
    const Reader<vec3> directions(machine, instruction.arguments[1]);
    const Setting samples(machine, instruction.option("samples"), 1);
    const RayLimits limits(machine, instruction);
    RaySampler sampler(machine, [&](int point) {
        return RayBundle{limits.ray(origins[point], directions[point], point), coneAngle[point], samples[point]};
    });

    // The sums start at zero, and a point that sends no ray keeps that value in the result and in
    // both outputs.
    PerPoint<vec3> results{};
    PerPoint<vec3> opacity{};
    PerPoint<float> occlusion{};
    sampler.trace(
        distanceOnly ? RayPurpose::Distance : RayPurpose::Specular, [&](const Ray& ray, float weight, const Hit& hit) {
            // The weights of a point add up to 1, so this is an average: hits at 4 and 6 with
            // weight 0.5 each give 5. The cap keeps an infinite distance out of the sum.
            results[ray.point] += weight * (distanceOnly ? vec3(std::min(hit.distance, distanceOfMiss)) : hit.color);
            opacity[ray.point] += weight * hit.opacity;
            // Adds up the share of rays that hit something: 3 hits out of 4 rays give 0.75.
            occlusion[ray.point] += hit.found() ? weight : 0;
        });

    computeAtPoints(machine, instruction, [&](int point) { return results[point]; });
    setOutput(machine, instruction, "opacity", opacity);
    setOutput(machine, instruction, "occlusion", occlusion);
}

void trace(Machine& machine, const Instruction& instruction)
{
    traceFrom(machine, instruction, instruction.arguments[0], {machine, instruction.option("samplecone"), 0});
}

/// How much light is kept back along the bundles.
PerPoint<vec3> blockedLight(Machine& machine, std::function<RayBundle(int)> bundleAt)
{
    // Summing what is blocked, not what passes, gives the right default: a point that sends no
    // ray, as when both ends of its path coincide, has nothing blocked and so full transmission.
    PerPoint<vec3> blocked{};
    RaySampler(machine, std::move(bundleAt)).transmit([&](const Ray& ray, float weight, const vec3& passed) {
        blocked[ray.point] += weight * (1.0F - passed);
    });
    return blocked;
}

void transmission(Machine& machine, const Instruction& instruction)
{
    const Reader<vec3> from(machine, instruction.arguments[0]);
    const Reader<vec3> to(machine, instruction.arguments[1]);
    const Setting bias(machine, instruction.option("bias"), 0);
    const Setting angle(machine, instruction.option("samplecone"), 0);
    const Setting samples(machine, instruction.option("samples"), 1);
    const auto blocked = blockedLight(machine, [&](int point) {
        // The path is left at its full length, because that length becomes the reach of the rays
        // below: whatever lies beyond the second point must not block light.
        const vec3 path = to[point] - from[point];
        return RayBundle{
            {from[point], path, bias[point], finiteOrZero(glm::length(path))}, angle[point], samples[point]};
    });
    computeAtPoints(machine, instruction, [&](int point) { return 1.0F - blocked[point]; });
}

/// Towards the light that is running, or the one of the surface's illuminance statement.
void tracedShadow(Machine& machine, const Instruction& instruction)
{
    // This may be null on a surface outside an illuminance statement; the test below then falls
    // back on the length of the path.
    const Frame* light = machine.isLight() ? &machine.frame() : machine.currentLight();
    const Reader<vec3> points(machine, instruction.arguments[1]);
    const Reader<vec3> lightRays(machine, operandOf(Triple::L));
    const Setting bias(machine, instruction.option("bias"), 0);
    const Setting blur(machine, instruction.option("blur"), 0);
    const Setting samples(machine, instruction.option("samples"), 1);
    const auto blocked = blockedLight(machine, [&](int point) {
        // The sign makes the path lead from the shaded point towards the light in both kinds of
        // shader.
        const vec3 path = machine.isLight() ? -lightRays[point] : lightRays[point];
        // For a distant light the length of the path says nothing about where the light is, so the
        // rays go on without limit.
        const float distance = light && light->distant ? infinity : finiteOrZero(glm::length(path));
        return RayBundle{{points[point], path, bias[point], distance}, blur[point], samples[point]};
    });
    const bool grey = instruction.result.type == BaseType::Float;
    // A float result takes the mean of the three channels: blocked light of (0.2, 0.4, 0.6) gives
    // 0.4.
    computeAtPoints(machine, instruction,
                    [&](int point) { return grey ? vec3(glm::dot(blocked[point], vec3(1)) / 3) : blocked[point]; });
}

// The map's name picks the method: the reserved name traces rays, an empty name means no shadow
// and gives zero without a warning, and other names stand for baked maps, which give zero with
// one.
void shadow(Machine& machine, const Instruction& instruction)
{
    machine.forEachString(instruction.argument(0), [&](const std::string& name) {
        if (name == tracedMapName)
            tracedShadow(machine, instruction);
        else if (name.empty())
            computeAtPoints(machine, instruction, [](int) { return 0.0F; });
        else
            neutralWithoutBakedData(machine, instruction);
    });
}

/// What the rays from a point find in the hemisphere above it.
struct Hemisphere {
    // The weighted share of the hemisphere that hits cover, from 0 for open to 1 for closed when
    // falloff does not reduce it.
    PerPoint<float> occlusion{};
    PerPoint<vec3> bounced{};
    PerPoint<vec3> environment{};
    // A weighted sum of directions while rays arrive, and a unit vector once gather has finished.
    PerPoint<vec3> openDirection{};
};

// Sends one bundle around the normal of each active point and sorts what comes back into covered
// and open parts. The map may be null, in which case the environment stays black.
Hemisphere gather(Machine& machine, const Instruction& instruction, const Texture* map, const Transform& toMap,
                  bool byCosine)
{
    const Reader<vec3> points(machine, instruction.arguments[0]);
    const Reader<vec3> normals(machine, instruction.arguments[1]);
    // A third positional argument takes precedence over the option of the same meaning; without
    // either, the usual number applies.
    const Setting samples(machine, instruction.argument(2) ? instruction.argument(2) : instruction.option("samples"),
                          usualSamples);
    const Setting angle(machine, instruction.option("coneangle"), pi / 2);
    const Setting falloff(machine, instruction.option("falloff"), 0);
    const Setting falloffMode(machine, instruction.option("falloffmode"), 0);
    const RayLimits limits(machine, instruction);
    RaySampler sampler(machine, [&](int point) {
        return RayBundle{limits.ray(points[point], normals[point], point), angle[point], samples[point], byCosine};
    });

    // How much a hit counts: less with its distance, exponentially or as a power.
    const auto coverage = [&](const Ray& ray, const Hit& hit) {
        const float rate = falloff[ray.point];
        // Without a positive falloff a hit counts in full and a miss not at all; the negated test
        // also sends a rate that is not a number this way.
        if (!hit.found() || !(rate > 0))
            return hit.found() ? 1.0F : 0.0F;
        // With rate 0.5, a hit at distance 2 counts exp(-1), about 0.37. In the other mode, rate 2
        // and distance 2 out of a maximum of 8 give 0.75 squared, about 0.56. Without a maximum
        // the quotient is 0, so such a hit counts in full.
        return falloffMode[ray.point] == 0 ? std::exp(-rate * hit.distance)
                                           : std::pow(bounded(1 - hit.distance / ray.maxDistance, 0, 1), rate);
    };

    Hemisphere found;
    const bool wantsColor = instruction.result.type == BaseType::Color;
    // The color of a hit matters only for a color result, so occlusion asks the world for
    // distances alone.
    sampler.trace(
        wantsColor ? RayPurpose::Diffuse : RayPurpose::Distance, [&](const Ray& ray, float weight, const Hit& hit) {
            const float covered = weight * coverage(ray, hit);
            // A hit weakened by falloff is partly open: with weight 0.25 and coverage 0.4 it adds
            // 0.1 to the occlusion and leaves 0.15 for the environment.
            const float open = weight - covered;
            found.occlusion[ray.point] += covered;
            found.bounced[ray.point] += covered * hit.color;
            found.openDirection[ray.point] += open * ray.direction;
            if (map && open > 0) {
                // The hemisphere spans a solid angle of 2 pi, and the root turns one ray's part of
                // it into the side of a square. With 64 rays that is the root of 0.098, about
                // 0.31, which tells the lookup how widely to blur.
                const float share = std::sqrt(2 * pi * weight); // the angle that one ray stands for
                found.environment[ray.point] += open * vec3(sampleEnvironment(*map, toMap(ray.direction), share));
            }
        });
    // This has to wait until the sampler has returned, since the last group of rays may still add
    // to any point.
    machine.forEachPoint([&](int point) { found.openDirection[point] = unit(found.openDirection[point]); });
    return found;
}

void gatherWithMap(Machine& machine, const Instruction& instruction, const Texture* map, const std::string& space)
{
    // The lookup directions are in current space and must be turned into the map's own, world
    // space unless the call names another. Without a map there is nothing to convert, and the
    // matrix work is spared.
    const Transform toMap(map ? spaceToSpace(machine, instruction, "current", space.empty() ? "world" : space)
                              : mat4(1),
                          BaseType::Vector);
    machine.forEachString(instruction.option("distribution"), [&](const std::string& distribution) {
        // Any name except "uniform" selects the cosine distribution.
        const Hemisphere found = gather(machine, instruction, map, toMap, distribution != "uniform");
        const bool wantsColor = instruction.result.type == BaseType::Color;
        computeAtPoints(machine, instruction, [&](int point) {
            // The color is the light from surfaces plus that from the environment in the open
            // part; a float result is the occlusion.
            return wantsColor ? found.bounced[point] + found.environment[point] : vec3(found.occlusion[point]);
        });
        setOutput(machine, instruction, "environmentcolor", found.environment);
        setOutput(machine, instruction, "environmentdir", found.openDirection);
        setOutput(machine, instruction, "occlusion", found.occlusion);
    });
}

/// `occlusion` and `indirectdiffuse`.
void gatherHemisphere(Machine& machine, const Instruction& instruction)
{
    const Mask entering = machine.active();
    const Operand* pointBased = instruction.option("pointbased");
    const Mask baked = pointBased ? machine.where(pointBased->registers[0]) : Mask();
    // The warning is issued only if some point asks for the data.
    if (baked.any()) {
        machine.setActive(baked);
        neutralWithoutBakedData(machine, instruction);
    }

    machine.setActive(entering & ~baked);
    if (machine.active().any()) {
        machine.forEachString(instruction.option("environmentmap"), [&](const std::string& name) {
            machine.forEachString(instruction.option("environmentspace"), [&](const std::string& space) {
                gatherWithMap(machine, instruction, findTexture(machine, name), space);
            });
        });
    }
    // The mask belongs to the caller, so it must be restored on the way out, or later instructions
    // would skip the points set aside here.
    machine.setActive(entering);
}

} // namespace

// The direction is again the second argument, as traceFrom expects, but the origin is not an
// argument here and comes from a shader variable. The blur serves as the opening angle of the
// cone.
void traceEnvironment(Machine& machine, const Instruction& instruction)
{
    traceFrom(machine, instruction, operandOf(machine.isLight() ? Triple::Ps : Triple::P),
              {machine, instruction.option("blur"), 0});
}

void addRays(Library& library)
{
    const std::string cone = "float samples, float samplecone, float bias";
    // Both results share one kernel, which looks at the result type to decide between color and
    // distance.
    library.add("color trace(point, vector; float maxdist, " + cone + ')', trace, Varies);
    library.add("float trace(point, vector; float maxdist, " + cone + ')', trace, Varies);
    library.add("color transmission(point, point; " + cone + ')', transmission, Varies);

    for (const std::string result : {"float", "color"}) {
        // The form with four points is accepted too, but tracedShadow sends its rays from the
        // first of them.
        for (const char* points : {"point", "point, point, point, point"})
            library.add(result + " shadow(string, " + points + "; float samples, float blur, float bias)", shadow,
                        Varies | TakesChannel);
    }

    // The names of the output options must match those that gatherWithMap passes to setOutput, and
    // the optional float is the sample count that gather reads as its third argument.
    const std::string hemisphere =
        "(point, normal, float?; float samples, float maxdist, float bias, float coneangle, float falloff, "
        "float falloffmode, float pointbased, string distribution, string environmentmap, string environmentspace, "
        "output color environmentcolor, output vector environmentdir, output float occlusion)";
    library.add("float occlusion" + hemisphere, gatherHemisphere, Varies);
    library.add("color indirectdiffuse" + hemisphere, gatherHemisphere, Varies);

    for (const std::string_view signature :
         {"color caustic(point, normal)", "color photonmap(string, point, normal;)",
          "color subsurface(point, normal?;)", "float bake3d(string, string, point, normal;)",
          "float texture3d(string, point, normal;)"})
        library.add(signature, neutralWithoutBakedData, Varies);
}

} // namespace rsl
