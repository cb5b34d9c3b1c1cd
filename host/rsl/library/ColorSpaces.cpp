/*
 * Converts colors between named spaces for `ctransform`. Each space has one function from RGB and
 * one to it, and a conversion chains two of them through RGB, so a new space needs no knowledge of
 * the others. The kernel looks up both names and then converts the lanes.
 */
#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"
#include "rsl/machine/Lanes.h"

#include <glm/matrix.hpp>

namespace rsl {

namespace {

float greatest(vec3 c)
{
    return std::max({c.r, c.g, c.b});
}

float least(vec3 c)
{
    return std::min({c.r, c.g, c.b});
}

/// In turns; 0 for grey.
float hueOf(vec3 c)
{
    const float top = greatest(c);
    const float chroma = top - least(c);
    if (chroma <= 0)
        return 0;
    // Each primary owns the two sixths around it, starting at 0, 2 and 4. Pure blue gives 4 + 0 =
    // 4 sixths, a hue of 2/3.
    const float sixths = top == c.r   ? (c.g - c.b) / chroma
                         : top == c.g ? 2 + (c.b - c.r) / chroma
                                      : 4 + (c.r - c.g) / chroma;
    // Hues on the blue side of red come out negative and wrap: (1, 0, 0.5) gives -0.5 sixths,
    // hence about 0.917.
    return glm::fract(sixths / 6);
}

/// The fully saturated color of a hue.
vec3 pureColor(float hue)
{
    // For green, a hue of 1/3, the sums are (2, 6, 4), the distances (1, 3, 1) and the clamped
    // result (0, 1, 0). The modulo lets hues outside 0 to 1 wrap.
    const vec3 sixthsFromOpposite = glm::abs(glm::mod(6 * hue + vec3(0, 4, 2), 6.0F) - 3.0F);
    return glm::clamp(sixthsFromOpposite - 1.0F, 0.0F, 1.0F);
}

vec3 rgbToHsv(vec3 c)
{
    // (0.5, 0.25, 0.25) becomes (0, 0.5, 0.5). Black has nothing to divide by and gets saturation
    // 0.
    return {hueOf(c), quotientOrZero(greatest(c) - least(c), greatest(c)), greatest(c)};
}

vec3 hsvToRgb(vec3 c)
{
    return c.z * glm::mix(vec3(1), pureColor(c.x), c.y);
}

vec3 rgbToHsl(vec3 c)
{
    const float sum = greatest(c) + least(c);
    // The divisor is the largest chroma possible at this lightness. It vanishes for black and
    // white, whose saturation is then 0. (1, 0.5, 0.5) has the sum 1.5 and becomes (0, 1, 0.75).
    return {hueOf(c), quotientOrZero(greatest(c) - least(c), 1 - std::abs(sum - 1)), sum / 2};
}

vec3 hslToRgb(vec3 c)
{
    return c.z + c.y * (1 - std::abs(2 * c.z - 1)) * (pureColor(c.x) - 0.5F);
}

// A column for each of red, green and blue. The primaries are those of Rec. 709.
const glm::mat3 xyzOfRgb(0.4124F, 0.2126F, 0.0193F, 0.3576F, 0.7152F, 0.1192F, 0.1805F, 0.0722F, 0.9505F);
const glm::mat3 yiqOfRgb(0.299F, 0.596F, 0.211F, 0.587F, -0.274F, -0.523F, 0.114F, -0.322F, 0.312F);

template <const glm::mat3& Matrix>
vec3 fromRgb(vec3 c)
{
    return Matrix * c;
}

template <const glm::mat3& Matrix>
vec3 toRgb(vec3 c)
{
    // Each matrix has its own instance of this function, so its inverse is computed once, at the
    // first call.
    static const glm::mat3 inverse = glm::inverse(Matrix);
    return inverse * c;
}

vec3 rgbToXyY(vec3 c)
{
    const vec3 xyz = xyzOfRgb * c;
    const float sum = xyz.x + xyz.y + xyz.z;
    return {quotientOrZero(xyz.x, sum), quotientOrZero(xyz.y, sum), xyz.y};
}

vec3 xyYToRgb(vec3 c)
{
    // Scales the chromaticity so that its second part becomes the luminance. Black arrives with y
    // = 0 and stays black.
    return toRgb<xyzOfRgb>(quotientOrZero(c.z, c.y) * vec3(c.x, c.y, 1 - c.x - c.y));
}

vec3 unchanged(vec3 c)
{
    return c;
}

struct ColorSpace {
    std::string_view name;
    vec3 (*fromRgb)(vec3);
    vec3 (*toRgb)(vec3);
};

constexpr ColorSpace colorSpaces[] = {{"rgb", unchanged, unchanged}, {"hsv", rgbToHsv, hsvToRgb},
                                      {"hsl", rgbToHsl, hslToRgb},   {"xyz", fromRgb<xyzOfRgb>, toRgb<xyzOfRgb>},
                                      {"xyy", rgbToXyY, xyYToRgb},   {"yiq", fromRgb<yiqOfRgb>, toRgb<yiqOfRgb>}};

const ColorSpace& colorSpaceNamed(Machine& machine, const Instruction& instruction, const std::string& name)
{
    // Applied to the given name alone, so the names in the table must be in lower case.
    const auto lowerCase = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (const ColorSpace& space : colorSpaces) {
        if (std::ranges::equal(name, space.name, {}, lowerCase))
            return space;
    }
    // An unknown name is reported and then treated as RGB; an empty one means RGB without a
    // warning.
    if (!name.empty())
        machine.warn(instruction, "unknown color space \"" + name + '"');
    return colorSpaces[0];
}

/// The form ([from,] to, color).
void transformColor(Machine& machine, const Instruction& instruction)
{
    const auto& arguments = instruction.arguments;
    const Reader<vec3> colors(machine, arguments.back());
    machine.forEachString(arguments.size() == 3 ? &arguments[0] : nullptr, [&](const std::string& fromName) {
        // Counted from the back, because the target space stands right before the color in both
        // forms.
        machine.forEachString(&arguments[arguments.size() - 2], [&](const std::string& toName) {
            const ColorSpace& from = colorSpaceNamed(machine, instruction, fromName);
            const ColorSpace& to = colorSpaceNamed(machine, instruction, toName);
            machine.spend(16 * machine.activeLaneCount());
            compute(machine, instruction, [&](int lane) { return to.fromRgb(from.toRgb(colors[lane])); });
        });
    });
}

} // namespace

void addColorSpaces(Library& library)
{
    library.add("color ctransform(string, color)", transformColor);
    library.add("color ctransform(string, string, color)", transformColor);
}

} // namespace rsl
