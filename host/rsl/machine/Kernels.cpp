/*
 * Carries out constants, copies, array access and control flow for a whole batch. Control flow
 * works on the machine's set of active points: branch narrows it for each block, jumps take points
 * out of it, and repeat goes on until it is empty. Whoever narrows the set must therefore put back
 * the right points afterwards, which after a branch are those that did not jump away.
 */
#include "rsl/machine/Kernels.h"

#include "rsl/machine/Machine.h"

namespace rsl::kernels {

namespace {

/// Calls the function for each index that the active points use, with only those points active.
template <class Function>
void forEachElement(Machine& machine, const Instruction& instruction, Function function)
{
    const Operand& array = instruction.arguments[0];
    const Register index = instruction.arguments[1].registers[0];
    // The registers of an array lie element after element: in an array of triples, element 2
    // starts at register 6.
    const size_t size = componentCount(array.type.base);
    const auto indexAt = [&](int point) {
        return machine.checkedIndex(instruction, machine.registers().at(index, point), array.type.length);
    };

    // One element serves all points, so a single call under the present mask will do. Lane 0 can
    // be read even if point 0 is inactive.
    if (machine.registers().isUniform(index)) {
        function(std::span(array.registers).subspan(indexAt(0) * size, size));
        return;
    }

    std::array<size_t, Batch::maxPoints> indices{};
    // All indices are read before the function writes anything, so an assignment that changes the
    // index register cannot disturb the grouping.
    machine.forEachPoint([&](int point) { indices[point] = indexAt(point); });
    const Mask entering = machine.active();
    Mask remaining = entering;
    // Each round handles the points that share the index of the first one left. Indices 2, 0, 2, 1
    // make three rounds: points 0 and 2, then 1, then 3. The round's own first point is always
    // removed, so the loop ends.
    for (int first = 0; remaining.any(); ++first) {
        if (!remaining[first])
            continue;
        Mask alike;
        for (int point = first; point < machine.batch().points; ++point)
            alike[point] = remaining[point] && indices[point] == indices[first];
        remaining &= ~alike;
        machine.spend(machine.batch().points);
        machine.setActive(alike);
        function(std::span(array.registers).subspan(indices[first] * size, size));
    }
    machine.setActive(entering);
}

void assignAll(Machine& machine, std::span<const Register> targets, std::span<const Register> sources)
{
    for (size_t i = 0; i < targets.size(); ++i)
        machine.assign(targets[i], machine.registers(), sources[i]);
}

} // namespace

void number(Machine& machine, const Instruction& instruction)
{
    // The whole register becomes uniform, whatever the mask, so it must not hold values that
    // inactive points still need.
    for (const Register r : instruction.result.registers)
        machine.registers().setUniform(r, instruction.number);
}

void string(Machine& machine, const Instruction& instruction)
{
    machine.registers().setUniform(instruction.result.registers[0], machine.intern(instruction.text));
}

void initialise(Machine& machine, const Instruction& instruction)
{
    RegisterFile& registers = machine.registers();
    for (size_t i = 0; i < instruction.result.registers.size(); ++i) {
        const Register source = instruction.arguments[0].registers[i];
        // A uniform source is charged nothing; a varying one costs all lanes of the batch, as the
        // copy does not heed the mask.
        machine.spend(registers.isUniform(source) ? 0 : machine.batch().lanes);
        registers.copy(instruction.result.registers[i], registers, source);
    }
}

void assign(Machine& machine, const Instruction& instruction)
{
    assignAll(machine, instruction.result.registers, instruction.arguments[0].registers);
}

void loadElement(Machine& machine, const Instruction& instruction)
{
    forEachElement(machine, instruction, [&](std::span<const Register> element) {
        assignAll(machine, instruction.result.registers, element);
    });
}

void storeElement(Machine& machine, const Instruction& instruction)
{
    forEachElement(machine, instruction, [&](std::span<const Register> element) {
        assignAll(machine, element, instruction.arguments[2].registers);
    });
}

void branch(Machine& machine, const Instruction& instruction)
{
    // Both sets are fixed before either block runs, since a block may change the condition or the
    // active points.
    const Mask taken = machine.where(instruction.arguments[0].registers[0]);
    const Mask others = machine.active() & ~taken;
    Mask remaining;
    for (const auto& [block, points] : {std::pair(&instruction.blocks[0], taken), {&instruction.blocks[1], others}}) {
        if (points.none() || block->empty()) {
            // Points with nothing to run go on as they are.
            remaining |= points;
            continue;
        }
        machine.setActive(points);
        machine.run(*block);
        // Only points still active at the end of the block go on. If 3 of 8 points take block 0
        // and one of them jumps, 7 remain.
        remaining |= machine.active();
    }
    machine.setActive(remaining);
}

void repeat(Machine& machine, const Instruction& instruction)
{
    // Has no condition of its own: the block must contain the jump that ends it. No point is
    // active when the loop is done.
    while (machine.activeLaneCount() > 0)
        machine.run(instruction.blocks[0]);
}

void labelled(Machine& machine, const Instruction& instruction)
{
    machine.runLabelled(instruction.blocks[0]);
}

void jump(Machine& machine, const Instruction& instruction)
{
    machine.jump(instruction.label);
}

} // namespace rsl::kernels
