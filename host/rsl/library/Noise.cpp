#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"
#include "rsl/machine/Lanes.h"
#include "rsl/machine/Random.h"

#include <glm/gtc/noise.hpp>

#include <bit>

namespace rsl {

namespace {

using glm::vec2;
using glm::vec4;

constexpr int workOfNoise = 64;

/// The components of a color or vector noise are one noise at three places. They are whole cells apart, so that all
/// are 0.5 on the lattice, and by primes, so that a short period does not make them alike.
constexpr float channelOffsets[] = {0, 61, 137};

/// GLM's noise repeats after this many cells.
constexpr float longestPeriod = 289;

/// Reads consecutive arguments as the `N` coordinates of one position. Coordinates that they lack are zero.
template <int N>
class Coordinates {
public:
    Coordinates(Machine& machine, std::span<const Operand> arguments)
    {
        for (const Operand& argument : arguments) {
            for (const Register r : argument.registers)
                m_lanes[m_count++] = machine.registers().read(r);
        }
    }

    glm::vec<N, float> operator[](int lane) const
    {
        glm::vec<N, float> position(0);
        for (int i = 0; i < N; ++i)
            position[i] = i < m_count ? m_lanes[i][lane] : 0;
        return position;
    }

private:
    std::array<const float*, N> m_lanes{};
    int m_count = 0;
};

/// Sets each component of the result to a function of the lane and of that component's number.
template <class Function>
void computeChannels(Machine& machine, const Instruction& instruction, Function function)
{
    for (size_t c = 0; c < instruction.result.registers.size(); ++c) {
        machine.spend(workOfNoise * (machine.hasUniformArguments(instruction) ? 1 : machine.activeLaneCount()));
        compute(
            machine, instruction, [&](int lane) { return function(lane, c); }, c);
    }
}

float fromSigned(float noise)
{
    return bounded(0.5F + 0.5F * noise, 0, 1);
}

template <int N>
void noise(Machine& machine, const Instruction& instruction)
{
    const Coordinates<N> position(machine, instruction.arguments);
    computeChannels(machine, instruction, [&](int lane, size_t channel) {
        return fromSigned(glm::perlin(position[lane] + channelOffsets[channel]));
    });
}

/// The periods follow the position. One that is left out, or is less than a cell, is as long as can be.
template <int N>
void periodicNoise(Machine& machine, const Instruction& instruction)
{
    const size_t split = (instruction.arguments.size() + 1) / 2;
    const Coordinates<N> position(machine, std::span(instruction.arguments).first(split));
    const Coordinates<N> periods(machine, std::span(instruction.arguments).subspan(split));
    computeChannels(machine, instruction, [&](int lane, size_t channel) {
        auto period = glm::round(periods[lane]);
        for (int i = 0; i < N; ++i)
            period[i] = period[i] >= 1 ? period[i] : longestPeriod;
        return fromSigned(glm::perlin(position[lane] + channelOffsets[channel], period));
    });
}

void cellNoise(Machine& machine, const Instruction& instruction)
{
    const Coordinates<4> position(machine, instruction.arguments);
    computeChannels(machine, instruction, [&](int lane, size_t channel) {
        const vec4 cell = glm::floor(position[lane]) + 0.0F; // the sum turns -0 into 0
        auto hash = static_cast<std::uint32_t>(channel);
        for (int i = 0; i < 4; ++i)
            hash = mixHash(hash, std::bit_cast<std::uint32_t>(cell[i]));
        return unitInterval(hash);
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
