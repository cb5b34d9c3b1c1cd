/*
 * Runs light shaders for the shader being shaded and leaves each result in a frame of the batch,
 * where later requests find it. A request reuses the frame if it covers the active points at the
 * same position; otherwise a second machine shades the light on the same batch, with its own
 * active points and work count.
 */
#include "rsl/machine/Lights.h"

namespace rsl {

// A light gets an empty list, so lights cannot start one another without end.
Lights::Lights(Machine& machine)
    : m_machine(machine), m_lights(machine.isLight() ? std::span<const Light>() : machine.world().lights())
{
}

Frame& Lights::frameOf(size_t light)
{
    auto& frames = m_machine.batch().lights;
    if (frames.size() <= light)
        frames.resize(light + 1);
    Frame& frame = frames[light];
    frame.shader = m_lights[light].shader;
    // Light streams are numbered after the roles, so light 2 has Role::Count + 2 and its random
    // draws are kept apart.
    frame.stream = static_cast<std::uint32_t>(static_cast<size_t>(Role::Count) + light);
    return frame;
}

const std::string& Lights::categories(size_t light)
{
    Frame& frame = frameOf(light);
    const Operand* variable = findParameter(frame, "__category", BaseType::String);
    if (!variable)
        return m_machine.string(0);
    // The register holds the parameter's value only after binding.
    ensureBound(m_machine, frame);
    return m_machine.string(frame.registers.at(variable->registers[0], 0));
}

IncomingLight Lights::shine(size_t light, const Operand& position)
{
    Frame& frame = frameOf(light);
    if (!hasRunAt(frame, position))
        run(light, position);
    return {frame, m_lights[light].weight};
}

bool Lights::hasRunAt(Frame& frame, const Operand& position)
{
    // One active point that the last run left out is enough to need a new run.
    if ((m_machine.active() & ~frame.evaluated).any())
        return false;
    int moved = 0;
    for (int c = 0; c < 3; ++c) {
        const float* wanted = m_machine.registers().read(position.registers[c]);
        const float* last = frame.registers.read(registerOf(Triple::Ps, c));
        // Only active lanes are compared. A NaN differs even from itself and so forces a new run.
        m_machine.forEachLane([&](int lane) { moved += wanted[lane] != last[lane]; });
    }
    return moved == 0;
}

void Lights::run(size_t light, const Operand& position)
{
    Frame& frame = frameOf(light);
    Machine machine(m_machine.batch(), frame, m_machine.world());
    machine.start();

    Globals globals = machine.globals();
    // This must follow start, which resets the registers.
    for (int c = 0; c < 3; ++c)
        frame.registers.copy(registerOf(Triple::Ps, c), m_machine.registers(), position.registers[c]);
    globals.fill(Triple::P, frame.shader->shaderToCurrent()[3]);
    globals.fill(Triple::Ol, vec3(1));
    m_machine.world().placeLight(light, globals);

    // Generated lights use L before the statement that sets it, or without one.
    const Reader<vec3> lit(machine, operandOf(Triple::Ps));
    const Reader<vec3> source(machine, operandOf(Triple::P));
    const Writer<vec3> direction(machine, operandOf(Triple::L));
    m_machine.forEachLane([&](int lane) { direction.set(lane, lit[lane] - source[lane]); });

    // Replaces the old mask instead of adding to it, because start has wiped what earlier runs
    // computed at other points.
    frame.evaluated = m_machine.active();
    frame.lit = isAmbient(light) ? frame.evaluated : Mask();
    frame.distant = false;
    const bool finished = machine.bind() && machine.shade(frame.evaluated);
    if (isAmbient(light))
        globals.fill(Triple::L, vec3(0));
    // A light's endless loop is not the fault of the shader that asked for it.
    if (finished)
        m_machine.spend(machine.spent() + globalRegisterCount * m_machine.batch().lanes / 8);
    else
        frame.lit.reset();
}

const Operand* findParameter(const Frame& frame, std::string_view name, Type type)
{
    if (!frame.shader)
        return nullptr;
    const Program& program = frame.shader->program();
    const auto index = program.findParameter(name);
    if (!index || !program.parameters()[*index].type.matches(type))
        return nullptr;
    // The index found among the program's parameters also serves for the compiled ones.
    return &program.code().parameters[*index].variable;
}

void ensureBound(Machine& asking, Frame& frame)
{
    // Starting again would wipe the registers of a frame that already holds results.
    if (frame.bound)
        return;
    Machine machine(asking.batch(), frame, asking.world());
    machine.start();
    machine.bind();
}

} // namespace rsl
