/*
 * Evaluates splines through a list of knots with a choice of named bases. The kernel looks up the
 * basis, works out whether the knots are separate arguments or one array, and evaluates each
 * component of the result on its own. evaluate finds the segment that holds the position and
 * blends its four knots by the weights of the basis.
 */
#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"
#include "rsl/machine/Lanes.h"

namespace rsl {

namespace {

using glm::vec4;

struct Basis {
    std::string_view name;
    /// The knots from one segment to the next.
    size_t step;
    /// The weights of a segment's four knots at a position from 0 to 1.
    vec4 (*weights)(float x);
};

// The weights are (0, 1, 0, 0) at 0 and (0, 0, 1, 0) at 1, so the curve passes through the two
// middle knots of a segment.
vec4 catmullRom(float x)
{
    return 0.5F * vec4(x * (x * (2 - x) - 1), x * x * (3 * x - 5) + 2, x * (x * (4 - 3 * x) + 1), x * x * (x - 1));
}

// At 0 the weights are 1/6, 4/6, 1/6 and 0: the curve is drawn towards the knots without passing
// through them in general.
vec4 bSpline(float x)
{
    const float y = 1 - x;
    return vec4(y * y * y, 4 + 3 * x * x * (x - 2), 4 + 3 * y * y * (y - 2), x * x * x) / 6.0F;
}

vec4 bezier(float x)
{
    const float y = 1 - x;
    return {y * y * y, 3 * y * y * x, 3 * y * x * x, x * x * x};
}

// The knots alternate between a value and a tangent, which is why this basis advances by 2.
vec4 hermite(float x)
{
    const float y = 1 - x;
    return {y * y * (1 + 2 * x), x * y * y, x * x * (1 + 2 * y), -x * x * y};
}

// Blends the two middle knots, so with four or more knots the first and the last have no
// influence.
vec4 linear(float x)
{
    return {0, 1 - x, x, 0};
}

// The first entry doubles as the fallback for unknown names, so its place matters; the empty name
// selects the same curve.
constexpr Basis bases[] = {{"catmull-rom", 1, catmullRom}, {"catmullrom", 1, catmullRom}, {"", 1, catmullRom},
                           {"b-spline", 1, bSpline},       {"bspline", 1, bSpline},       {"bezier", 3, bezier},
                           {"hermite", 2, hermite},        {"linear", 1, linear}};

/// `knot` gives the value of a knot by its index.
float evaluate(const Basis& basis, float position, size_t knots, auto knot)
{
    // Too few knots for a cubic are joined by straight lines.
    const bool cubic = knots >= 4;
    // Knots that do not complete a segment are ignored: with a step of 3, both 7 and 8 knots make
    // 2 segments. A single knot still counts as one segment.
    const size_t segments = cubic ? (knots - 4) / basis.step + 1 : std::max<size_t>(knots - 1, 1);
    const float scaled = bounded(position, 0, 1) * static_cast<float>(segments);
    // Position 1 would land one past the end. With 2 segments it scales to 2, and the minimum
    // keeps it in segment 1 with x = 1. Position 0.75 scales to 1.5, the middle of that segment.
    const size_t segment = std::min(static_cast<size_t>(scaled), segments - 1);
    const float x = scaled - static_cast<float>(segment);
    // The inner minimum lets a single knot be blended with itself, which gives a constant.
    if (!cubic)
        return knot(segment) * (1 - x) + knot(std::min(segment + 1, knots - 1)) * x;

    const size_t first = segment * basis.step;
    return glm::dot(basis.weights(x), vec4(knot(first), knot(first + 1), knot(first + 2), knot(first + 3)));
}

void splineIn(const Basis& basis, Machine& machine, const Instruction& instruction, size_t positionArgument)
{
    const Operand& position = instruction.arguments[positionArgument];
    const auto knots = std::span(instruction.arguments).subspan(positionArgument + 1);
    const bool array = knots[0].type.isArray();
    const size_t count = array ? static_cast<size_t>(knots[0].type.length) : knots.size();
    const size_t components = instruction.result.registers.size();

    for (size_t c = 0; c < components; ++c) {
        const auto valueOfLane = [&](int lane) {
            return evaluate(basis, valueAt<float>(machine, position, lane), count, [&](size_t k) {
                // An array keeps the registers of its knots one after another, so component 1 of
                // knot 2 in an array of colors is register 2 * 3 + 1 = 7. Separate knots are
                // operands of their own and need just the component.
                return valueAt<float>(machine, knots[array ? 0 : k], lane, array ? k * components + c : c);
            });
        };
        machine.spend(16 * machine.activeLaneCount() + static_cast<std::int64_t>(count));
        compute(machine, instruction, valueOfLane, c);
    }
}

void spline(Machine& machine, const Instruction& instruction)
{
    // A leading string names the basis and moves the position, and the knots behind it, one
    // argument along.
    const bool named = instruction.arguments[0].type == BaseType::String;
    machine.forEachString(named ? instruction.argument(0) : nullptr, [&](const std::string& name) {
        const Basis* basis = std::ranges::find(bases, name, &Basis::name);
        if (basis == std::end(bases)) {
            machine.warn(instruction, "unknown spline basis \"" + name + '"');
            basis = std::begin(bases);
        }
        splineIn(*basis, machine, instruction, named ? 1 : 0);
    });
}

} // namespace

void addSplines(Library& library)
{
    // The repeating parameter may match nothing, so the shortest call has two knots.
    library.add("T spline(float, T, T, T...)", spline);
    library.add("T spline(float, T[])", spline);
    library.add("T spline(string, float, T, T, T...)", spline);
    library.add("T spline(string, float, T[])", spline);
}

} // namespace rsl
