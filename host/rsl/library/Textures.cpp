/*
 * Looks up images for the language's texture and environment functions. A kernel goes through the
 * names its active points use and hands each to lookUp, which finds the image, reads the options
 * into a Filter and writes the chosen channels. The kernels differ only in the function they pass
 * along, which works out where to sample and over what area. That area comes from the neighbours'
 * lanes, from du and dv, or from the four corners given.
 */
#include "rsl/library/Textures.h"

#include "rsl/library/Derivatives.h"
#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"
#include "rsl/library/Rays.h"

namespace rsl {

namespace {

using glm::vec2;
using glm::vec4;

constexpr int workOfSample = 96;

/// The options that every look-up takes.
class Filter {
public:
    // An option for one direction goes before the general one: with width 2 and swidth 3, s is
    // widened by 3 and t by 2. Where neither is given, either returns null and the Setting falls
    // back to its constant.
    Filter(Machine& machine, const Instruction& instruction)
        : m_channel(machine, instruction.option("channel"), 0), m_fill(machine, instruction.option("fill"), 0),
          m_sWidth(machine, either(instruction, "swidth", "width"), 1),
          m_tWidth(machine, either(instruction, "twidth", "width"), 1),
          m_sBlur(machine, either(instruction, "sblur", "blur"), 0),
          m_tBlur(machine, either(instruction, "tblur", "blur"), 0)
    {
    }

    /// The area to average over where a pixel covers `footprint`.
    vec2 widened(vec2 footprint, int lane) const
    {
        // The width scales the footprint while the blur is added whatever its size: a footprint of
        // 0.01 with width 2 and blur 0.1 gives 0.12. Negative options count by their size.
        const vec2 width =
            glm::abs(footprint * vec2(m_sWidth[lane], m_tWidth[lane])) + glm::abs(vec2(m_sBlur[lane], m_tBlur[lane]));
        return {finiteOrZero(width.s), finiteOrZero(width.t)};
    }

    /// Three channels of a sample, from the chosen one on.
    vec3 channels(vec4 sample, int lane) const
    {
        // Limited before the cast, as a float outside the range of int has no defined conversion.
        // Channels past the fourth take the fill: from channel 3 on, the result is sample[3],
        // fill, fill.
        const auto first = static_cast<int>(bounded(m_channel[lane], 0, 4));
        const auto channel = [&](int index) { return index < 4 ? sample[index] : m_fill[lane]; };
        return {channel(first), channel(first + 1), channel(first + 2)};
    }

private:
    static const Operand* either(const Instruction& instruction, std::string_view name, std::string_view fallback)
    {
        const Operand* option = instruction.option(name);
        return option ? option : instruction.option(fallback);
    }

