#pragma once

#include "rsl/machine/Code.h"

namespace rsl {

struct Variable {
    std::string name;
    Operand operand;
    /// Declared uniform, so that it refuses varying values.
    bool uniform = false;
    /// Declared varying, or given a varying value by now.
    bool varying = false;
    /// The value of a predefined constant, which has no registers.
    std::optional<float> constant;
    /// A bit for each `ShaderType` that has the variable.
    unsigned shaderTypes = ~0U;
};

/// A compiled expression.
struct Term {
    /// An element of an array at an index that is only known when the shader runs.
    struct Element {
        Operand array;
        Operand index;
    };

    Type type() const { return operand.type; }
    /// Whether it can become any triple.
    bool leavesTypeOpen() const { return untyped || type() == BaseType::Float; }

    Operand operand;
    bool varying = false;
    /// A triple in bare parentheses, which is a color as much as a vector.
    bool untyped = false;
    /// The variable that it is, or is an element of; null for what cannot be assigned to.
    Variable* variable = nullptr;
    /// When set, `operand` is a copy of the element and must be written back after a change.
    std::optional<Element> element;
    /// The text of a string constant.
    const std::string* literal = nullptr;
};

} // namespace rsl
