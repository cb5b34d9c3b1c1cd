/*
 * Runs the lighting statements and the reflection functions over a batch of points. On the
 * emitting side, `illuminate` and `solar` write L, mark the points they reach in the frame's `lit`
 * mask and then run the statement's body. On the receiving side, `illuminance` and `sumLights`
 * walk the `Lights`, shine each suitable one and read that mask back. `illuminance` then runs a
 * body with L, Cl and Ol set, while `sumLights` adds up a response for the reflection functions. A
 * `Cone` limits the reach of `illuminate` and `illuminance`, and both narrow the active points
 * through `runBodyAt`.
 */
#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"
#include "rsl/machine/Lights.h"

#include <utility>

namespace rsl {

namespace {

// The work charged per active lane for each light that is gathered, and for a call of
// `specularbrdf`.
constexpr int workOfLight = 24;

/// The optional axis and angle of a lighting statement. Without an angle it is a hemisphere.
class Cone {
public:
    // `axisArgument` is the index of the axis, and the angle must come right after it. A missing
    // angle becomes pi / 2, whose cosine is about 0, hence the hemisphere.
    Cone(Machine& machine, const Instruction& instruction, size_t axisArgument)
        : m_angles(machine, instruction.argument(axisArgument + 1), pi / 2)
    {
        // Without an axis `m_axes` stays empty, and `contains` then accepts every direction
        // whatever the angle.
        if (const Operand* axis = instruction.argument(axisArgument))
            m_axes.emplace(machine, *axis);
    }

