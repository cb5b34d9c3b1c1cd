/*
 * Turns variable and function declarations into typed registers, scope entries and the code for
 * starting values. A variable's type is settled first, then its registers are allocated, then its
 * starting value is compiled, and only then does its name enter the scope. An extern variable
 * instead looks for one that exists already and is tied to it when the types match. A function is
 * entered in the scope and its body is then compiled once into a block that is dropped, with the
 * next free register and the shader's traits put back afterwards.
 */
#include "rsl/compiler/Compiler.h"

#include <cmath>

namespace rsl {

namespace {

using Kind = ast::Expression::Kind;

/// The value of arithmetic on numbers; not a number for anything else.
float constantValue(const ast::Expression& expression)
{
    if (expression.kind == Kind::Number)
        return expression.number;
    if (expression.kind != Kind::Binary)
        return NAN;
    // Not a number survives all four operations, so a name anywhere inside spoils the whole
    // result: `2 * n` yields it just as `n` alone does.
    const float a = constantValue(expression.operands[0]);
    const float b = constantValue(expression.operands[1]);
    const std::string& symbol = expression.text;
    return symbol == "+" ? a + b : symbol == "-" ? a - b : symbol == "*" ? a * b : symbol == "/" ? a / b : NAN;
}

} // namespace

Type Compiler::typeOf(const ast::Variable& declaration)
{
    if (declaration.type == BaseType::Void)
        fail('\'' + declaration.name + "' cannot be void");
    if (!declaration.isArray)
        return declaration.type;
    if (!declaration.length) {
        // `float a[] = {1, 2, 3}` takes the length 3 from its list. Without a list the length
        // stays anyLength, which the caller has to settle or refuse. The count is clamped before
        // it is narrowed to int.
        const bool listed = declaration.value && declaration.value->kind == Kind::List;
        const size_t length = listed ? declaration.value->operands.size() : 0;
        return {declaration.type,
                listed ? static_cast<int>(std::min<size_t>(length, Emitter::registerLimit)) : anyLength};
    }

    const float length = constantValue(*declaration.length);
    // The range test is negated so that not a number fails it too. `2 * 3` gives 6 and passes, `7
    // / 2` gives 3.5 and differs from its floor, and `1 / 0` is infinite and so above the limit.
    if (!(length >= 1 && length <= Emitter::registerLimit) || length != std::floor(length))
        fail("the length of '" + declaration.name + "' must be a constant whole number from 1 to " +
             std::to_string(Emitter::registerLimit));
    return {declaration.type, static_cast<int>(length)};
}

Variable& Compiler::declareVariable(const ast::Variable& declaration, bool isParameter)
{
    const auto location = m_emitter.at(declaration.location);
    const Type type = typeOf(declaration);
    if (type.length == anyLength)
        fail("the array '" + declaration.name + "' needs a length");
    if (declaration.external || (declaration.output && !isParameter))
        fail('\'' + declaration.name + "' cannot be " + (declaration.external ? "extern" : "output") + " here");

    // A shader parameter is uniform unless it is declared varying, whether the shader only reads it or writes it too.
    const bool uniform =
        isParameter ? declaration.storage != ast::Storage::Varying : declaration.storage == ast::Storage::Uniform;
    // A local without a storage class varies, whatever it holds, and so its value cannot go into a uniform one.
    const bool varying = declaration.storage == ast::Storage::Varying ||
                         (!isParameter && declaration.storage == ast::Storage::Unspecified);
    Variable variable{declaration.name, m_emitter.allocate(type), uniform, varying};
    // The variable's own registers were allocated before this guard and stay taken. What its
    // starting value needs on top is free again when the function returns.
    const auto temporaries = m_emitter.temporaries();
    // A wrong value is reported without making every later use of the name an error too.
    if (declaration.value)
        recovering([&] { initialise(variable, *declaration.value); });
    else if (type == BaseType::Matrix)
        m_emitter.initialise(variable.operand, converted({m_emitter.number(1)}, type, {}).operand);
    else
        m_emitter.setAll(variable.operand, 0);
    // The name is declared last, so the right side of `float x = x + 1` finds an outer x or none,
    // but not the one being declared.
    return m_scope->declare(std::move(variable), declaration.location);
}

// Stores a single value as a whole, converted to the variable's type, or a list element by
// element. The registers must be allocated already.
void Compiler::initialise(Variable& variable, const ast::Expression& value)
{
    const Type type = variable.operand.type;
    const std::string purpose = "the value of '" + variable.name + '\'';
    if (value.kind != Kind::List) {
        const Term term = termAs(value, type, purpose);
        // This comes before the store because it fails when a varying value meets a uniform
        // variable.
        noteStore(variable, term.varying);
        m_emitter.initialise(variable.operand, term.operand);
        return;
    }

    if (value.operands.size() > static_cast<size_t>(type.length))
        fail(type.isArray() ? "too many values for '" + variable.name + '\'' : '\'' + variable.name + "' is no array");
    // A list may be shorter than the array: after `float a[3] = {1, 2}` the last element keeps
    // this 0.
    m_emitter.setAll(variable.operand, 0);
    auto next = variable.operand.registers.begin();
    for (const ast::Expression& element : value.operands) {
        // Each element gives its temporaries back before the next one, so a long list needs no
        // more of them than its most demanding element.
        const auto temporaries = m_emitter.temporaries();
        const Term term = termAs(element, type.base, purpose);
        noteStore(variable, term.varying);
        m_emitter.initialise({type.base, {next, next + componentCount(type.base)}}, term.operand);
        // For an array of colors the step is 3 registers, so the third value goes to registers 6
        // to 8 of the variable.
        next += componentCount(type.base);
    }
}

/// Outer variables are visible anyway. Only a function outside the shader needs this, to reach into the shader.
void Compiler::declareExternal(const ast::Variable& declaration)
{
    const auto location = m_emitter.at(declaration.location);
    Type type = typeOf(declaration);
    if (declaration.value)
        fail("the extern variable '" + declaration.name + "' cannot be given a value here");

    Variable* outer = m_scope->findVariable(declaration.name);
    // The scopes around the declaration come first, and the shader's scope is asked only when they
    // do not have the name.
    if (!outer && m_shaderScope)
        outer = m_shaderScope->findVariable(declaration.name);
    // Without a shader scope there is nothing to search, so an unknown name is accepted and gets
    // registers of its own below.
    if (!outer && m_shaderScope)
        fail("unknown variable '" + declaration.name + '\'');
    // An open length is taken from the variable that was found. It becomes at least 1, so that the
    // type has a definite length before it is allocated or compared.
    if (type.length == anyLength)
        type.length = outer ? std::max(outer->operand.type.length, 1) : 1;

    if (!outer)
        m_scope->declare({declaration.name, m_emitter.allocate(type)}, declaration.location);
    else if (outer->operand.type.matches(type))
        m_scope->declareAlias(declaration.name, *outer, declaration.location);
    else
        fail("type mismatch: '" + declaration.name + "' is " + outer->operand.type.name() + ", not " + type.name());
}

void Compiler::compile(const ast::Declaration& declaration)
{
    for (const ast::Variable& variable : declaration.variables) {
        if (variable.external)
            declareExternal(variable);
        else
            declareVariable(variable, false);
    }
}

void Compiler::compile(const ast::Function& definition)
{
    Signature signature{definition.name, definition.result};
    for (const ast::Variable& parameter : definition.parameters) {
        const auto location = m_emitter.at(parameter.location);
        if (parameter.value)
            fail("the function parameter '" + parameter.name + "' cannot have a default");
        // An array parameter without a length keeps anyLength here, and argumentCost later accepts
        // an array of any length for it.
        signature.formals.push_back({typeOf(parameter), parameter.output});
    }
    const auto location = m_emitter.at(definition.location);
    // Each function that already has this name costs one unit and one more per parameter: a third
    // definition with 2 parameters spends 2 * 3 = 6. Many definitions of one name thus count
    // towards the work limit.
    m_emitter.spend(m_scope->findFunctions(definition.name).size() * (1 + definition.parameters.size()));
    check(m_scope->declare(std::move(signature), definition));
}

/// Compiles a function into a block that is thrown away, so that one that is never called is checked too.
void Compiler::check(const Function& function)
{
    const auto temporaries = m_emitter.temporaries();
    // Compiling the body can set traits, as noteStore does for a store to Oi, and a mere check
    // must not leave them on the shader.
    const QScopedValueRollback traits(m_traits);
    // While this is set, variable() accepts names that the shader's type does not have, and
    // noteStore leaves variables as varying or uniform as they were.
    const QScopedValueRollback onlyChecking(m_onlyChecking, true);

    std::vector<Term> arguments;
    // No call supplies arguments here, so each parameter gets registers of its own to compile the
    // body against.
    for (const Formal& formal : function.signature.formals)
        arguments.push_back({m_emitter.allocate({formal.type.base, std::abs(formal.type.length)})});
    Routine routine{function.definition, {m_emitter.allocate(function.signature.result)}};
    Block discarded;
    m_emitter.into(discarded, [&] { compileFunction(function, arguments, routine); });
    if (function.signature.result != BaseType::Void && !routine.returns)
        fail("the function '" + function.signature.name + "' returns no value");
}

} // namespace rsl
