#pragma once

#include "rsl/Globals.h"
#include "rsl/machine/Code.h"

#include <QScopedValueRollback>

namespace rsl {

/// Appends instructions to a block, and hands out registers like a stack.
class Emitter {
public:
    static constexpr int registerLimit = 16384;

    /// What `fill` emits goes to the block.
    template <class Fill>
    auto into(Block& block, Fill fill)
    {
        const QScopedValueRollback target(m_block, &block);
        return fill();
    }

    /// Registers that are allocated while the returned object lives are free again afterwards.
    [[nodiscard]] QScopedValueRollback<int> temporaries() { return QScopedValueRollback(m_nextRegister); }
    /// Instructions and errors belong to the location while the returned object lives.
    [[nodiscard]] QScopedValueRollback<Location> at(Location where) { return QScopedValueRollback(m_location, where); }

    Location location() const { return m_location; }
    int registerCount() const { return m_registerCount; }

    Operand allocate(Type type);
    void add(Instruction&& instruction);

    /// A new value with the number in every register.
    Operand number(float value, Type type = BaseType::Float);
    Operand string(const std::string& text);
    void setAll(const Operand& target, float value);
    void initialise(const Operand& variable, const Operand& value);
    void assign(const Operand& target, const Operand& value);
    void branch(const Operand& condition, Block then, Block otherwise);
    void jump(size_t label);

    /// Adds an instruction with one block, which `fill` emits.
    template <class Fill>
    void nest(Instruction&& instruction, Fill fill)
    {
        into(instruction.blocks.emplace_back(), fill);
        add(std::move(instruction));
    }

    /// Adds a block that can be left by a jump. `fill` emits it, given the label of its end.
    template <class Fill>
    void labelled(Fill fill)
    {
        const QScopedValueRollback depth(m_labelDepth, m_labelDepth + 1);
        nest(labelledInstruction(), [&] { fill(m_labelDepth - 1); });
    }

    /// Counts the compiler's work and ends it when there is too much: calls within calls can double the code with
    /// every line of the source.
    void spend(size_t work);

private:
    static Instruction labelledInstruction();

    Block* m_block = nullptr;
    Location m_location;
    int m_nextRegister = globalRegisterCount;
    int m_registerCount = globalRegisterCount;
    size_t m_labelDepth = 0;
    size_t m_spent = 0;
};

} // namespace rsl
