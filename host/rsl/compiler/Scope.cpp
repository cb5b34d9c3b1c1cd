/*
 * Resolves names to variables and functions by walking from a scope out through its parents. The
 * outermost scope fills itself from the two tables below, and the others begin empty. One counter
 * per scope numbers variables and functions alike, so that the scope of a function's parameters
 * can leave out whatever its parent declared from that function on. Entries are found by pointer,
 * which works because the lists that own them do not move their nodes.
 */
#include "rsl/compiler/Scope.h"

#include "rsl/Globals.h"

#include <numbers>

namespace rsl {

namespace {

// The enumerator's number is the position of the bit, so it has to stay below the width of
// `unsigned`.
constexpr unsigned bit(ShaderType type)
{
    return 1U << static_cast<unsigned>(type);
}

constexpr unsigned everywhere = ~0U;
constexpr unsigned withColor = bit(ShaderType::Surface) | bit(ShaderType::Volume) | bit(ShaderType::Imager);
constexpr unsigned withLight = bit(ShaderType::Surface) | bit(ShaderType::Volume) | bit(ShaderType::Light);

struct Global {
    const char* name;
    BaseType type;
    // The others follow it without a gap: a point takes `first`, `first + 1` and `first + 2`.
    Register first;
    unsigned shaderTypes = everywhere;
    bool varying = true;
    /// Refuses a varying value.
    bool uniform = false;
};

// `du` and `dv` are neither varying nor uniform: they start with one value for the surface but
// accept a varying one, which `time` refuses.
constexpr Global globals[] = {
    {"P", BaseType::Point, registerOf(Triple::P)},
    {"N", BaseType::Normal, registerOf(Triple::N)},
    {"Ng", BaseType::Normal, registerOf(Triple::Ng)},
    {"Ns", BaseType::Normal, registerOf(Triple::Ns)},
    {"I", BaseType::Vector, registerOf(Triple::I)},
    {"E", BaseType::Point, registerOf(Triple::E), everywhere, false, true},
    {"dPdu", BaseType::Vector, registerOf(Triple::dPdu)},
    {"dPdv", BaseType::Vector, registerOf(Triple::dPdv)},
    {"dPdtime", BaseType::Vector, registerOf(Triple::dPdtime)},
    {"Cs", BaseType::Color, registerOf(Triple::Cs)},
    {"Os", BaseType::Color, registerOf(Triple::Os)},
    {"Ci", BaseType::Color, registerOf(Triple::Ci), withColor},
    {"Oi", BaseType::Color, registerOf(Triple::Oi), withColor},
    {"Ps", BaseType::Point, registerOf(Triple::Ps), bit(ShaderType::Light)},
    {"L", BaseType::Vector, registerOf(Triple::L), withLight},
    {"Cl", BaseType::Color, registerOf(Triple::Cl), withLight},
    {"Ol", BaseType::Color, registerOf(Triple::Ol), withLight},
    {"s", BaseType::Float, registerOf(Scalar::s)},
    {"t", BaseType::Float, registerOf(Scalar::t)},
    {"u", BaseType::Float, registerOf(Scalar::u)},
    {"v", BaseType::Float, registerOf(Scalar::v)},
    {"du", BaseType::Float, registerOf(Scalar::du), everywhere, false},
    {"dv", BaseType::Float, registerOf(Scalar::dv), everywhere, false},
    {"alpha", BaseType::Float, registerOf(Scalar::alpha), bit(ShaderType::Imager), false, true},
    {"time", BaseType::Float, registerOf(Scalar::time), everywhere, false, true},
    {"dtime", BaseType::Float, registerOf(Scalar::dtime), everywhere, false, true},
};

constexpr std::pair<const char*, float> constants[] = {{"PI", std::numbers::pi_v<float>}, {"ncomps", 3}};

// The result counts too, so two functions may differ in nothing else. The names of the formals do
// not count.
bool sameTypes(const Signature& a, const Signature& b)
{
    return a.result == b.result && std::ranges::equal(a.formals, b.formals, {}, &Formal::type, &Formal::type);
}

} // namespace

Scope::Scope()
{
    for (const Global& global : globals) {
        Operand operand{global.type};
        for (int c = 0; c < componentCount(global.type); ++c)
            operand.registers.push_back(static_cast<Register>(global.first + c));
        declare({.name = global.name,
                 .operand = operand,
                 .uniform = global.uniform,
                 .varying = global.varying,
                 .shaderTypes = global.shaderTypes},
                {});
    }
    for (const auto& [name, value] : constants)
        declare({.name = name, .operand = {BaseType::Float}, .constant = value}, {});
}

Variable& Scope::declare(Variable variable, Location location)
{
    // The argument has been moved from after this line, so the name must be read from the owned
    // copy.
    Variable& owned = m_ownVariables.emplace_front(std::move(variable));
    declareAlias(owned.name, owned, location);
    return owned;
}

void Scope::declareAlias(const std::string& name, Variable& variable, Location location)
{
    // An existing entry is left as it was. Meeting the same variable under the same name again is
    // accepted and keeps the first position; a different variable is a redeclaration. The counter
    // advances in either case, so positions may have gaps but still rise.
    const auto entry = m_variables.try_emplace(name, VariableEntry{&variable, m_declarations++}).first;
    if (entry->second.variable != &variable)
        throw CompileError{location, "redeclaration of '" + name + '\''};
}

const Function& Scope::declare(Signature signature, const ast::Function& definition)
{
    // Just this scope is searched for a clash. A function of an outer scope with the same types
    // stays, and is listed after this one by `findFunctions`.
    auto& overloads = m_functions[definition.name];
    if (std::ranges::any_of(overloads, [&](const Function& other) { return sameTypes(other.signature, signature); }))
        throw CompileError{definition.location, "redeclaration of the function '" + definition.name + '\''};
    return overloads.emplace_front(Function{std::move(signature), &definition, this, m_declarations++});
}

Variable* Scope::findVariable(const std::string& name) const
{
    // The bound belongs to the scope being searched, so it is taken from the child before moving
    // to the parent. For a function at position 5, the scope of its parameters sees positions 0 to
    // 4 of the parent, hence not the function itself. The innermost scope is searched without a
    // bound.
    size_t visible = everything;
    for (const Scope* scope = this; scope; visible = scope->m_visibleInParent, scope = scope->m_parent) {
        const auto found = scope->m_variables.find(name);
        if (found != scope->m_variables.end() && found->second.position < visible)
            return found->second.variable;
    }
    return nullptr;
}

std::vector<const Function*> Scope::findFunctions(const std::string& name) const
{
    std::vector<const Function*> functions;
    size_t visible = everything;
    for (const Scope* scope = this; scope; visible = scope->m_visibleInParent, scope = scope->m_parent) {
        const auto found = scope->m_functions.find(name);
        if (found == scope->m_functions.end())
            continue;
        // Unlike the search for a variable, this one goes on after a match, since an overload
        // further out may fit the call better. Within a scope the latest declaration comes first.
        for (const Function& function : found->second) {
            if (function.position < visible)
                functions.push_back(&function);
        }
    }
    return functions;
}

} // namespace rsl
