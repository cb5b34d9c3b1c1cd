/*
 * Reads formulas by recursive descent and builds their blocks on the way. Sums are made of
 * products and products of factors; operators and calls all end in call, which picks a block by
 * its name and by what its inputs accept, and appends it to the network. Results travel upwards as
 * an output to wire from or as a bare constant, so the blocks of an operand enter the network
 * before the block that uses them.
 */
#include "examples/Formulas.h"

#include "blocks/TParameterBlock.h"
#include "blocks/catalogue/BuiltinCatalogue.h"
#include "designer/KvShaderEditorClient.h"
#include "examples/BlockRecipe.h"
#include "examples/RecipeText.h"

#include <algorithm>

namespace {

/// The add and multiply blocks have this many inputs.
constexpr size_t mostOperands = 4;

/// The position of the port that recipes spell so; past the end when there is none.
template <class Ports>
size_t findPort(const Ports& ports, const QString& spelling)
{
    // Compares in recipe spelling, so a port whose name has blanks is found by its form without
    // them.
    return std::ranges::find(ports, spelling, [](const auto& port) { return recipeSpelling(port->name); }) -
           ports.begin();
}

bool tryToFeed(TShaderInput& input, const Formulas::Value& value)
{
    if (!value.output)
        input.constant = value.constant;
    else if (KvShaderEditorClient::canConnect(*value.output, input))
        value.output->connect(&input);
    return input.isSet();
}

} // namespace

Formulas::Formulas(RecipeText& recipe, TBlockList& network, const TUserBlockList& starterBlocks)
    : m_recipe(recipe), m_network(network), m_starterBlocks(starterBlocks)
{
}

void Formulas::readNamed(const QString& name)
{
    m_recipe.expect("=");
    // The right side is evaluated first, so a formula that mentions its own name gets the earlier
    // value.
    const Value value = m_named[name] = read();
    if (const auto annotation = m_recipe.takeText(); annotation && value.output)
        value.output->owner->annotation = *annotation;
}

void Formulas::feed(TShaderInput* input, const Value& value) const
{
    if (!input || !tryToFeed(*input, value))
        m_recipe.fail("no such input takes this value");
}

Formulas::Value Formulas::read()
{
    return readChain(&Formulas::readProduct, "+", "add", "-", "subtract");
}

Formulas::Value Formulas::readProduct()
{
    return readChain(&Formulas::readFactor, "*", "multiply", "/", "divide");
}

Formulas::Value Formulas::readChain(Value (Formulas::*readOperand)(), const char* joinSign, const char* joinBlock,
                                    const char* inverseSign, const char* inverseBlock)
{
    // Signs of equal rank group from the left: a + b + c - d gives one add block with three
    // inputs, then a subtract block for that sum and d.
    std::vector<Argument> operands{{(this->*readOperand)()}};
    const auto joined = [&] { return operands.size() > 1 ? call(joinBlock, operands) : operands.front().value; };
    for (;;) {
        if (m_recipe.take(joinSign)) {
            // A full block is closed and its result becomes the first operand of the next, so five
            // terms make a block of four and then one of two.
            if (operands.size() == mostOperands)
                operands = {{joined()}};
            operands.push_back({(this->*readOperand)()});
        } else if (m_recipe.take(inverseSign)) {
            operands = {{call(inverseBlock, {{joined()}, {(this->*readOperand)()}})}};
        } else {
            return joined();
        }
    }
}

Formulas::Value Formulas::readFactor()
{
    if (const auto constant = m_recipe.takeConstant())
        return {.constant = *constant};
    // Binds to one factor only: -a * b multiplies the inverted a by b.
    if (m_recipe.take("-"))
        return call("invert", {{readFactor()}});
    if (m_recipe.take("(")) {
        Value value = read();
        m_recipe.expect(")");
        return value;
    }

    const QString name = m_recipe.name();
    Value value = m_recipe.take("(") ? readCall(name) : lookUp(name);
    if (!value.output || !m_recipe.take("."))
        return value;
    // Searches the outputs of the whole block, so a name bound to one output can still reach the
    // others.
    const auto& outputs = value.output->owner->outputs;
    const size_t index = findPort(outputs, m_recipe.name());
    if (index == outputs.size())
        m_recipe.fail(name + " has no such output");
    return {outputs[index].get()};
}

Formulas::Value Formulas::readCall(const QString& name)
{
    std::vector<Argument> arguments;
    while (!m_recipe.take(")")) {
        if (!arguments.empty())
            m_recipe.expect(",");
        const QString port = m_recipe.takeLabel().value_or(QString());
        arguments.push_back({read(), port});
    }
    return call(name, arguments);
}

Formulas::Value Formulas::lookUp(const QString& name)
{
    // Named values hide parameters, and parameters hide blocks. What is left is tried as a block
    // without arguments.
    if (const auto named = m_named.find(name); named != m_named.end())
        return named->second;
    if (TShaderOutput* parameter = m_network.findParameterBlock()->findOutput(name, true))
        return {parameter};
    return call(name, {});
}

Formulas::Value Formulas::call(const QString& name, const std::vector<Argument>& arguments)
{
    // A normal can be wired to a vector and the other way round, but a block for the very type is the better one.
    auto candidates = blocksNamed(name);
    if (const TShaderOutput* first = arguments.empty() ? nullptr : arguments.front().value.output) {
        // Being stable, the partition keeps the order of blocksNamed within both groups: own
        // blocks, then starter blocks, then built-in ones.
        std::stable_partition(candidates.begin(), candidates.end(), [&](const auto& block) {
            return !block->inputs.empty() && block->inputs[0]->type == first->type;
        });
    }
    for (auto& block : candidates) {
        size_t next = 0;
        const auto fits = [&](const Argument& argument) {
            // Without a label an argument goes to the input after the last one used. If the second
            // of three is labelled for input 2, they land on inputs 0, 2 and 3.
            const size_t index = argument.port.isEmpty() ? next : findPort(block->inputs, argument.port);
            next = index + 1;
            return index < block->inputs.size() && tryToFeed(*block->inputs[index], argument.value);
        };
        // The first misfit ends the check and the next candidate is tried. A block without outputs
        // is passed over, as a formula needs a value.
        if (std::ranges::all_of(arguments, fits) && !block->outputs.empty())
            return {m_network.append(std::move(block))->outputs.front().get()};
    }
    m_recipe.fail("there is no " + name + " that takes these arguments");
}

std::vector<std::unique_ptr<TShaderBlock>> Formulas::blocksNamed(const QString& name) const
{
    std::vector<std::unique_ptr<TShaderBlock>> blocks;
    for (const TUserBlockList* list : {&m_ownBlocks, &m_starterBlocks}) {
        for (const auto& entry : *list) {
            if (entry->name == name)
                blocks.push_back(entry->instantiate({}));
        }
    }
    const QStringList& builtins = builtinBlockNames();
    // The position in the name list is also the BuiltinId, so the two must keep the same order.
    for (int id = 0; id < builtins.size(); ++id) {
        if (recipeSpelling(builtins[id]) != name)
            continue;
        if (auto block = createBuiltinBlock(static_cast<BuiltinId>(id), 0, 0))
            blocks.push_back(std::move(block));
    }
    return blocks;
}
