#pragma once

#include "rsl/Program.h"

#include <atomic>

namespace rsl {

/// A program with values for its parameters and a place in the scene. Set it up, then share it among threads.
/// Make it anew for every render: one that has run away stays switched off.
class Shader {
public:
    /// `shaderToCurrent` takes the shader's own coordinate system, "shader", to the one of the shading points.
    explicit Shader(std::shared_ptr<const Program> program, const glm::mat4& shaderToCurrent = glm::mat4(1));

    /// Gives a parameter a value in place of its default. Points, vectors and normals are given in the shader's own
    /// coordinate system. A number stands for a triple of it, and any triple for any other.
    /// False, changing nothing, when the program has no such parameter or the value does not fit it.
    bool set(std::string_view name, const Value& value);

    const Program& program() const { return *m_program; }
    const glm::mat4& shaderToCurrent() const { return m_shaderToCurrent; }
    /// The value given to a parameter, in current space; null when it keeps its default.
    const Value* value(size_t parameter) const;

    /// Whether a run was stopped because it would not end. Later runs are skipped, so that the render finishes.
    bool hasRunAway() const { return m_ranAway.load(std::memory_order_relaxed); }
    void markRunAway() const { m_ranAway.store(true, std::memory_order_relaxed); }

private:
    std::shared_ptr<const Program> m_program;
    glm::mat4 m_shaderToCurrent;
    std::vector<std::optional<Value>> m_values;
    mutable std::atomic<bool> m_ranAway = false;
};

} // namespace rsl
