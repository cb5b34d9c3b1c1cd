#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"
#include "rsl/machine/Lanes.h"
#include "rsl/machine/Random.h"

#include <glm/gtc/noise.hpp>

#include <bit>

// With GLM's noise inlined, a loop over it runs on eight positions at once and some fifteen times as fast. That takes
// AVX2, so there is a second copy for other processors. Both give the same numbers.
#if defined(__x86_64__) && defined(__ELF__) && !defined(__clang__)
#define VECTORISED [[gnu::flatten, gnu::target_clones("avx2", "default")]]
#else
#define VECTORISED
#endif

namespace rsl {

namespace {

using glm::vec4;

constexpr int workOfNoise = 32;

/// The components of a color or vector noise are one noise at three places. They are whole cells apart, so that all
/// are 0.5 on the lattice, and by primes, so that a short period does not make them alike.
constexpr float channelOffsets[] = {0, 61, 137};

/// GLM's noise repeats after this many cells.
constexpr float longestPeriod = 289;

using Packed = std::array<float, Machine::maxLanes>;

/// The positions of the active lanes, side by side without gaps; just one when all arguments are uniform.
/// Consecutive arguments make up the `N` coordinates, and coordinates that they lack are zero.
template <int N>
class Positions {
public:
    Positions(Machine& machine, const Instruction& instruction, std::span<const Operand> arguments)
        : m_count(machine.hasUniformArguments(instruction) ? 1 : machine.activeLaneCount())
    {
        auto coordinate = m_coordinates.begin();
        for (const Operand& argument : arguments) {
            for (const Register r : argument.registers) {
                if (machine.registers().isUniform(r)) {
                    std::fill_n(coordinate->begin(), m_count, machine.registers().at(r, 0));
                } else {
                    machine.forEachLane([next = coordinate->data(), lanes = machine.registers().read(r)](
                                            int lane) mutable { *next++ = lanes[lane]; });
                }
                ++coordinate;
            }
        }
        for (; coordinate != m_coordinates.end(); ++coordinate)
            std::fill_n(coordinate->begin(), m_count, 0.0F);
    }

    int count() const { return m_count; }

    glm::vec<N, float> operator[](int index) const
    {
        glm::vec<N, float> position;
        for (int i = 0; i < N; ++i)
            position[i] = m_coordinates[i][index];
        return position;
    }

private:
    int m_count;
    std::array<Packed, N> m_coordinates;
};

/// Sets each component of the result from what `evaluate` packs for that component's number.
template <class Evaluate>
void computeChannels(Machine& machine, const Instruction& instruction, Evaluate evaluate)
{
    for (size_t c = 0; c < instruction.result.registers.size(); ++c) {
        machine.spend(workOfNoise * (machine.hasUniformArguments(instruction) ? 1 : machine.activeLaneCount()));
        const Packed values = evaluate(c);
        compute(
            machine, instruction, [next = values.data()](int) mutable { return *next++; }, c);
    }
}

float fromSigned(float noise)
{
    return bounded(0.5F + 0.5F * noise, 0, 1);
}

template <int N>
VECTORISED Packed perlin(const Positions<N>& positions, float offset)
{
    Packed values;
    for (int i = 0, count = positions.count(); i < count; ++i)
        values[i] = fromSigned(glm::perlin(positions[i] + offset));
    return values;
}

/// A period that is left out, or is less than a cell, is as long as can be.
template <int N>
VECTORISED Packed perlin(const Positions<N>& positions, float offset, const Positions<N>& periods)
{
    Packed values;
    for (int i = 0, count = positions.count(); i < count; ++i) {
        auto period = glm::floor(periods[i] + 0.5F);
        for (int axis = 0; axis < N; ++axis)
            period[axis] = period[axis] >= 1 ? period[axis] : longestPeriod;
        values[i] = fromSigned(glm::perlin(positions[i] + offset, period));
    }
    return values;
}

template <int N>
void noise(Machine& machine, const Instruction& instruction)
{
    const Positions<N> positions(machine, instruction, instruction.arguments);
    computeChannels(machine, instruction, [&](size_t channel) { return perlin(positions, channelOffsets[channel]); });
}

/// The periods follow the position.
template <int N>
void periodicNoise(Machine& machine, const Instruction& instruction)
{
    const size_t split = (instruction.arguments.size() + 1) / 2;
    const Positions<N> positions(machine, instruction, std::span(instruction.arguments).first(split));
    const Positions<N> periods(machine, instruction, std::span(instruction.arguments).subspan(split));
    computeChannels(machine, instruction,
                    [&](size_t channel) { return perlin(positions, channelOffsets[channel], periods); });
}

void cellNoise(Machine& machine, const Instruction& instruction)
{
    const Positions<4> positions(machine, instruction, instruction.arguments);
    computeChannels(machine, instruction, [&](size_t channel) {
        Packed values;
        for (int i = 0; i < positions.count(); ++i) {
            const vec4 cell = glm::floor(positions[i]) + 0.0F; // the sum turns -0 into 0
            auto hash = static_cast<std::uint32_t>(channel);
            for (int axis = 0; axis < 4; ++axis)
                hash = mixHash(hash, std::bit_cast<std::uint32_t>(cell[axis]));
            values[i] = unitInterval(hash);
        }
        return values;
    });
}

/// Noise around zero, whose octaves fade out as they become too fine for the filter's width.
void bandLimitedNoise(Machine& machine, const Instruction& instruction)
{
    constexpr float mostOctaves = 16;
    const Reader<vec3> position(machine, instruction.arguments[0]);
    const Reader<float> width(machine, instruction.arguments[1]);
    const Setting octaves(machine, instruction.option("octaves"), 1);
    const Setting lacunarity(machine, instruction.option("lacunarity"), 2);
    const Setting amplitude(machine, instruction.option("amplitude"), 0.5F);

    compute(machine, instruction, [&](int lane) {
        const auto count = static_cast<int>(bounded(octaves[lane], 1, mostOctaves));
        machine.spend(workOfNoise * count);
        float sum = 0;
        float frequency = 1;
        float weight = 1;
        for (int octave = 0; octave < count; ++octave) {
            const float fade = bounded(2 - 4 * std::abs(width[lane]) * frequency, 0, 1);
            sum += weight * fade * glm::perlin(position[lane] * frequency);
            frequency *= lacunarity[lane];
            weight *= amplitude[lane];
        }
        return sum;
    });
}

void randomNumbers(Machine& machine, const Instruction& instruction)
{
    computeAtPoints(machine, instruction, [&](int point) {
        const std::uint32_t hash = machine.draw(point);
        return vec3(unitInterval(hash), unitInterval(mixHash(hash, 1)), unitInterval(mixHash(hash, 2)));
    });
}

} // namespace

void addNoise(Library& library)
{
    library.add("T noise(float, float?)", noise<2>);
    library.add("T noise(point)", noise<3>);
    library.add("T noise(point, float)", noise<4>);
    library.add("T pnoise(float, float, float?, float?)", periodicNoise<2>);
    library.add("T pnoise(point, point)", periodicNoise<3>);
    library.add("T pnoise(point, float, point, float)", periodicNoise<4>);
    library.add("T cellnoise(float, float?)", cellNoise);
    library.add("T cellnoise(point, float?)", cellNoise);
    library.add("float wnoise(point, float; float octaves, float lacunarity, float amplitude)", bandLimitedNoise);
    library.add("T random()", randomNumbers);
}

} // namespace rsl
