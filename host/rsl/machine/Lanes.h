#pragma once

#include "rsl/machine/Machine.h"

#include <tuple>

/// Typed access to operands, and kernels made of functions of one lane's values.
namespace rsl {

using glm::mat4;
using glm::vec3;

/// How a value lies in registers.
template <class T>
struct Layout;

template <>
struct Layout<float> {
    static constexpr int size = 1;
    static float gather(const Machine&, auto scalar) { return scalar(0); }
    static float scalar(Machine&, float value, int) { return value; }
};

template <>
struct Layout<vec3> {
    static constexpr int size = 3;
    static vec3 gather(const Machine&, auto scalar) { return {scalar(0), scalar(1), scalar(2)}; }
    static float scalar(Machine&, const vec3& value, int i) { return value[i]; }
};

/// The language multiplies row vectors from the left, so each of its rows is a column of GLM's.
template <>
struct Layout<mat4> {
    static constexpr int size = 16;

    static mat4 gather(const Machine&, auto scalar)
    {
        mat4 matrix;
        for (int i = 0; i < size; ++i)
            matrix[i / 4][i % 4] = scalar(i);
        return matrix;
    }

    static float scalar(Machine&, const mat4& value, int i) { return value[i / 4][i % 4]; }
};

template <>
struct Layout<std::string> {
    static constexpr int size = 1;
    static const std::string& gather(const Machine& machine, auto scalar) { return machine.string(scalar(0)); }
    static float scalar(Machine& machine, const std::string& value, int) { return machine.intern(value); }
};

/// One lane of an operand, from its scalar `offset` on. A `Reader` is quicker for many.
template <class T>
decltype(auto) valueAt(const Machine& machine, const Operand& operand, int lane, size_t offset = 0)
{
    return Layout<T>::gather(machine,
                             [&](int i) { return machine.registers().at(operand.registers[offset + i], lane); });
}

/// A global variable as an operand.
const Operand& operandOf(Triple global);

template <class T>
class Reader {
public:
    Reader(Machine& machine, const Operand& operand, size_t offset = 0) : m_machine(machine)
    {
        for (int i = 0; i < Layout<T>::size; ++i)
            m_lanes[i] = machine.registers().read(operand.registers[offset + i]);
    }

    decltype(auto) operator[](int lane) const
    {
        return Layout<T>::gather(m_machine, [&](int i) { return m_lanes[i][lane]; });
    }

private:
    const Machine& m_machine;
    std::array<const float*, Layout<T>::size> m_lanes;
};

/// An optional number.
class Setting {
public:
    Setting(Machine& machine, const Operand* operand, float fallback)
        : m_lanes(operand ? machine.registers().read(operand->registers[0]) : nullptr), m_fallback(fallback)
    {
    }

    float operator[](int lane) const { return m_lanes ? m_lanes[lane] : m_fallback; }

private:
    const float* m_lanes;
    float m_fallback;
};

/// What the lanes that a `Writer` leaves out hold afterwards: a result's are never read, a variable's must stay.
enum class OtherLanes { Undefined, Kept };

template <class T>
class Writer {
public:
    Writer(Machine& machine, const Operand& operand, OtherLanes others = OtherLanes::Undefined, size_t offset = 0)
        : m_machine(machine)
    {
        for (int i = 0; i < Layout<T>::size; ++i) {
            const Register r = operand.registers[offset + i];
            m_lanes[i] = others == OtherLanes::Kept ? machine.registers().modify(r) : machine.registers().overwrite(r);
        }
    }

    void set(int lane, const T& value) const
    {
        for (int i = 0; i < Layout<T>::size; ++i)
            m_lanes[i][lane] = Layout<T>::scalar(m_machine, value, i);
    }