    Setting m_channel, m_fill, m_sWidth, m_tWidth, m_sBlur, m_tBlur;
};

/// Sets the result from the named texture, black where there is none. `sample` takes the texture, the filter, a
/// point and one of its lanes. The neighbours are looked up too, for the sake of bump maps.
template <class Sample>
void lookUp(Machine& machine, const Instruction& instruction, const std::string& name, Sample sample)
{
    const Texture* texture = findTexture(machine, name);
    const Filter filter(machine, instruction);
    // The float forms have one register and the color forms three, so a float receives the first
    // chosen channel alone.
    const size_t components = instruction.result.registers.size();
    std::array<float*, 3> result{};
    for (size_t c = 0; c < components; ++c)
        result[c] = machine.registers().overwrite(instruction.result.registers[c]);

    machine.spend(workOfSample * machine.activeLaneCount());
    machine.forEachPoint([&](int point) {
        machine.forEachLaneOf(point, [&](int lane) {
            // A missing texture gives zero in every component, without regard to the fill option.
            const vec3 value = texture ? filter.channels(sample(*texture, filter, point, lane), lane) : vec3(0);
            for (size_t c = 0; c < components; ++c)
                result[c][lane] = value[static_cast<int>(c)];
        });
    });
}

vec4 sampleAt(const Texture& texture, vec2 st, vec2 width)
{
    return texture.sample({finiteOrZero(st.s), finiteOrZero(st.t)}, width);
}

// The larger change counts, not the sum: 0.02 along u and -0.05 along v give 0.05.
float extent(Change<float> change)
{
    return std::max(std::abs(change.alongU), std::abs(change.alongV));
}

/// The form (name [, s [, t]]).
void texture(Machine& machine, const Instruction& instruction)
{
    // A coordinate left out comes from the global s or t, each for itself. The Reader keeps
    // pointers to the lanes and not the operand, so the temporary operand may go.
    const auto coordinate = [&](size_t argument, Scalar global) {
        const Operand* given = instruction.argument(argument);
        return given ? Reader<float>(machine, *given) : Reader<float>(machine, {BaseType::Float, {registerOf(global)}});
    };
    const Reader<float> s = coordinate(1, Scalar::s);
    const Reader<float> t = coordinate(2, Scalar::t);
    const Globals globals = machine.globals();

    machine.forEachString(instruction.argument(0), [&](const std::string& name) {
        lookUp(machine, instruction, name, [&](const Texture& image, const Filter& filter, int point, int lane) {
            // Looking up at s and t is no reason to shade the neighbours: these mostly run as u and v do.
            const vec2 footprint = machine.hasNeighbours()
                                       ? vec2(extent({machine, s, point}), extent({machine, t, point}))
                                       : vec2(globals.get(Scalar::du, point), globals.get(Scalar::dv, point));
            // The position is the lane's own but the area is the point's, so a point and its
            // neighbours differ only in where they sample.
            return sampleAt(image, {s[lane], t[lane]}, filter.widened(footprint, point));
        });
    });
}

/// The form with s and t of four corners.
void textureOverCorners(Machine& machine, const Instruction& instruction)
{
    machine.forEachString(instruction.argument(0), [&](const std::string& name) {
        lookUp(machine, instruction, name, [&](const Texture& image, const Filter& filter, int, int lane) {
            // Starts inside out, so that the first corner sets both bounds.
            vec2 low(std::numeric_limits<float>::max());
            vec2 high = -low;
            for (size_t i = 1; i < instruction.arguments.size(); i += 2) {
                const vec2 corner(valueAt<float>(machine, instruction.arguments[i], lane),
                                  valueAt<float>(machine, instruction.arguments[i + 1], lane));
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
            // Samples the middle of the box around the corners, as wide as the box: with s from
            // 0.2 to 0.4, at 0.3 over 0.2.
            return sampleAt(image, (low + high) / 2.0F, filter.widened(high - low, lane));
        });
    });
}

/// The forms with one direction and with four.
void environment(Machine& machine, const Instruction& instruction)
{
    const auto directions = std::span(instruction.arguments).subspan(1);
    // The directions are brought to unit length before the sum, so that a longer one does not pull
    // the centre towards itself.
    const auto directionAt = [&](int lane) {
        vec3 sum(0);
        for (const Operand& direction : directions)
            sum += unit(valueAt<vec3>(machine, direction, lane));
        return unit(sum);
    };

    machine.forEachString(instruction.argument(0), [&](const std::string& name) {
        // This name stands for tracing rays instead of an image. The return ends the work for this
        // name only; the other names are still looked up.
        if (name == tracedMapName) {
            traceEnvironment(machine, instruction);
            return;
        }
        lookUp(machine, instruction, name, [&](const Texture& image, const Filter& filter, int point, int lane) {
            const vec3 centre = directionAt(point);
            // With four directions this is about the breadth of the area: a first corner 0.1 from
            // the centre gives 0.2. With one direction it is about zero, and the loop over the
            // neighbours below supplies the spread. Distances between unit vectors stand in for
            // angles, which they come close to when small.
            float spread = 2 * glm::distance(centre, unit(valueAt<vec3>(machine, directions[0], point)));
            machine.forEachLaneOf(
                point, [&](int other) { spread = std::max(spread, glm::distance(centre, directionAt(other))); });
            return sampleEnvironment(image, directionAt(lane), filter.widened(vec2(spread), point).s);
        });
    });
}

} // namespace

const Texture* findTexture(Machine& machine, const std::string& name)
{
    const Texture* texture = name.empty() ? nullptr : machine.world().texture(name);
    if (!texture && !name.empty())
        machine.world().warn("the texture \"" + name + "\" is missing or cannot be read");
    return texture;
}

vec4 sampleEnvironment(const Texture& texture, vec3 direction, float angle)
{
    // The second call of unit restores the length if finiteOrZero has changed a component. A zero
    // vector points nowhere, so it gives zero without reaching the texture.
    const vec3 normalised = unit(finiteOrZero(unit(direction)));
    return normalised == vec3(0) ? vec4(0) : texture.sampleDirection(normalised, angle);
}

void addTextures(Library& library)
{
    // Registers a form twice, for a color and a float result, with the same kernel. The head must
    // leave its parenthesis open, as the options are appended after a semicolon and the
    // parenthesis is closed last.
    const auto add = [&](std::string_view head, std::string_view moreOptions, Kernel kernel, unsigned effects) {
        for (const std::string_view result : {"color ", "float "}) {
            std::string signature(result);
            signature.append(head).append("; string filter, float width, float swidth, float twidth, float blur, "
                                          "float sblur, float tblur, float fill, float channel, float samples");
            library.add(signature.append(moreOptions).append(")"), kernel, Varies | TakesChannel | effects);
        }
    };
    constexpr std::string_view traced = ", float bias, float maxdist, output float occlusion, output color opacity";

    // Given s and t need the neighbours to measure their change, hence Differentiates below. The
    // name alone can do with du and dv, and four corners carry their own area.
    add("texture(string", {}, texture, NoEffect);
    add("texture(string, float, float?", {}, texture, Differentiates);
    add("texture(string, float, float, float, float, float, float, float, float", {}, textureOverCorners, NoEffect);
    add("environment(string, vector", traced, environment, Differentiates);
    add("environment(string, vector, vector, vector, vector", traced, environment, NoEffect);
}

} // namespace rsl
