#pragma once

#include "rsl/machine/Code.h"

/// The kernels of the language itself; those of its functions and operators are the library's.
namespace rsl::kernels {

/// Sets every register of the result to the instruction's number.
void number(Machine& machine, const Instruction& instruction);
/// Sets the result to the instruction's text.
void string(Machine& machine, const Instruction& instruction);

/// Copies the argument to a new variable, whose inactive lanes nothing will read.
void initialise(Machine& machine, const Instruction& instruction);
/// Copies the active lanes of the argument to the result.
void assign(Machine& machine, const Instruction& instruction);

/// Sets the result to the element of an array (argument 0) at an index (argument 1).
void loadElement(Machine& machine, const Instruction& instruction);
/// Sets that element to argument 2.
void storeElement(Machine& machine, const Instruction& instruction);

/// Runs block 0 where the argument is not zero, and block 1 elsewhere.
void branch(Machine& machine, const Instruction& instruction);
/// Runs its block until every point has jumped out of it.
void repeat(Machine& machine, const Instruction& instruction);
/// Runs its block, whose end is a target of jumps.
void labelled(Machine& machine, const Instruction& instruction);
void jump(Machine& machine, const Instruction& instruction);

} // namespace rsl::kernels
