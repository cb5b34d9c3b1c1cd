#pragma once

#include "rsl/RegisterFile.h"

#include <glm/vec3.hpp>

namespace rsl {

/// The global variables of three components. Ns, Ps, L, Cl and Ol are the evaluator's to fill.
enum class Triple { P, N, Ng, Ns, I, E, dPdu, dPdv, dPdtime, Cs, Os, Ci, Oi, Ps, L, Cl, Ol, Count };

/// The global variables of one component.
enum class Scalar { s, t, u, v, du, dv, alpha, time, dtime, Count };

/// The globals are the first registers of every shader.
constexpr Register registerOf(Triple global, int component = 0)
{
    return static_cast<Register>(3 * static_cast<int>(global) + component);
}

constexpr Register registerOf(Scalar global)
{
    return static_cast<Register>(registerOf(Triple::Count) + static_cast<int>(global));
}

inline constexpr int globalRegisterCount = registerOf(Scalar::Count);

/// A view of the global variables of a batch's lanes. Geometry is in one coordinate system, "current".
class Globals {
public:
    explicit Globals(RegisterFile& registers) : m_registers(&registers) {}

    float get(Scalar global, int lane) const { return m_registers->at(registerOf(global), lane); }
    void set(Scalar global, int lane, float value) { m_registers->modify(registerOf(global))[lane] = value; }
    /// Gives every lane the value; cheaper than setting each, and so is what is computed from it.
    void fill(Scalar global, float value) { m_registers->setUniform(registerOf(global), value); }

    glm::vec3 get(Triple global, int lane) const
    {
        return {m_registers->at(registerOf(global, 0), lane), m_registers->at(registerOf(global, 1), lane),
                m_registers->at(registerOf(global, 2), lane)};
    }

    void set(Triple global, int lane, glm::vec3 value)
    {
        for (int c = 0; c < 3; ++c)
            m_registers->modify(registerOf(global, c))[lane] = value[c];
    }

    void fill(Triple global, glm::vec3 value)
    {
        for (int c = 0; c < 3; ++c)
            m_registers->setUniform(registerOf(global, c), value[c]);
    }

private:
    RegisterFile* m_registers;
};

} // namespace rsl
