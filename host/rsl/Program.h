#pragma once

#include "rsl/Diagnostic.h"
#include "rsl/Types.h"

#include <memory>

namespace rsl {

struct Code;

/// A parameter as the shader declares it.
struct Parameter {
    std::string name;
    Type type;
    bool output = false;
    bool varying = false;
    /// The coordinate system that the default names; empty when it names none.
    std::string space;
};

/// A checked shader with its names and types resolved, ready to run. It never changes, so threads share it.
class Program {
public:
    /// Compiles a source that needs no preprocessing (any more). Null, with at least one diagnostic, on an error.
    /// `path` names the source in messages until a "#line" says otherwise.
    [[nodiscard]] static std::shared_ptr<const Program> compile(std::string_view source, const std::string& path,
                                                                Diagnostics& diagnostics);

    Program(ShaderType type, std::string name, std::vector<Parameter> parameters, Code code);
    ~Program();

    ShaderType type() const { return m_type; }
    const std::string& name() const { return m_name; }
    const std::vector<Parameter>& parameters() const { return m_parameters; }
    std::optional<size_t> findParameter(std::string_view name) const;

    /// Whether the shader differentiates anything, so that its batch needs neighbours.
    bool usesDerivatives() const;
    /// Whether the shader runs the lights, whose own need of neighbours then counts as well.
    bool usesLights() const;
    /// Whether the shader assigns Oi. A surface that does not has the opacity Os, and shadow rays need not run it.
    bool setsOpacity() const;
    /// Whether this is a light without an illuminate or solar statement.
    bool isAmbientLight() const;

    const Code& code() const { return *m_code; }

private:
    ShaderType m_type;
    std::string m_name;
    std::vector<Parameter> m_parameters;
    std::unique_ptr<const Code> m_code;
};

} // namespace rsl
