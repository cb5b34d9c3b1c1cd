/*
 * Turns statements into instructions, with one overload of `compile` for each form that
 * `compileStatements` visits. Control flow becomes nested blocks and jumps to labels. The routine
 * being compiled keeps a stack of the labels of its open loops, from which `break` and `continue`
 * pick their targets, along with the variable and the label that `return` uses.
 */
#include "rsl/compiler/Compiler.h"

#include "rsl/machine/Kernels.h"

#include <cmath>

namespace rsl {

// Opens no scope, so declarations land in the current one. A loop relies on this to keep the
// variables of its start visible to its condition, body and step.
void Compiler::compileStatements(const ast::Block& block)
{
    for (const ast::Statement& statement : block.statements) {
        const NestingGuard guard(m_depth, statement.location);
        const auto location = m_emitter.at(statement.location);
        m_emitter.spend(4);
        recovering([&] { std::visit([this](const auto& form) { compile(form); }, statement.form); });
    }
}

void Compiler::compile(const ast::Block& block)
{
    Scope own(m_scope);
    // Declared after `own` and therefore destroyed before it, so `m_scope` does not point at a
    // dead scope, even when an exception passes through.
    const QScopedValueRollback scope(m_scope, &own);
    const auto temporaries = m_emitter.temporaries();
    compileStatements(block);
}

void Compiler::compile(const ast::Expression& expression)
{
    const auto temporaries = m_emitter.temporaries();
    term(expression, BaseType::Void);
}

void Compiler::compile(const ast::If& statement)
{
    const auto temporaries = m_emitter.temporaries();
    const Term condition = termAs(statement.condition, BaseType::Float, "a condition");
    // Each side is compiled into a block of its own, because the branch takes both of them whole.
    Block then;
    Block otherwise;
    m_emitter.into(then, [&] { compile(statement.then); });
    m_emitter.into(otherwise, [&] { compile(statement.otherwise); });
    m_emitter.branch(condition.operand, std::move(then), std::move(otherwise));
}

void Compiler::compile(const ast::Loop& loop)
{
    Scope own(m_scope);
    const QScopedValueRollback scope(m_scope, &own);
    const auto temporaries = m_emitter.temporaries();
    compileStatements(loop.start);

    m_emitter.labelled([&](size_t end) {
        m_emitter.nest({kernels::repeat}, [&] {
            if (loop.condition) {
                const Term condition = termAs(*loop.condition, BaseType::Float, "a condition");
                // The first side is empty and the second leaves the loop, so the jump is taken
                // where the condition fails. Without a condition, the loop ends by a jump from its
                // body.
                m_emitter.branch(condition.operand, {}, {{.kernel = kernels::jump, .label = end}});
            }
            // The body has an inner label of its own for `continue`. The step follows that label
            // and so still runs.
            compileLoopBody(loop.body, end);
            compile(loop.step);
        });
    });
}

void Compiler::compileLoopBody(const ast::Block& body, size_t onBreak)
{
    m_emitter.labelled([&](size_t end) {
        m_routine->loops.push_back({onBreak, end});
        compile(body);
        m_routine->loops.pop_back();
    });
}

void Compiler::compile(const ast::Lighting& statement)
{
    const bool gathers = statement.header.text == "illuminance";
    // Equality is the forbidden case: `illuminance` inside a light shader, or one of the other
    // statements outside it.
    if (!m_onlyChecking && gathers == (m_unit.shader.type == ShaderType::Light))
        fail('\'' + statement.header.text + (gathers ? "' is not allowed in" : "' is only allowed in") +
             " a light shader");

    const auto temporaries = m_emitter.temporaries();
    Instruction header = lightingHeader(statement.header);
    if (!gathers) {
        m_emitter.nest(std::move(header), [&] { compile(statement.body); });
        return;
    }
    // `illuminance` counts as a loop, and `break` leaves it as a whole. The other forms push no
    // labels, so a `break` in their body refers to a loop around them.
    m_emitter.labelled(
        [&](size_t end) { m_emitter.nest(std::move(header), [&] { compileLoopBody(statement.body, end); }); });
}

void Compiler::compile(const ast::LoopExit& statement)
{
    const auto& loops = m_routine->loops;
    const std::string word = statement.continues ? "'continue'" : "'break'";
    if (loops.empty())
        fail(word + " outside a loop");
    // The number is a float, so fractions such as 1.5 must be refused before the cast. The last
    // comparison also refuses NaN, which passes the first two.
    if (statement.levels < 1 || statement.levels > static_cast<float>(loops.size()) ||
        statement.levels != std::floor(statement.levels))
        fail(word + " does not stand in that many loops");
    // Levels count from the innermost loop. With three open loops, level 2 picks index 1, the
    // middle one.
    const LoopLabels& loop = loops[loops.size() - static_cast<size_t>(statement.levels)];
    m_emitter.jump(statement.continues ? loop.onContinue : loop.onBreak);
}

void Compiler::compile(const ast::Return& statement)
{
    Routine& routine = *m_routine;
    routine.returns = true;
    const Type type = routine.result.type();
    // Fails when a value meets a void result and when a value is missing for any other result.
    if (statement.value.has_value() == (type == BaseType::Void))
        fail(statement.value ? "only a function with a result type returns a value" : "'return' needs a value");

    if (statement.value) {
        const auto temporaries = m_emitter.temporaries();
        const Term value = termAs(*statement.value, type, "the result of '" + routine.function->name + '\'');
        // The flag adds up over the returns: one varying value makes the whole result varying.
        routine.result.varying |= value.varying;
        m_emitter.assign(routine.result.operand, value.operand);
    }
    m_emitter.jump(routine.onReturn);
}

} // namespace rsl
