/*
 * Drives the compilation of a unit: the functions before the shader, the shader with its
 * parameters and body, then the functions after it. Each function and parameter is a step that may
 * fail on its own, so that one run can report several errors. The register count and the traits
 * are collected along the way and copied into the result at the end.
 */
#include "rsl/compiler/Compiler.h"

namespace rsl {

namespace {

constexpr size_t mostErrors = 20;

} // namespace

CompiledShader Compiler::run()
{
    CompiledShader shader;
    Scope globals;
    Scope file(&globals);
    const QScopedValueRollback scope(m_scope, &file);

    for (const ast::Function& function : m_unit.functionsBefore)
        recovering([&] { compile(function); });
    compileShader(shader);
    for (const ast::Function& function : m_unit.functionsAfter)
        recovering([&] { compile(function); });

    shader.code.registerCount = m_emitter.registerCount();
    shader.code.traits = m_traits;
    return shader;
}

void Compiler::compileShader(CompiledShader& shader)
{
    Scope own(m_scope);
    const QScopedValueRollback scope(m_scope, &own);
    const QScopedValueRollback<const Scope*> shaderScope(m_shaderScope, &own);
    const auto location = m_emitter.at(m_unit.shader.location);

    for (const ast::Variable& parameter : m_unit.shader.parameters)
        recovering([&] { compileParameter(parameter, shader); });
    Routine routine;
    m_emitter.into(shader.code.body, [&] { compileBody(routine, m_unit.shader.body); });
}

void Compiler::compileParameter(const ast::Variable& declaration, CompiledShader& shader)
{
    ParameterCode code;
    m_emitter.into(code.setDefault, [&] { code.variable = declareVariable(declaration, true).operand; });
    // For a point, the text of the cast names a space and is kept, as "world" is. A color's is
    // dropped, since its default is reported in RGB.
    const bool namesSpace = declaration.value && declaration.value->kind == ast::Expression::Kind::Cast &&
                            declaration.type != BaseType::Color;
    shader.parameters.push_back({declaration.name, code.variable.type, declaration.output,
                                 declaration.storage == ast::Storage::Varying,
                                 namesSpace ? declaration.value->text : std::string()});
    // Both lists grow together, even when the default is missing, so that one index serves both.
    // The code is moved last because its type is read above.
    shader.code.parameters.push_back(std::move(code));
    // Declared all the same, so that its uses are not errors too.
    if (!declaration.value) {
        const auto location = m_emitter.at(declaration.location);
        fail("the shader parameter '" + declaration.name + "' needs a default");
    }
}

/// The body shares the scope of the parameters.
void Compiler::compileBody(Routine& routine, const ast::Block& body)
{
    const QScopedValueRollback current(m_routine, &routine);
    m_emitter.labelled([&](size_t end) {
        // A return jumps to this label, so it must be set before the statements are compiled.
        routine.onReturn = end;
        compileStatements(body);
    });
}

void Compiler::recovering(const std::function<void()>& step)
{
    try {
        step();
    } catch (CompileError& error) {
        // With 19 errors recorded, the next is fatal, even if it repeats one of them. The flag is
        // set on the exception itself, so it goes along when that is thrown again.
        error.fatal |= m_errors.size() + 1 >= mostErrors;
        // An error in a function is met again at each of its calls.
        const bool known = std::ranges::any_of(m_errors, [&](const CompileError& other) {
            return other.location.line == error.location.line && other.text == error.text;
        });
        if (error.fatal)
            throw;
        // A repeated error is charged as well.
        m_emitter.spend(1000);
        if (!known)
            m_errors.push_back(error);
    }
}

void Compiler::fail(std::string text) const
{
    // The error is placed where the emitter stands, so callers set the location first.
    throw CompileError{m_emitter.location(), std::move(text)};
}

} // namespace rsl
