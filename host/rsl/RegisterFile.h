#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rsl {

/// One scalar of every lane of a batch. A color takes three registers, a matrix sixteen, a string one.
using Register = std::uint16_t;

/// The storage of a running shader. Whatever a variable was declared as, a register knows whether its lanes all hold
/// one value right now, so that such values are computed once and not once a lane.
class RegisterFile {
public:
    /// Makes every register a uniform zero.
    void reset(int registers, int lanes)
    {
        m_lanes = static_cast<size_t>(lanes);
        m_slots.assign(static_cast<size_t>(registers), {});
        m_storage.resize(std::max(m_storage.size(), m_slots.size() * m_lanes));
    }

    bool isUniform(Register r) const { return m_slots[r].state != State::Varying; }
    float at(Register r, int lane) const { return isUniform(r) ? m_slots[r].value : m_storage[r * m_lanes + lane]; }
    void setUniform(Register r, float value) { m_slots[r] = {value, State::Uniform}; }

    /// The lanes, for reading.
    const float* read(Register r)
    {
        Slot& slot = m_slots[r];
        if (slot.state == State::Uniform) {
            std::fill_n(lanesOf(r), m_lanes, slot.value);
            slot.state = State::Spread;
        }
        return lanesOf(r);
    }

    /// The lanes, for a writer that has no use for what they held.
    float* overwrite(Register r)
    {
        m_slots[r].state = State::Varying;
        return lanesOf(r);
    }

    /// The lanes, for a writer that changes only some.
    float* modify(Register r)
    {
        read(r);
        return overwrite(r);
    }

    /// Copies a register of a file with as many lanes, which may be this one.
    void copy(Register target, const RegisterFile& file, Register source)
    {
        if (file.isUniform(source))
            setUniform(target, file.m_slots[source].value);
        else if (&file != this || source != target)
            std::copy_n(&file.m_storage[source * m_lanes], m_lanes, overwrite(target));
    }

private:
    enum class State : std::uint8_t {
        Uniform, ///< only the slot holds the value
        Spread,  ///< uniform, and the lanes hold the value too
        Varying
    };

    struct Slot {
        float value = 0;
        State state = State::Uniform;
    };

    float* lanesOf(Register r) { return m_storage.data() + r * m_lanes; }

    size_t m_lanes = 0;
    std::vector<Slot> m_slots;
    std::vector<float> m_storage;
};

} // namespace rsl
