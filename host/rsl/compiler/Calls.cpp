/*
 * Compiles calls of functions, built-ins and operators. The arguments are compiled first, then an
 * overload is chosen among the candidate signatures, and each argument is fitted to its formal. A
 * built-in becomes one instruction, while the body of a function is compiled afresh at the call.
 * Output arguments are written back once the instruction or body is in place, and whether the
 * written values vary is noted on the caller's variables.
 */
#include "rsl/compiler/Compiler.h"

#include "rsl/compiler/Overloads.h"

namespace rsl {

namespace {

// Functions come first, so an overload index below their number means a function, and any other is
// a built-in after subtracting that number. The pointers refer to the originals, which must
// outlive the list.
std::vector<const Signature*> signaturesOf(std::span<const Function* const> functions,
                                           std::span<const Builtin> builtins)
{
    std::vector<const Signature*> signatures;
    signatures.reserve(functions.size() + builtins.size());
    for (const Function* function : functions)
        signatures.push_back(&function->signature);
    for (const Builtin& builtin : builtins)
        signatures.push_back(&builtin.signature);
    return signatures;
}

std::string wrongArguments(const std::string& name, std::span<const Term> arguments)
{
    return "wrong arguments: '" + name + "' cannot be called with (" + typesOf(arguments) + ')';
}

std::string describeArgument(const Signature& signature, size_t position)
{
    return "argument " + std::to_string(position + 1) + " of '" + signature.name + '\'';
}

/// The name of an option may come after the name of its type, as in "float occlusion".
const Formal* findOption(const Signature& signature, std::string_view name)
{
    // Without a space, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name. In
    // "float occlusion" the space is at 5, so the name starts at 6.
    const auto found = std::ranges::find(signature.options, name.substr(name.rfind(' ') + 1), &Formal::name);
    return found == signature.options.end() ? nullptr : &*found;
}

bool anyVaries(std::span<const Term> terms)
{
    return std::ranges::any_of(terms, &Term::varying);
}

/// The formal of an argument of a built-in call; null for the name of an option. Each option's value follows its name.
const Formal* formalOf(const Signature& signature, std::span<const Term> arguments, size_t positional, size_t i)
{
    // With two positional arguments, argument 2 is an option's name and argument 3 its value,
    // whose formal is found through the literal of argument 2. An option that the signature lacks
    // gives null too.
    if (i < positional)
        return signature.formalAt(i);
    return (i - positional) % 2 == 1 ? findOption(signature, *arguments[i - 1].literal) : nullptr;
}

bool isOutput(const Formal* formal)
{
    return formal && formal->output;
}

// Output arguments are left out: that a variable varied before the call does not make what the
// call writes into it vary.
bool anyReadArgumentVaries(const Signature& signature, std::span<const Term> arguments, size_t positional)
{
    for (size_t i = 0; i < arguments.size(); ++i)
        if (arguments[i].varying && !isOutput(formalOf(signature, arguments, positional, i)))
            return true;
    return false;
}

} // namespace

Term Compiler::call(const ast::Expression& expression, BaseType context)
{
    const std::string& name = expression.text;
    const auto functions = m_scope->findFunctions(name);
    const auto builtins = Library::instance().find(name);
    const auto candidates = signaturesOf(functions, builtins);
    if (candidates.empty()) {
        // A call of the enclosing function that finds no candidate gets a message of its own.
        const bool recursive = m_routine && m_routine->function && m_routine->function->name == name;
        fail(recursive ? "the function '" + name + "' cannot call itself" : "unknown function '" + name + '\'');
    }

    // Without functions, the candidates found above must be built-ins, so the first one exists.
    // Its flag decides for all overloads of the name.
    const bool takesChannel = functions.empty() && builtins[0].effects & TakesChannel;
    const std::vector<Term> terms = arguments(expression, candidates, context, takesChannel);
    // A channel adds two terms, its option name and its value, that no operand stands for. With
    // one operand there are then three terms. Such a call is taken to want a float unless the
    // context says otherwise.
    const bool namesChannel = terms.size() > expression.operands.size();
    const auto overload =
        bestOverload(candidates, terms, namesChannel && context == BaseType::Void ? BaseType::Float : context);
    // Only the arguments that the source wrote are listed, without the added channel.
    if (!overload)
        fail(wrongArguments(name, std::span(terms).first(expression.operands.size())));
    if (overload->index < functions.size())
        return callFunction(*functions[overload->index], terms);
    return callBuiltin(builtins[overload->index - functions.size()], terms, overload->positional);
}

std::vector<Term> Compiler::arguments(const ast::Expression& call, std::span<const Signature* const> candidates,
                                      BaseType context, bool takesChannel)
{
    // The charge grows with the operands times the candidates, and with the nesting. Three
    // operands, eight candidates and a depth of 4 cost 4 * 8 / 4 + 4 / 4 = 9.
    m_emitter.spend((1 + call.operands.size()) * candidates.size() / 4 + static_cast<size_t>(m_depth) / 4);
    std::vector<Term> terms;
    std::optional<Term> channel;
    for (const ast::Expression& operand : call.operands) {
        // Only an indexed first argument can name a channel; the others are compiled as ordinary
        // arguments.
        if (!takesChannel || !terms.empty() || operand.kind != ast::Expression::Kind::Index) {
            terms.push_back(term(operand, argumentContext(candidates, terms.size(), context)));
            continue;
        }
        // The type of what is indexed settles the meaning of the brackets: they pick an element
        // from an array of strings, but a channel from a single string.
        terms.push_back(term(operand.operands[0], BaseType::String));
        if (terms[0].type().isArray())
            terms[0] = element(terms[0], operand.operands[1]);
        else
            channel = termAs(operand.operands[1], BaseType::Float, "a channel");
    }

    // The channel goes last, as an option, so that it does not shift the positional arguments. The
    // name is static because the term keeps its address.
    if (channel) {
        static const std::string optionName = "channel";
        terms.push_back({.operand = {BaseType::String}, .literal = &optionName});
        terms.push_back(*channel);
    }
    return terms;
}

// Looks at built-ins only, not at functions of the source. Finding no overload is no error here,
// so that each caller can word its own.
std::optional<Term> Compiler::tryLibrary(const std::string& name, std::span<const Term> arguments, BaseType context)
{
    const auto builtins = Library::instance().find(name);
    const auto overload = bestOverload(signaturesOf({}, builtins), arguments, context);
    if (!overload)
        return std::nullopt;
    return callBuiltin(builtins[overload->index], arguments, overload->positional);
}

Term Compiler::applyOperator(const std::string& symbol, const std::vector<Term>& operands, BaseType context)
{
    auto result = tryLibrary("operator" + symbol, operands, context);
    if (!result)
        fail("type mismatch: " + (symbol == "/" ? "a division" : '\'' + symbol + '\'') + " does not take (" +
             typesOf(operands) + ')');
    // A triple made only from operands whose type is still open stays open itself.
    result->untyped = isTriple(result->type().base) && std::ranges::all_of(operands, &Term::leavesTypeOpen);
    return *result;
}

Term Compiler::callLibrary(const std::string& name, const std::vector<Term>& arguments)
{
    const auto result = tryLibrary(name, arguments, BaseType::Void);
    if (!result)
        fail(wrongArguments(name, arguments));
    return *result;
}

// Builds the instruction but does not add it to the emitter, unlike callBuiltin; placing it is
// left to the caller.
Instruction Compiler::lightingHeader(const ast::Expression& header)
{
    const auto builtins = Library::instance().find(header.text);
    const auto candidates = signaturesOf({}, builtins);
    const std::vector<Term> terms = arguments(header, candidates, BaseType::Void, false);
    const auto overload = bestOverload(candidates, terms, BaseType::Void);
    if (!overload)
        fail(wrongArguments(header.text, terms));
    return instructionFor(builtins[overload->index], terms, overload->positional);
}

Term Compiler::pass(const Term& argument, const Formal& formal, const std::string& purpose, bool writesVarying)
{
    // A formal of type Void or of any length takes the argument unconverted; other inputs are
    // converted to the formal's type.
    if (!formal.output) {
        const bool asItIs = formal.type.base == BaseType::Void || formal.type.length == anyLength;
        return asItIs ? argument : converted(argument, formal.type, purpose);
    }
    if (!argument.variable)
        fail("wrong arguments: " + purpose + " is an output and must be a variable");
    // Positional outputs were matched with their overload already.
    if (!formal.name.empty() && !argument.type().matches(formal.type))
        fail("type mismatch: " + purpose + " must be " + formal.type.name() + ", not " + argument.type().name());
    // Varying values are refused here if the variable is uniform, before the call is emitted.
    noteStore(*argument.variable, writesVarying);
    return argument;
}

Instruction Compiler::instructionFor(const Builtin& builtin, std::span<const Term> arguments, size_t positional)
{
    const Signature& signature = builtin.signature;
    // What the call writes into its output arguments varies as its result would.
    const bool writesVarying = builtin.effects & Varies || anyReadArgumentVaries(signature, arguments, positional);
    Instruction instruction{.kernel = builtin.kernel, .text = signature.name};
    for (size_t i = 0; i < positional; ++i)
        instruction.arguments.push_back(
            pass(arguments[i], *signature.formalAt(i), describeArgument(signature, i), writesVarying).operand);
    // Options come in pairs, hence the step of 2. One that the signature does not know is left out
    // of the instruction, though its value has been compiled.
    for (size_t i = positional; i < arguments.size(); i += 2) {
        if (const Formal* option = findOption(signature, *arguments[i].literal)) {
            const Term value = pass(arguments[i + 1], *option, "the option '" + option->name + '\'', writesVarying);
            instruction.options.push_back({option->name, value.operand});
        }
    }
    instruction.result = m_emitter.allocate(signature.result);

    // The traits add up over the calls, so a single call that needs derivatives marks the whole
    // shader.
    m_traits.usesDerivatives |= (builtin.effects & Differentiates) != 0;
    m_traits.usesLights |= (builtin.effects & RunsLights) != 0;
    m_traits.emitsLight |= (builtin.effects & EmitsLight) != 0;
    return instruction;
}

Term Compiler::callBuiltin(const Builtin& builtin, std::span<const Term> arguments, size_t positional)
{
    Instruction instruction = instructionFor(builtin, arguments, positional);
    // The result must be taken before the instruction is moved away.
    Term result{instruction.result, builtin.effects & Varies || anyVaries(arguments)};
    m_emitter.add(std::move(instruction));
    // Only after the instruction has been added do the operands hold new values to write back.
    for (size_t i = 0; i < arguments.size(); ++i)
        if (isOutput(formalOf(builtin.signature, arguments, positional, i)))
            writeBack(arguments[i]);
    return result;
}

Term Compiler::callFunction(const Function& function, std::span<const Term> arguments)
{
    const Signature& signature = function.signature;
    // The result starts as zero, which is what the caller gets if no body is compiled or nothing
    // is returned.
    Routine routine{function.definition, {m_emitter.number(0, signature.result)}};
    const auto temporaries = m_emitter.temporaries();

    std::vector<Term> passed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // Outputs are noted as not varying for now; compileFunction notes them again when the body
        // has shown what it stores.
        passed.push_back(pass(arguments[i], signature.formals[i], describeArgument(signature, i)));
        if (arguments[i].varying && function.definition->parameters[i].storage == ast::Storage::Uniform)
            fail("type mismatch: " + describeArgument(signature, i) + " must be uniform");
    }
    // The function had its own check, and repeating it for each caller's would take the square of the time.
    if (!m_onlyChecking)
        compileFunction(function, passed, routine);
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (signature.formals[i].output)
            writeBack(arguments[i]);
    }
    return routine.result;
}

