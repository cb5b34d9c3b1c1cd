#pragma once

#include "rsl/compiler/Term.h"
#include "rsl/library/Signature.h"
#include "rsl/syntax/Ast.h"

#include <forward_list>
#include <limits>
#include <unordered_map>

namespace rsl {

class Scope;

/// A function of the source's own. It is compiled anew into every call.
struct Function {
    Signature signature;
    const ast::Function* definition = nullptr;
    const Scope* scope = nullptr;
    size_t position = 0; ///< among the declarations of its scope
};

/// The names that one block declares. Variables and functions do not hide each other.
class Scope {
public:
    /// The outermost scope, with the global variables.
    Scope();
    explicit Scope(const Scope* parent) : m_parent(parent) {}
    /// The scope of a function's parameters. It sees what was declared before the function, which rules out recursion.
    explicit Scope(const Function& function) : m_parent(function.scope), m_visibleInParent(function.position) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// These throw a `CompileError` for a name that this scope has already.
    Variable& declare(Variable variable, Location location);
    void declareAlias(const std::string& name, Variable& variable, Location location);
    const Function& declare(Signature signature, const ast::Function& definition);

    Variable* findVariable(const std::string& name) const;
    /// The innermost first.
    std::vector<const Function*> findFunctions(const std::string& name) const;

private:
    struct VariableEntry {
        Variable* variable;
        size_t position;
    };

    static constexpr size_t everything = std::numeric_limits<size_t>::max();

    const Scope* m_parent = nullptr;
    size_t m_visibleInParent = everything;
    size_t m_declarations = 0;
    std::forward_list<Variable> m_ownVariables;
    std::unordered_map<std::string, VariableEntry> m_variables;
    std::unordered_map<std::string, std::forward_list<Function>> m_functions;
};

} // namespace rsl
