#pragma once

#include "rsl/RegisterFile.h"
#include "rsl/Types.h"
#include "rsl/syntax/Location.h"

namespace rsl {

class Machine;
struct Instruction;

/// Where a value lives: a register for each scalar. They need not differ, so a number promoted to a color is the
/// same register three times.
struct Operand {
    Type type;
    std::vector<Register> registers;
};

/// An argument passed by name.
struct Option {
    std::string name;
    Operand value;
};

using Block = std::vector<Instruction>;

/// Carries an instruction out for all active lanes.
using Kernel = void (*)(Machine&, const Instruction&);

/// One operation on a whole batch. Control flow is instructions that hold blocks; functions are inlined.
struct Instruction {
    const Operand* option(std::string_view name) const
    {
        const auto found = std::ranges::find(options, name, &Option::name);
        return found == options.end() ? nullptr : &found->value;
    }

    const Operand* argument(size_t index) const { return index < arguments.size() ? &arguments[index] : nullptr; }

    Kernel kernel = nullptr;
    Operand result;
    std::vector<Operand> arguments;
    std::vector<Option> options;
    std::vector<Block> blocks;
    float number = 0; ///< a constant
    std::string text; ///< a constant, or the name of the function
    size_t label = 0; ///< the target of a jump
    Location location;
};

/// What is known of a shader without running it.
struct Traits {
    bool usesDerivatives = false;
    bool usesLights = false;
    bool setsOpacity = false;
    bool emitsLight = false;
};

struct ParameterCode {
    Operand variable;
    Block setDefault;
};

/// A compiled shader.
struct Code {
    SourceFiles files;
    int registerCount = 0;
    std::vector<ParameterCode> parameters;
    Block body;
    Traits traits;
};

} // namespace rsl
