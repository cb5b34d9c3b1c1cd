#pragma once

#include "rsl/machine/Lanes.h"

namespace rsl {

/// A light that has run, as the shader that it shines on sees it.
class IncomingLight {
public:
    IncomingLight(Frame& frame, float weight) : m_frame(frame), m_weight(weight) {}

    Frame& frame() const { return m_frame; }
    /// From the lit point to the light; zero for an ambient light.
    vec3 direction(int lane) const { return -Globals(m_frame.registers).get(Triple::L, lane); }
    vec3 color(int lane) const { return m_weight * Globals(m_frame.registers).get(Triple::Cl, lane); }
    vec3 opacity(int lane) const { return Globals(m_frame.registers).get(Triple::Ol, lane); }

private:
    Frame& m_frame;
    float m_weight;
};

/// The lights as a running shader reaches them. Each runs when it is first needed, and again only for another
/// position or further points. A light itself has no lights.
class Lights {
public:
    explicit Lights(Machine& machine);

    size_t size() const { return m_lights.size(); }
    bool isAmbient(size_t light) const { return m_lights[light].shader->program().isAmbientLight(); }
    /// The light's parameter "__category": names with commas between them.
    const std::string& categories(size_t light);
    /// The light at the active points.
    IncomingLight shine(size_t light, const Operand& position);

private:
    Frame& frameOf(size_t light);
    bool hasRunAt(Frame& frame, const Operand& position);
    void run(size_t light, const Operand& position);

    Machine& m_machine;
    std::span<const Light> m_lights;
};

/// The variable of a shader's parameter; null when the shader has none of that name and type.
const Operand* findParameter(const Frame& frame, std::string_view name, Type type);

/// Gives a shader's parameters their values if it has not run on the batch yet.
void ensureBound(Machine& asking, Frame& frame);

} // namespace rsl
