/*
 * Registers the scalar and componentwise mathematics of the shading language. Most functions are
 * small lambdas on floats that `pure` or `componentwise` turns into kernels, with inputs such as a
 * zero divisor or a negative root given a defined result. `extreme` and `arrayLength` are kernels
 * in their own right, because they need the argument list or an argument's type.
 */
#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"
#include "rsl/machine/Lanes.h"

namespace rsl {

namespace {

// The work charged for a trigonometric function or a logarithm.
constexpr int transcendental = 16;

/// The least or the greatest of any number of arguments, by component.
template <class Better>
void extreme(Machine& machine, const Instruction& instruction)
{
    for (size_t c = 0; c < instruction.result.registers.size(); ++c) {
        // The charge is per component: three arguments at 8 active lanes cost 24.
        machine.spend(static_cast<std::int64_t>(instruction.arguments.size()) * machine.activeLaneCount());
        const auto best = [&](int lane) {
            // Starting from the first argument means no artificial limit is needed; the loop
            // comparing it with itself changes nothing. A later argument that is no number loses
            // every comparison and is passed over, but a first one stays.
            float value = valueAt<float>(machine, instruction.arguments[0], lane, c);
            for (const Operand& argument : instruction.arguments)
                value = std::min(value, valueAt<float>(machine, argument, lane, c), Better());
            return value;
        };
        compute(machine, instruction, best, c);
    }
}

void arrayLength(Machine& machine, const Instruction& instruction)
{
    // The length belongs to the type, so no element is read and the result is uniform.
    setUniformResult(machine, instruction, static_cast<float>(instruction.arguments[0].type.length));
}

float smoothstep(float low, float high, float value)
{
    // The division is reached only strictly between the bounds, so equal bounds give a clean step:
    // 1 from the bound upwards, 0 below. With bounds 0 and 4, the value 1 gives x = 0.25 and a
    // result of 0.15625.
    const float x = value >= high ? 1 : (value <= low ? 0 : (value - low) / (high - low));
    return x * x * (3 - 2 * x);
}

void addTrigonometry(Library& library)
{
    library.add("float radians(float)", pure([](float x) { return x * (pi / 180); }));
    library.add("float degrees(float)", pure([](float x) { return x * (180 / pi); }));
    library.add("float sin(float)", pure<transcendental>([](float x) { return std::sin(x); }));
    library.add("float cos(float)", pure<transcendental>([](float x) { return std::cos(x); }));
    library.add("float tan(float)", pure<transcendental>([](float x) { return std::tan(x); }));
    // Rounding takes a dot product of unit vectors just past 1.
    library.add("float asin(float)", pure<transcendental>([](float x) { return std::asin(bounded(x, -1, 1)); }));
    // `bounded` turns what is no number into -1, so the result is then pi.
    library.add("float acos(float)", pure<transcendental>([](float x) { return std::acos(bounded(x, -1, 1)); }));
    library.add("float atan(float)", pure<transcendental>([](float x) { return std::atan(x); }));
    library.add("float atan(float, float)", pure<transcendental>([](float y, float x) { return std::atan2(y, x); }));
}

void addPowers(Library& library)
{
    library.add("T pow(T, T)", componentwise([](float x, float y) { return std::pow(x, y); }));
    library.add("T exp(T)", componentwise([](float x) { return std::exp(x); }));
    // The test is written so that both a negative number and a non-number give 0.
    library.add("T sqrt(T)", componentwise([](float x) { return std::sqrt(x > 0 ? x : 0); }));
    // Zero and below give 0, not infinity.
    library.add("float inversesqrt(float)", pure([](float x) { return x > 0 ? 1 / std::sqrt(x) : 0; }));
    library.add("float log(float)", pure<transcendental>([](float x) { return std::log(x); }));
    // Changes the base by division: log(8, 2) is 3.
    library.add("float log(float, float)",
                pure<transcendental>([](float x, float base) { return std::log(x) / std::log(base); }));
}

void addPiecewise(Library& library)
{
    library.add("T abs(T)", componentwise([](float x) { return std::abs(x); }));
    library.add("T sign(T)", componentwise([](float x) { return x > 0 ? 1.0F : (x < 0 ? -1.0F : 0.0F); }));
    library.add("T floor(T)", componentwise([](float x) { return std::floor(x); }));
    library.add("T ceil(T)", componentwise([](float x) { return std::ceil(x); }));
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    library.add("T round(T)", componentwise([](float x) { return std::round(x); }));
    // The result takes the sign of the divisor, unlike `std::fmod`: mod(-1, 3) is -1 - 3 * -1 = 2.
    // A zero divisor gives 0.
    library.add("T mod(T, T)", componentwise([](float a, float b) { return b != 0 ? a - b * std::floor(a / b) : 0; }));
    library.add("T min(T, T)", componentwise([](float a, float b) { return std::min(a, b); }));
    library.add("T max(T, T)", componentwise([](float a, float b) { return std::max(a, b); }));
    library.add("T min(T, T, T, T...)", extreme<std::less<>>);
    library.add("T max(T, T, T, T...)", extreme<std::greater<>>);
    library.add("T clamp(T, T, T)",
                componentwise([](float x, float low, float high) { return bounded(x, low, high); }));
    // The weight is not limited, so mix(0, 10, 1.5) gives 15.
    library.add("T mix(T, T, T)", componentwise([](float x, float y, float a) { return x * (1 - a) + y * a; }));
    // The comparison becomes 1 or 0, and a value right on the edge gives 1.
    library.add("T step(T, T)", componentwise([](float edge, float x) { return x >= edge; }));
    library.add("T smoothstep(T, T, T)",
                componentwise([](float low, float high, float x) { return smoothstep(low, high, x); }));
}

} // namespace

void addMathematics(Library& library)
{
    addTrigonometry(library);
    addPowers(library);
    addPiecewise(library);
    library.add("float arraylength(any[])", arrayLength);
}

} // namespace rsl
