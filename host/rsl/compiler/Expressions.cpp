/*
 * Compiles expression trees into instructions and describes each result as a term: its registers,
 * its type and whether it varies. A wanted type, the context, travels down the tree as a mere
 * preference that helps calls and operators to choose an overload. The finished term travels up
 * and is converted where a type is required. Terms often name the registers of a variable instead
 * of a copy, and remember the variable so that an assignment can reach it. Elements picked by a
 * computed index are copies, which have to be written back after a change.
 */
#include "rsl/compiler/Compiler.h"

#include "rsl/compiler/Overloads.h"
#include "rsl/machine/Kernels.h"

namespace rsl {

namespace {

using Kind = ast::Expression::Kind;

bool scales(const std::string& symbol)
{
    return symbol == "*" || symbol == "/";
}

bool adds(const std::string& symbol)
{
    return symbol == "+" || symbol == "-";
}

/// The context that an operator gives both operands whatever its own is; void for arithmetic and equality.
BaseType fixedContext(const std::string& symbol)
{
    if (symbol == "." || symbol == "^")
        return BaseType::Vector;
    // The first character is enough, since `<=` and `>=` begin like `<` and `>`.
    return symbol[0] == '<' || symbol[0] == '>' ? BaseType::Float : BaseType::Void;
}

/// What scales geometry is a number: `texture(map) * N` cannot mean a color.
BaseType factorContext(BaseType product)
{
    return isSpatial(product) ? BaseType::Float : BaseType::Void;
}

/// In `noise(P) * Cs` the noise is a factor, while in `noise(P) * 2` it is the value itself.
BaseType leftContext(const ast::Expression& operation, BaseType context)
{
    // For `noise(P) * 2` where a color is wanted, the number on the right makes this true and
    // noise is asked for a color.
    const bool isValue = context == BaseType::Float || operation.operands[1].kind == Kind::Number;
    if (scales(operation.text))
        return isValue ? context : factorContext(context);
    return adds(operation.text) ? context : fixedContext(operation.text);
}

// Uses the type that the left operand turned out to have, so the left one must be compiled first.
// A spatial left side of `*` asks for a float factor, while `+` and the comparisons for equality
// ask for the left side's own type.
BaseType rightContext(const std::string& symbol, BaseType left, BaseType context)
{
    if (fixedContext(symbol) != BaseType::Void)
        return fixedContext(symbol);
    // A float on the left says nothing about the result: in `2 * noise(P)` where a color is
    // wanted, noise is asked for the color.
    if (left == BaseType::Float && (adds(symbol) || scales(symbol)))
        return context;
    return scales(symbol) ? factorContext(left) : left;
}

} // namespace

// The type of the result may differ from the context. Callers that depend on a type use termAs,
// which converts or fails.
Term Compiler::term(const ast::Expression& expression, BaseType context)
{
    const NestingGuard guard(m_depth, expression.location);
    const auto location = m_emitter.at(expression.location);
    switch (expression.kind) {
    case Kind::Number:
        return {m_emitter.number(expression.number)};
    case Kind::String:
        // The literal points into the syntax tree, so the tree must outlive the term. Overload
        // matching uses it to recognise the name of an option.
        return {.operand = m_emitter.string(expression.text), .literal = &expression.text};
    case Kind::Name:
        return variable(expression.text);
    case Kind::Call:
        return call(expression, context);
    case Kind::Index:
        return element(term(expression.operands[0], BaseType::Void), expression.operands[1]);
    case Kind::Unary:
        return unary(expression, context);
    case Kind::Binary:
        return binary(expression, context);
    case Kind::Assignment:
        return assignment(expression);
    case Kind::Conditional:
        return conditional(expression, context);
    case Kind::Cast:
        return cast(expression);
    case Kind::Tuple:
        return tuple(expression);
    case Kind::List:
        // Lists are taken apart by initialise before it asks for a term, so one that arrives here
        // stands in the wrong place, such as inside another list.
        break;
    }
    fail("a list of values is not allowed here");
}

Term Compiler::termAs(const ast::Expression& expression, Type type, const std::string& purpose)
{
    return converted(term(expression, type.base), type, purpose);
}

// Changes the list of registers rather than their contents, so only a matrix made from a float
// emits code, for its zero. The result may name one register several times and no longer knows its
// variable, so it is for reading and not for storing into.
Term Compiler::converted(Term term, Type type, const std::string& purpose)
{
    // This tests whether there is a cost at all; an exact match costs 0 and still passes.
    if (!conversionCost(term, type))
        fail("type mismatch: " + purpose + " must be " + type.name() + ", not " + term.type().name());

    std::vector<Register> registers = std::move(term.operand.registers);
    if (term.type() == BaseType::Float && type == BaseType::Matrix) {
        const Register diagonal = registers[0];
        registers.assign(type.size(), m_emitter.number(0).registers[0]);
        // In 4 by 4 registers the diagonal lies at 0, 5, 10 and 15. All other places share the
        // single register that holds 0.
        for (size_t i = 0; i < registers.size(); i += 5)
            registers[i] = diagonal;
    } else if (term.type() == BaseType::Float) {
        // A triple made from a float names the same register three times. The value is copied
        // first so that it does not refer into the vector being resized.
        registers.resize(type.size(), Register{registers[0]});
    }
    return {{type, std::move(registers)}, term.varying};
}

Term Compiler::variable(const std::string& name)
{
    Variable* variable = m_scope->findVariable(name);
    if (!variable)
        fail("unknown variable '" + name + '\'');
    // The types of shader that have the variable are bits of a mask, so a shader type with the
    // value 2 tests bit 2.
    if (!m_onlyChecking && !(variable->shaderTypes >> static_cast<unsigned>(m_unit.shader.type) & 1))
        fail("unknown variable '" + name + "': " + std::string(keyword(m_unit.shader.type)) +
             " shaders do not have it");
    // A constant becomes a fresh number without a variable, which is why assignment() refuses it
    // as a target.
    if (variable->constant)
        return {m_emitter.number(*variable->constant)};
    // The term copies the list of registers, so naming a large array costs in proportion to its
    // size.
    m_emitter.spend(variable->operand.registers.size() + static_cast<size_t>(m_depth) / 4);
    return {.operand = variable->operand, .varying = variable->varying, .variable = variable};
}

Term Compiler::element(Term array, const ast::Expression& index)
{
    // A component is always copied, since `p = (p[1], p[0], 0)` overwrites what it reads.
    const bool isComponent = isTriple(array.type().base) && !array.type().isArray();
    // A triple is treated as an array of three floats, so the code below serves both.
    if (isComponent)
        array.operand.type = {BaseType::Float, array.type().size()};
    const Type type = array.type();
    if (!type.isArray())
        fail("only an array or a triple takes an index, and this is " + type.name());
    if (array.element)
        array.variable = nullptr; // a change would reach only the copy of the outer element

    Term element{.varying = array.varying, .variable = array.variable};
    // A constant index within the length emits no load and names the array's own registers: `c[2]`
    // in an array of colors is registers 6 to 8. A store to it needs no writing back. Fractions
    // are cut off, and an index beyond the length takes the general way below.
    if (!isComponent && index.kind == Kind::Number && index.number < static_cast<float>(type.length)) {
        const int size = componentCount(type.base);
        const auto first = array.operand.registers.begin() + static_cast<int>(index.number) * size;
        element.operand = {type.base, {first, first + size}};
        return element;
    }

    const Term position = termAs(index, BaseType::Float, "an index");
    // A varying index picks different elements at different points, so the result varies even if
    // the array is uniform.
    element.varying |= position.varying;
    element.operand = m_emitter.allocate(type.base);
    // The array and the index are kept for writeBack, because a store into the loaded copy alone
    // would not change the array.
    element.element = {array.operand, position.operand};
    m_emitter.add({kernels::loadElement, element.operand, {array.operand, position.operand}});
    return element;
}

Term Compiler::unary(const ast::Expression& expression, BaseType context)
{
    const ast::Expression& operand = expression.operands[0];
    // A negative literal becomes one number instead of a number and an operation on it.
    if (expression.text == "-" && operand.kind == Kind::Number)
        return {m_emitter.number(-operand.number)};
    return applyOperator(expression.text, {term(operand, expression.text == "!" ? BaseType::Float : context)}, context);
}

Term Compiler::binary(const ast::Expression& expression, BaseType context)
{
    if (expression.text == "&&" || expression.text == "||")
        return logical(expression);
    std::vector<Term> operands;
    operands.push_back(term(expression.operands[0], leftContext(expression, context)));
    // The left term must be complete here, because its actual type decides what the right side is
    // asked for.
    operands.push_back(term(expression.operands[1], rightContext(expression.text, operands[0].type().base, context)));
    return applyOperator(expression.text, operands, context);
}

/// The right side is evaluated only where the left leaves the matter open.
Term Compiler::logical(const ast::Expression& expression)
{
    const bool conjunction = expression.text == "&&";
    const Term left = termAs(expression.operands[0], BaseType::Float, "a condition");
    // The result starts as the answer that the left side alone can give, 0 for `&&` and 1 for
    // `||`. In `5 && 3` the open block runs and replaces the 0 by `3 != 0`, which is 1.
    Term result{m_emitter.number(conjunction ? 0 : 1), left.varying};
    Block open;
    m_emitter.into(open, [&] {
        const Term right = termAs(expression.operands[1], BaseType::Float, "a condition");
        result.varying |= right.varying;
        m_emitter.assign(result.operand, applyOperator("!=", {right, {m_emitter.number(0)}}, BaseType::Float).operand);
    });
    if (conjunction)
        m_emitter.branch(left.operand, std::move(open), {});
    else
        m_emitter.branch(left.operand, {}, std::move(open));
    return result;
}

Term Compiler::assignment(const ast::Expression& expression)
{
    const Term target = term(expression.operands[0], BaseType::Void);
    // Numbers, tuples, converted values and the results of operators carry no variable and are
    // refused here.
    if (!target.variable)
        fail("only a variable can be assigned to");

    const std::string& symbol = expression.text;
    const BaseType type = target.type().base;
    // Plain `=` has an empty symbol and asks for the target's type. `c *= 2` is compiled as `c *
    // 2` first and stored afterwards.
    Term value = term(expression.operands[1], symbol.empty() ? type : rightContext(symbol, type, type));
    if (!symbol.empty())
        value = applyOperator(symbol, {target, value}, type);
    value = converted(std::move(value), target.type(), "the value of '" + target.variable->name + '\'');

    noteStore(*target.variable, value.varying);
    m_emitter.assign(target.operand, value.operand);
    writeBack(target);
    // The result names the target's registers but not its variable, so `a = b = c` works while `(a
    // = b) = c` is refused.
    return {target.operand, value.varying};
}

// Must be called for every store to a variable, before the store is emitted. Once a variable
// varies it stays so, even if a uniform value follows.
void Compiler::noteStore(Variable& variable, bool varying)
{
    if (varying && variable.uniform)
        fail("type mismatch: '" + variable.name + "' is uniform, but is given a varying value");
    // A function that is only checked has not changed the variables around it.
    if (!m_onlyChecking)
        variable.varying |= varying;
    // The variable's registers are compared and not the target's, so a store to one component of
    // Oi counts as well.
    m_traits.setsOpacity |= variable.operand.registers[0] == registerOf(Triple::Oi);
}

void Compiler::writeBack(const Term& target)
{
    if (target.element)
        m_emitter.add({kernels::storeElement, {}, {target.element->array, target.element->index, target.operand}});
}

Term Compiler::conditional(const ast::Expression& expression, BaseType context)
{
    // Each block is entered twice. The first pass compiles the two values, and only then is their
    // common type known, so the second pass appends the assignment to the shared result.
    const Term condition = termAs(expression.operands[0], BaseType::Float, "a condition");
    std::array<Block, 2> blocks;
    std::vector<Term> values;
    for (size_t i = 0; i < blocks.size(); ++i)
        m_emitter.into(blocks[i], [&] { values.push_back(term(expression.operands[i + 1], context)); });

    // In `x ? 1 : Cs` the float converts to the color, so the second value's type wins. In `x ? Cs
    // : 1` it does not work that way round, and the first value's type is used.
    const bool secondLeads = conversionCost(values[0], values[1].type()).has_value();
    if (!secondLeads && !conversionCost(values[1], values[0].type()))
        fail("type mismatch: the values of a conditional do not agree (" + typesOf(values) + ')');
    const Type type = values[secondLeads ? 1 : 0].type();

    Term result{m_emitter.allocate(type), condition.varying || values[0].varying || values[1].varying,
                isTriple(type.base) && std::ranges::all_of(values, &Term::leavesTypeOpen)};
    for (size_t i = 0; i < blocks.size(); ++i)
        m_emitter.into(blocks[i], [&] { m_emitter.assign(result.operand, converted(values[i], type, {}).operand); });
    m_emitter.branch(condition.operand, std::move(blocks[0]), std::move(blocks[1]));
    return result;
}

Term Compiler::cast(const ast::Expression& expression)
{
    const BaseType type = expression.type;
    Term value = term(expression.operands[0], type);
    // Marking the triple as untyped makes its conversion to any other triple type exact, whatever
    // it was before.
    value.untyped = isTriple(value.type().base) && !value.type().isArray();
    value = converted(std::move(value), type, "the value of a cast");
    if (expression.text.empty())
        return value;

    // The named space is where the value is given and `own` is where it is needed, so a point is
    // transformed from `space` to `own`. A matrix takes the two in reverse order.
    const Term space{m_emitter.string(expression.text)};
    const Term own{m_emitter.string(type == BaseType::Color ? "rgb" : "current")};
    if (type == BaseType::Matrix)
        return callLibrary("mtransform", {own, space, value});
    const std::string prefix(type == BaseType::Point ? "" : keyword(type).substr(0, 1));
    return callLibrary(prefix + "transform", {space, own, value});
}

Term Compiler::tuple(const ast::Expression& expression)
{
    const size_t count = expression.operands.size();
    if (count != 3 && count != 16)
        fail("a triple has 3 components and a matrix 16, but here are " + std::to_string(count));

    // A triple starts as a vector but leaves its type open, so that `(1, 0, 0)` serves as a color
    // or a point at no cost.
    Term tuple{.operand = {count == 3 ? BaseType::Vector : BaseType::Matrix}, .untyped = count == 3};
    for (const ast::Expression& operand : expression.operands) {
        const Term component = termAs(operand, BaseType::Float, "a component");
        // Only the register is noted, without a copy: `(x, y, z)` names the registers of the three
        // variables themselves.
        tuple.operand.registers.push_back(component.operand.registers[0]);
        tuple.varying |= component.varying;
    }
    return tuple;
}

} // namespace rsl
