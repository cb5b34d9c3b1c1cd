/*
 * Runs shaders over the lanes of a batch. The globals live in the batch's state, while each role's
 * frame has its own registers; `run` executes on the frame and copies back only the results that
 * the role may change.
 */
#include "rsl/Batch.h"

#include "rsl/machine/Machine.h"

namespace rsl {

namespace {

void copyTriple(RegisterFile& target, Triple global, const RegisterFile& source, Triple from)
{
    for (int c = 0; c < 3; ++c)
        target.copy(registerOf(global, c), source, registerOf(from, c));
}

void copyResults(RegisterFile& globals, const RegisterFile& registers, Role role)
{
    const bool displaces = role == Role::Displacement;
    for (const Triple global : {displaces ? Triple::P : Triple::Ci, displaces ? Triple::N : Triple::Oi})
        copyTriple(globals, global, registers, global);
    if (role == Role::Imager)
        globals.copy(registerOf(Scalar::alpha), registers, registerOf(Scalar::alpha));
}

} // namespace

Batch::Batch() : m_state(std::make_unique<BatchState>()) {}

// Defined here because deleting the state needs its complete type, which the header only declares.
Batch::~Batch() = default;
Batch::Batch(Batch&&) noexcept = default;
Batch& Batch::operator=(Batch&&) noexcept = default;

void Batch::reset(int points, bool withNeighbours)
{
    m_state->reset(points, withNeighbours);
}

int Batch::points() const
{
    return m_state->points;
}

int Batch::lanes() const
{
    return m_state->lanes;
}

Globals Batch::globals()
{
    return Globals(m_state->globals);
}

void Batch::setSeed(int point, std::uint32_t seed)
{
    m_state->seeds[point] = seed;
}

void Batch::attach(Role role, const Shader* shader)
{
    m_state->frame(role).shader = shader;
    // Parameters bound for the former shader must not serve the new one.
    m_state->frame(role).bound = false;
}

bool Batch::run(Role role, World& world)
{
    Frame& frame = m_state->frame(role);
    if (!frame.shader)
        return true;
    // What the lights gave to an earlier role may no longer hold, for instance after a
    // displacement has moved P, so they are bound and evaluated anew.
    for (Frame& light : m_state->lights) {
        light.bound = false;
        light.evaluated.reset();
    }

    Machine machine(*m_state, frame, world);
    machine.start();
    // Has to come between the start and the shading: a surface that never sets Oi then ends with
    // Os.
    if (role == Role::Surface)
        copyTriple(frame.registers, Triple::Oi, frame.registers, Triple::Os);
    // Leaves before any result is copied, which keeps the globals untouched on failure.
    if (!machine.bind() || !machine.shade(m_state->all))
        return false;
    copyResults(m_state->globals, frame.registers, role);
    return true;
}

} // namespace rsl
