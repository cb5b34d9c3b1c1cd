/*
 * Builds the operands of all global triples in one static table on the first call, so the
 * references handed out stay valid and later calls only index.
 */
#include "rsl/machine/Lanes.h"

namespace rsl {

const Operand& operandOf(Triple global)
{
    static const auto operands = [] {
        std::array<Operand, static_cast<size_t>(Triple::Count)> table;
        for (size_t i = 0; i < table.size(); ++i) {
            const auto triple = static_cast<Triple>(i);
            table[i] = {BaseType::Vector, {registerOf(triple, 0), registerOf(triple, 1), registerOf(triple, 2)}};
        }
        return table;
    }();
    return operands[static_cast<size_t>(global)];
}

} // namespace rsl
