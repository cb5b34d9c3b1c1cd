/*
 * Parses shader source and compiles the resulting tree into a Program, whose queries then only
 * read what the compiler recorded. Errors arrive in two ways, collected in a list or thrown, and
 * both end up as diagnostics. A program is made only when that list stays empty.
 */
#include "rsl/Program.h"

#include "rsl/compiler/Compiler.h"
#include "rsl/syntax/Parser.h"

namespace rsl {

std::shared_ptr<const Program> Program::compile(std::string_view source, const std::string& path,
                                                Diagnostics& diagnostics)
{
    SourceFiles files{path};
    std::vector<CompileError> errors;
    try {
        const ast::Unit unit = parse(source, files);
        CompiledShader shader = Compiler(unit, errors).run();
        if (errors.empty()) {
            // Moved only on the path that returns a program, since the loop below still looks up
            // file names in it.
            shader.code.files = std::move(files);
            return std::make_shared<Program>(unit.shader.type, unit.shader.name, std::move(shader.parameters),
                                             std::move(shader.code));
        }
    } catch (const CompileError& error) {
        // Joins the errors that the compiler had collected before the throw, so those are reported
        // too.
        errors.push_back(error);
    }
    for (const CompileError& error : errors)
        diagnostics.push_back({files[error.location.file], error.location.line, error.text});
    return nullptr;
}

Program::Program(ShaderType type, std::string name, std::vector<Parameter> parameters, Code code)
    : m_type(type), m_name(std::move(name)), m_parameters(std::move(parameters)),
      m_code(std::make_unique<Code>(std::move(code)))
{
}

// Defined here because the header only declares Code, and deleting it needs the complete type.
Program::~Program() = default;

std::optional<size_t> Program::findParameter(std::string_view name) const
{
    const auto found = std::ranges::find(m_parameters, name, &Parameter::name);
    return found == m_parameters.end() ? std::nullopt : std::optional<size_t>(found - m_parameters.begin());
}

bool Program::usesDerivatives() const
{
    return m_code->traits.usesDerivatives;
}

bool Program::usesLights() const
{
    return m_code->traits.usesLights;
}

bool Program::setsOpacity() const
{
    return m_code->traits.setsOpacity;
}

bool Program::isAmbientLight() const
{
    return m_type == ShaderType::Light && !m_code->traits.emitsLight;
}

} // namespace rsl
