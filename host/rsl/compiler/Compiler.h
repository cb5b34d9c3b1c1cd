#pragma once

#include "rsl/Program.h"
#include "rsl/compiler/Emitter.h"
#include "rsl/compiler/Scope.h"
#include "rsl/library/Library.h"

#include <functional>

namespace rsl {

struct CompiledShader {
    std::vector<Parameter> parameters;
    Code code;
};

/// Checks a parsed source and turns it into instructions, in one pass. Its parts are in files by what they compile:
/// declarations, statements, expressions and calls.
class Compiler {
public:
    /// An error that spoils just a statement is added to `errors`, and the compiler goes on; a fatal one is thrown.
    Compiler(const ast::Unit& unit, std::vector<CompileError>& errors) : m_unit(unit), m_errors(errors) {}

    CompiledShader run();

private:
    struct LoopLabels {
        size_t onBreak;
        size_t onContinue;
    };

    /// The shader, or the function that is being compiled into it.
    struct Routine {
        const ast::Function* function = nullptr;
        Term result;
        size_t onReturn = 0;
        bool returns = false;
        std::vector<LoopLabels> loops;
    };

    // Compiler.cpp
    void compileShader(CompiledShader& shader);
    void compileParameter(const ast::Variable& declaration, CompiledShader& shader);
    void compileBody(Routine& routine, const ast::Block& body);
    void recovering(const std::function<void()>& step);
    [[noreturn]] void fail(std::string text) const;

    // Declarations.cpp
    Type typeOf(const ast::Variable& declaration);
    Variable& declareVariable(const ast::Variable& declaration, bool isParameter);
    void initialise(Variable& variable, const ast::Expression& value);
    void declareExternal(const ast::Variable& declaration);
    void compile(const ast::Declaration& declaration);
    void compile(const ast::Function& definition);
    void check(const Function& function);

    // Statements.cpp
    void compileStatements(const ast::Block& block);
    void compile(const ast::Block& block);
    void compile(const ast::Expression& expression);
    void compile(const ast::If& statement);
    void compile(const ast::Loop& loop);
    void compile(const ast::Lighting& statement);
    void compile(const ast::LoopExit& statement);
    void compile(const ast::Return& statement);
    void compileLoopBody(const ast::Block& body, size_t onBreak);

    // Expressions.cpp; `context` is explained in Overloads.h
    Term term(const ast::Expression& expression, BaseType context);
    /// The expression as a value of the type; `purpose` names it in the error when it is none.
    Term termAs(const ast::Expression& expression, Type type, const std::string& purpose);
    Term converted(Term term, Type type, const std::string& purpose);
    Term variable(const std::string& name);
    Term element(Term array, const ast::Expression& index);
    Term unary(const ast::Expression& expression, BaseType context);
    Term binary(const ast::Expression& expression, BaseType context);
    Term logical(const ast::Expression& expression);
    Term assignment(const ast::Expression& expression);
    Term conditional(const ast::Expression& expression, BaseType context);
    Term cast(const ast::Expression& expression);
    Term tuple(const ast::Expression& expression);
    /// Notes that a variable gets a value, which must not vary if the variable is uniform.
    void noteStore(Variable& variable, bool varying);
    /// Completes a change of a term's operand.
    void writeBack(const Term& target);

    // Calls.cpp
    Term call(const ast::Expression& expression, BaseType context);
    Term applyOperator(const std::string& symbol, const std::vector<Term>& operands, BaseType context);
    Term callLibrary(const std::string& name, const std::vector<Term>& arguments);
    Instruction lightingHeader(const ast::Expression& header);
    std::vector<Term> arguments(const ast::Expression& call, std::span<const Signature* const> candidates,
                                BaseType context, bool takesChannel);
    std::optional<Term> tryLibrary(const std::string& name, std::span<const Term> arguments, BaseType context);
    /// An output argument is noted as given a value, which is varying when `writesVarying` is set.
    Term pass(const Term& argument, const Formal& formal, const std::string& purpose, bool writesVarying = false);
    Instruction instructionFor(const Builtin& builtin, std::span<const Term> arguments, size_t positional);
    Term callBuiltin(const Builtin& builtin, std::span<const Term> arguments, size_t positional);
    Term callFunction(const Function& function, std::span<const Term> arguments);
    void compileFunction(const Function& function, std::span<const Term> arguments, Routine& routine);

    const ast::Unit& m_unit;
    std::vector<CompileError>& m_errors;
    Emitter m_emitter;
    Traits m_traits;
    Scope* m_scope = nullptr;
    const Scope* m_shaderScope = nullptr;
    Routine* m_routine = nullptr;
    /// Set while a function is compiled where it is defined, only to find its errors.
    bool m_onlyChecking = false;
    int m_depth = 0;
};

} // namespace rsl
