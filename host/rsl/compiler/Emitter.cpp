/*
 * Builds instructions into the current block, hands out registers and limits the compiler's work.
 * Adding an instruction needs a block chosen with into(), and it takes the location set with at().
 * Registers are handed out upwards, and the guard from temporaries() moves the next free one back
 * down. The work spent only grows, whatever becomes of the blocks.
 */
#include "rsl/compiler/Emitter.h"

#include "rsl/machine/Kernels.h"

#include <numeric>

namespace rsl {

namespace {

// A shader of some 200,000 simple operations stays below it, while calls within calls, which double the
// code at every level, pass it within a few levels more.
constexpr size_t workLimit = 16'000'000;
constexpr size_t workOfInstruction = 32;

} // namespace

void Emitter::spend(size_t work)
{
    // The sum is kept across the whole life of the emitter, so code in discarded blocks counts as
    // well.
    m_spent += work;
    if (m_spent > workLimit)
        throw CompileError{m_location, "the shader is too large", true};
}

Operand Emitter::allocate(Type type)
{
    if (type.size() > registerLimit - m_nextRegister)
        throw CompileError{m_location, "the shader's variables take too much memory", true};
    Operand operand{type, std::vector<Register>(type.size())};
    spend(operand.registers.size());
    std::iota(operand.registers.begin(), operand.registers.end(), static_cast<Register>(m_nextRegister));
    m_nextRegister += type.size();
    // The highest mark stays when temporaries are released, since earlier instructions still use
    // those registers.
    m_registerCount = std::max(m_registerCount, m_nextRegister);
    return operand;
}

void Emitter::add(Instruction&& instruction)
{
    // Text adds to the cost by its length: an instruction with 40 characters spends 32 + 10 = 42.
    spend(workOfInstruction + instruction.text.size() / 4);
    instruction.location = m_location;
    m_block->push_back(std::move(instruction));
}

Operand Emitter::number(float value, Type type)
{
    Operand result = allocate(type);
    setAll(result, value);
    return result;
}

Operand Emitter::string(const std::string& text)
{
    Operand result = allocate(BaseType::String);
    add({.kernel = kernels::string, .result = result, .text = text});
    return result;
}

void Emitter::setAll(const Operand& target, float value)
{
    add({.kernel = kernels::number, .result = target, .number = value});
}

void Emitter::initialise(const Operand& variable, const Operand& value)
{
    add({kernels::initialise, variable, {value}});
}

void Emitter::assign(const Operand& target, const Operand& value)
{
    add({kernels::assign, target, {value}});
}

void Emitter::branch(const Operand& condition, Block then, Block otherwise)
{
    // Block 0 runs when the condition holds and block 1 otherwise. Either may be empty, as
    // logical() leaves one of them.
    Instruction instruction{kernels::branch, {}, {condition}};
    instruction.blocks.push_back(std::move(then));
    instruction.blocks.push_back(std::move(otherwise));
    add(std::move(instruction));
}

void Emitter::jump(size_t label)
{
    add({.kernel = kernels::jump, .label = label});
}

Instruction Emitter::labelledInstruction()
{
    return {kernels::labelled};
}

} // namespace rsl