/// An output parameter is its argument under another name. Any other is a copy, which the function may change.
void Compiler::compileFunction(const Function& function, std::span<const Term> arguments, Routine& routine)
{
    const NestingGuard guard(m_depth, m_emitter.location());
    // The scope is made from the function, not from the caller's scope, which is set aside until
    // the body is done.
    Scope own(function);
    const QScopedValueRollback scope(m_scope, &own);

    std::vector<std::pair<Variable*, const Variable*>> outputs;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const ast::Variable& parameter = function.definition->parameters[i];
        const Term& argument = arguments[i];
        Variable variable{parameter.name, argument.operand, parameter.storage == ast::Storage::Uniform,
                          argument.varying};
        // The copy gets registers of its own, so assignments in the body do not reach the caller's
        // variable. An output keeps the argument's registers.
        if (!parameter.output) {
            variable.operand = m_emitter.allocate(argument.type());
            m_emitter.initialise(variable.operand, argument.operand);
        }
        // Inside the body the declared type counts: a normal passed for an output vector acts as a
        // vector there, in the same registers.
        variable.operand.type.base = parameter.type;
        const Variable& declared = own.declare(std::move(variable), parameter.location);
        // The address is used after the body has declared more variables, so the scope must not
        // move this one.
        if (parameter.output && argument.variable)
            outputs.emplace_back(argument.variable, &declared);
    }

    compileBody(routine, function.definition->body);
    // Whether a parameter varies is settled only once the whole body is compiled. A varying value
    // stored in it then makes the argument varying, or is an error if that is uniform.
    for (const auto& [argument, parameter] : outputs)
        noteStore(*argument, parameter->varying);
}

} // namespace rsl