    /// Gives a point and its neighbours the value.
    void setPoint(int point, const T& value) const
    {
        m_machine.forEachLaneOf(point, [&](int lane) { set(lane, value); });
    }

private:
    Machine& m_machine;
    std::array<float*, Layout<T>::size> m_lanes;
};

template <class T>
void setUniformResult(Machine& machine, const Instruction& instruction, const T& value, size_t offset = 0)
{
    for (int i = 0; i < Layout<T>::size; ++i)
        machine.registers().setUniform(instruction.result.registers[offset + i], Layout<T>::scalar(machine, value, i));
}

/// Sets the result, from its scalar `offset` on, to a function of the lane that depends on the arguments alone: when
/// they are uniform it is called once.
template <class Function>
void compute(Machine& machine, const Instruction& instruction, Function function, size_t offset = 0)
{
    if (machine.hasUniformArguments(instruction)) {
        setUniformResult(machine, instruction, function(0), offset);
        return;
    }
    const Writer<decltype(function(0))> result(machine, instruction.result, OtherLanes::Undefined, offset);
    machine.forEachLane([&](int lane) { result.set(lane, function(lane)); });
}

/// Sets the result, which is a number or a triple, at each point and its neighbours. A number is the first component.
template <class Function>
void computeAtPoints(Machine& machine, const Instruction& instruction, Function function)
{
    if (instruction.result.type == BaseType::Float) {
        const Writer<float> result(machine, instruction.result);
        machine.forEachPoint([&](int point) { result.setPoint(point, vec3(function(point)).x); });
    } else {
        const Writer<vec3> result(machine, instruction.result);
        machine.forEachPoint([&](int point) { result.setPoint(point, vec3(function(point))); });
    }
}

namespace detail {

template <class Function, class Result, class... Parameters, size_t... I>
void map(Machine& machine, const Instruction& instruction, size_t offset, Result (Function::*)(Parameters...) const,
         std::index_sequence<I...>)
{
    const auto& arguments = instruction.arguments;
    const auto isUniform = [&](const Operand& operand, int size) {
        const auto first = operand.registers.begin() + static_cast<std::ptrdiff_t>(offset);
        return std::all_of(first, first + size, [&](Register r) { return machine.registers().isUniform(r); });
    };
    using Stored = std::conditional_t<std::is_same_v<Result, bool>, float, Result>;

    if ((isUniform(arguments[I], Layout<std::decay_t<Parameters>>::size) && ...)) {
        const Stored value = Function()(valueAt<std::decay_t<Parameters>>(machine, arguments[I], 0, offset)...);
        setUniformResult(machine, instruction, value, offset);
        return;
    }
    const std::tuple readers{Reader<std::decay_t<Parameters>>(machine, arguments[I], offset)...};
    const Writer<Stored> result(machine, instruction.result, OtherLanes::Undefined, offset);
    machine.forEachLane([readers, result](int lane) { result.set(lane, Function()(std::get<I>(readers)[lane]...)); });
}

template <class Function, class Result, class... Parameters>
void map(Machine& machine, const Instruction& instruction, size_t offset, Result (Function::*call)(Parameters...) const)
{
    map(machine, instruction, offset, call, std::index_sequence_for<Parameters...>());
}

} // namespace detail

/// The kernel that applies a lambda without captures to the arguments. `Work` is what a lane of it costs beyond a
/// cheap operation.
template <int Work = 0, class Function>
constexpr Kernel pure(Function)
{
    return [](Machine& machine, const Instruction& instruction) {
        machine.spend(Work * (machine.hasUniformArguments(instruction) ? 1 : machine.activeLaneCount()));
        detail::map(machine, instruction, 0, &Function::operator());
    };
}

/// The kernel that applies a lambda of numbers to each component of the arguments.
template <class Function>
constexpr Kernel componentwise(Function)
{
    return [](Machine& machine, const Instruction& instruction) {
        for (size_t c = 0; c < instruction.result.registers.size(); ++c)
            detail::map(machine, instruction, c, &Function::operator());
    };
}

} // namespace rsl