    // Neither the direction nor the axis needs unit length. Not const, because it remembers the
    // cosine of the last angle.
    bool contains(vec3 direction, int point)
    {
        // An angle of pi or more has to be caught here, since the cosine rises again past pi: at 4
        // radians it is about -0.65, which would shut out directions that a full sphere contains.
        // A zero direction, from a light right at the point, has no angle to compare and counts as
        // inside.
        const float angle = m_angles[point];
        if (!m_axes || angle >= pi || direction == vec3(0))
            return true;
        // The cosine is computed again only when the angle differs from the previous point's. The
        // members start as 0 and 1, a matching pair, so a first angle of 0 is right without a
        // computation.
        if (angle != std::exchange(m_lastAngle, angle))
            m_cosine = std::cos(angle);
        return glm::dot(unit(direction), unit((*m_axes)[point])) >= m_cosine;
    }

private:
    std::optional<Reader<vec3>> m_axes;
    Setting m_angles;
    float m_lastAngle = 0;
    float m_cosine = 1;
};

/// Runs the statement's body at some of the active points.
void runBodyAt(Machine& machine, const Instruction& instruction, const Mask& points)
{
    // `points` is meant to be a subset of the active ones. The rest are remembered before the body
    // runs and joined afterwards to whatever is still active, so points that the body switched off
    // stay off. Restoring the whole earlier mask would bring them back.
    const Mask others = machine.active() & ~points;
    machine.setActive(points);
    machine.run(instruction.blocks[0]);
    machine.setActive(machine.active() | others);
}

void illuminate(Machine& machine, const Instruction& instruction)
{
    // L runs from the light to the surface here, as target minus source. On the receiving side the
    // direction is used the other way round, towards the light.
    const Reader<vec3> source(machine, instruction.arguments[0]);
    const Reader<vec3> target(machine, operandOf(Triple::Ps));
    const Writer<vec3> direction(machine, operandOf(Triple::L), OtherLanes::Kept);
    Cone cone(machine, instruction, 1);
    Mask lit;
    machine.forEachPoint([&](int point) { lit[point] = cone.contains(target[point] - source[point], point); });
    machine.forEachLane([&](int lane) { direction.set(lane, target[lane] - source[lane]); });
    // The mask is added to, not replaced, so that several statements in one light each contribute
    // their points. L is written at all active lanes, but the body runs only inside the cone.
    machine.frame().lit |= lit;
    machine.frame().distant = false;
    runBodyAt(machine, instruction, lit);
}

/// Without an axis the light comes from everywhere, which is taken as from straight above each point.
void solar(Machine& machine, const Instruction& instruction)
{
    if (const Operand* axis = instruction.argument(0)) {
        // The axis is copied register by register and keeps its length.
        for (int c = 0; c < 3; ++c)
            machine.assign(registerOf(Triple::L, c), machine.registers(), axis->registers[c]);
    } else {
        // The normal is negated because L points along the light's travel, down onto the surface.
        const Reader<vec3> normal(machine, operandOf(Triple::Ns));
        const Writer<vec3> direction(machine, operandOf(Triple::L), OtherLanes::Kept);
        machine.forEachLane([&](int lane) { direction.set(lane, -unit(normal[lane])); });
    }
    machine.frame().lit |= machine.active();
    machine.frame().distant = true;
    machine.run(instruction.blocks[0]);
}

/// Whether any of the parts between the separators, without the blanks around it, passes a test.
template <class Test>
bool anyPart(std::string_view text, char separator, Test test)
{
    // Using `<=` makes an empty text count as one empty part. For "a, b" the parts begin at 0 and
    // 2, and the next start, 5, ends the loop.
    for (size_t start = 0; start <= text.size();) {
        std::string_view part = text.substr(start, text.find(separator, start) - start);
        // This must use the length before trimming, or the next start would fall short of the
        // separator.
        start += part.size() + 1;
        // For a part of blanks only, the search gives npos, which `min` cuts down to the part's
        // size. The next search then also gives npos, and adding 1 wraps it to 0, leaving an empty
        // part.
        part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
        if (test(part.substr(0, part.find_last_not_of(' ') + 1)))
            return true;
    }
    return false;
}

/// `wanted` is a name, "-name" or "*", or several joined by "&" and "|". An ambient light has no direction, and is
/// met only by those who ask for it by name.
bool isWanted(std::string_view wanted, std::string_view categories, bool ambient)
{
    // One alternative that holds is enough. With "key&-fill", a light of categories "key,rim"
    // passes both terms, while "key,fill" is refused by the second.
    return anyPart(wanted, '|', [&](std::string_view alternative) {
        bool named = false;
        const bool refused = anyPart(alternative, '&', [&](std::string_view term) {
            const bool negated = term.starts_with('-');
            const std::string_view name = term.substr(negated ? 1 : 0);
            // An empty name or "*" fits every light, so it refuses only when negated. It does not
            // set `named`, which is why "*" leaves ambient lights out.
            if (name.empty() || name == "*")
                return negated;
            const bool listed = anyPart(categories, ',', [&](std::string_view category) { return category == name; });
            // An ambient light needs a listed name in the same alternative: "-fill" alone refuses
            // nothing, yet does not admit it.
            named |= listed;
            return listed == negated;
        });
        return !refused && (named || !ambient);
    });
}

// Writes one light's direction, color and opacity into the receiving shader's variables, then runs
// the body where that light arrives.
void runBodyForLight(Machine& machine, const Instruction& instruction, const IncomingLight& light, size_t axisArgument)
{
    const Writer<vec3> direction(machine, operandOf(Triple::L), OtherLanes::Kept);
    const Writer<vec3> color(machine, operandOf(Triple::Cl), OtherLanes::Kept);
    const Writer<vec3> opacity(machine, operandOf(Triple::Ol), OtherLanes::Kept);
    machine.spend(workOfLight * machine.activeLaneCount());
    machine.forEachLane([&](int lane) {
        direction.set(lane, light.direction(lane));
        color.set(lane, light.color(lane));
        opacity.set(lane, light.opacity(lane));
    });

    Cone cone(machine, instruction, axisArgument);
    Mask lit;
    // A point must be lit by the light's own statements and also lie in the receiver's cone around
    // its axis.
    machine.forEachPoint(
        [&](int point) { lit[point] = light.frame().lit[point] && cone.contains(light.direction(point), point); });

    // The body can reach this light's parameters through the current light, as `messageFromLight`
    // does. The previous one is put back, so an inner statement does not disturb an outer one.
    Frame* outer = machine.currentLight();
    machine.setCurrentLight(&light.frame());
    runBodyAt(machine, instruction, lit);
    machine.setCurrentLight(outer);
}

void illuminance(Machine& machine, const Instruction& instruction)
{
    // A leading string shifts the other arguments by one: the position is then argument 1, the
    // axis 2 and the angle 3, instead of 0, 1 and 2.
    const bool categorised = instruction.arguments[0].type == BaseType::String;
    const size_t position = categorised ? 1 : 0;
    Lights lights(machine);
    machine.forEachString(categorised ? instruction.argument(0) : nullptr, [&](const std::string& wanted) {
        // The active points are tested again before each light, because the body may have switched
        // off the last of them, and the remaining lights then need not shine.
        for (size_t i = 0; i < lights.size() && machine.active().any(); ++i) {
            if (wanted.empty() ? !lights.isAmbient(i) : isWanted(wanted, lights.categories(i), lights.isAmbient(i)))
                runBodyForLight(machine, instruction, lights.shine(i, instruction.arguments[position]), position + 1);
        }
    });
}

/// Sums the ambient lights, or else the others, each weighted by `response` to its unit direction at a lane. A light
/// takes itself out by a parameter named `optOut`.
template <class Response>
void sumLights(Machine& machine, const Instruction& instruction, bool ambient, std::string_view optOut,
               Response response)
{
    // The sum starts at zero, which is also the result when no light takes part.
    setUniformResult(machine, instruction, vec3(0));
    Lights lights(machine);
    for (size_t i = 0; i < lights.size(); ++i) {
        if (lights.isAmbient(i) != ambient)
            continue;
        const IncomingLight light = lights.shine(i, operandOf(Triple::P));
        const Operand* variable = findParameter(light.frame(), optOut, BaseType::Float);
        // Both are opened anew for each light, so that `before` reads the total the previous
        // lights left.
        const Reader<vec3> before(machine, instruction.result);
        const Writer<vec3> sum(machine, instruction.result, OtherLanes::Kept);
        machine.spend(workOfLight * machine.activeLaneCount());
        machine.forEachPoint([&](int point) {
            if (!light.frame().lit[point])
                return;
            machine.forEachLaneOf(point, [&](int lane) {
                // A parameter of 0.25 leaves a share of 0.75. At 1 or more the share is not
                // positive, so the response is not even evaluated; a light without the parameter
                // counts in full.
                const float share = variable ? 1 - light.frame().registers.at(variable->registers[0], lane) : 1;
                const float weight = share > 0 ? share * response(unit(light.direction(lane)), lane) : 0;
                if (weight != 0)
                    sum.set(lane, before[lane] + weight * light.color(lane));
            });
        });
    }
}

// An ambient light has no direction, so the response ignores it and weighs each light by 1.
void ambient(Machine& machine, const Instruction& instruction)
{
    sumLights(machine, instruction, true, {}, [](vec3, int) { return 1.0F; });
}

void diffuse(Machine& machine, const Instruction& instruction)
{
    // The normal is used at the length it is given, so the weight is a plain cosine only for a
    // unit normal.
    const Reader<vec3> normal(machine, instruction.arguments[0]);
    sumLights(machine, instruction, false, "__nondiffuse",
              [&](vec3 toLight, int lane) { return std::max(0.0F, glm::dot(toLight, normal[lane])); });
}

/// A cosine to a power. Rounding takes a cosine past 1, which a high power would blow up.
float lobe(float cosine, float exponent)
{
    return cosine > 0 ? std::pow(std::min(cosine, 1.0F), exponent) : 0;
}

/// How sharp a highlight of a roughness is: the power of the half-way vector's cosine is `sharpness / roughness`.
enum class Sharpness {
    Standard = 1, ///< the standard's own formula, which `specularstd` keeps
    Renderer = 8, ///< what the renderers that artists finish with show for `specular` and `specularbrdf`
};

// The three vectors should have unit length, or the half-way vector does not bisect the angle. A
// roughness of 0.1 gives an exponent of 80 for `Renderer` and 10 for `Standard`.
float highlight(vec3 toLight, vec3 normal, vec3 toViewer, float roughness, Sharpness sharpness = Sharpness::Renderer)
{
    // Keeps the exponent finite and positive for a roughness of zero or below.
    constexpr float smoothest = 1e-6F;
    const auto exponent = static_cast<float>(sharpness) / std::max(roughness, smoothest);
    return lobe(glm::dot(normal, unit(toLight + toViewer)), exponent);
}

template <Sharpness sharpness>
void specular(Machine& machine, const Instruction& instruction)
{
    const Reader<vec3> normal(machine, instruction.arguments[0]);
    const Reader<vec3> toViewer(machine, instruction.arguments[1]);
    const Reader<float> roughness(machine, instruction.arguments[2]);
    sumLights(machine, instruction, false, "__nonspecular", [&](vec3 toLight, int lane) {
        // Only the sign matters here, so the normal can be used before it is made a unit. Without
        // the test, a light behind the surface could still give a highlight, as its half-way
        // vector may lie in front.
        const bool faces = glm::dot(toLight, normal[lane]) > 0;
        return faces ? highlight(toLight, unit(normal[lane]), unit(toViewer[lane]), roughness[lane], sharpness) : 0;
    });
}

void phong(Machine& machine, const Instruction& instruction)
{
    const Reader<vec3> normal(machine, instruction.arguments[0]);
    const Reader<vec3> toViewer(machine, instruction.arguments[1]);
    const Reader<float> size(machine, instruction.arguments[2]);
    sumLights(machine, instruction, false, "__nonspecular", [&](vec3 toLight, int lane) {
        // The view direction is mirrored at the normal and compared with the light, which gives
        // the same cosine as mirroring the light.
        const vec3 mirrored = glm::reflect(-unit(toViewer[lane]), unit(normal[lane]));
        return glm::dot(toLight, normal[lane]) > 0 ? lobe(glm::dot(mirrored, toLight), size[lane]) : 0;
    });
}

} // namespace

void addLighting(Library& library)
{
    library.add("void illuminate(point, vector?, float?)", illuminate, EmitsLight);
    library.add("void solar(vector?, float?)", solar, EmitsLight);
    library.add("void illuminance(point, vector?, float?;)", illuminance, RunsLights);
    library.add("void illuminance(string, point, vector?, float?;)", illuminance, RunsLights);

    // These vary even with uniform arguments, because the lights are gathered at each point's own
    // P.
    library.add("color ambient()", ambient, Varies | RunsLights);
    library.add("color diffuse(normal)", diffuse, Varies | RunsLights);
    library.add("color specular(normal, vector, float)", specular<Sharpness::Renderer>, Varies | RunsLights);
    library.add("color specularstd(normal, vector, float)", specular<Sharpness::Standard>, Varies | RunsLights);
    library.add("color phong(normal, vector, float)", phong, Varies | RunsLights);
    // Depends on nothing but its arguments and runs no lights, so it needs neither effect.
    library.add("color specularbrdf(vector, normal, vector, float)",
                pure<workOfLight>([](vec3 toLight, vec3 normal, vec3 toViewer, float roughness) {
                    return vec3(highlight(toLight, normal, toViewer, roughness));
                }));
}

} // namespace rsl
