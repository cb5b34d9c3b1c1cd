/*
 * Registers the shading language's operators with the library, pairing each signature text with
 * the kernel that carries it out. Arithmetic on floats and triples goes component by component,
 * while products of vectors and of matrices hand whole values to glm. Float relations are
 * componentwise lambdas. Equality of the wider types and of strings goes through one template that
 * compares registers.
 */
#include "rsl/library/Library.h"
#include "rsl/machine/Lanes.h"

#include <glm/matrix.hpp>

namespace rsl {

namespace {

// Compares the operands register by register in a lane, so one kernel serves triples, matrices and
// strings. The outcome is 1 where equality agrees with WhenEqual: for (1, 2, 3) and (1, 2, 4) the
// third pair differs, so compare<true> gives 0 and compare<false> gives 1.
template <bool WhenEqual>
void compare(Machine& machine, const Instruction& instruction)
{
    const auto& left = instruction.arguments[0].registers;
    const auto& right = instruction.arguments[1].registers;
    const RegisterFile& registers = machine.registers();
    compute(machine, instruction, [&](int lane) {
        const auto same = [&](Register a, Register b) { return registers.at(a, lane) == registers.at(b, lane); };
        return std::ranges::equal(left, right, same) == WhenEqual ? 1.0F : 0.0F;
    });
}

void addArithmetic(Library& library)
{
    // These three have names because the matrix operators below reuse them: sums, differences and
    // negation work entry by entry there too.
    const Kernel add = componentwise([](float a, float b) { return a + b; });
    const Kernel subtract = componentwise([](float a, float b) { return a - b; });
    const Kernel negate = componentwise([](float a) { return -a; });

    library.add("T operator+(T, T)", add);
    library.add("T operator-(T, T)", subtract);
    library.add("T operator-(T)", negate);
    library.add("T operator+(T)", componentwise([](float a) { return a; }));
    library.add("T operator*(T, T)", componentwise([](float a, float b) { return a * b; }));
    library.add("T operator/(T, T)", componentwise([](float a, float b) { return a / b; }));
    library.add("float operator.(vector, vector)", pure([](vec3 a, vec3 b) { return glm::dot(a, b); }));
    library.add("float operator.(color, color)", pure([](vec3 a, vec3 b) { return glm::dot(a, b); }));
    library.add("vector operator^(vector, vector)", pure([](vec3 a, vec3 b) { return glm::cross(a, b); }));

    library.add("matrix operator+(matrix, matrix)", add);
    library.add("matrix operator-(matrix, matrix)", subtract);
    library.add("matrix operator-(matrix)", negate);
    // The operands swap places because glm applies the right-hand matrix first. In b * a the
    // shader's left operand a therefore acts before b.
    library.add("matrix operator*(matrix, matrix)", pure<64>([](const mat4& a, const mat4& b) { return b * a; }));
    // Dividing by b appends its inverse, so a acts first and b is then undone; a matrix divided by
    // itself gives the identity.
    library.add("matrix operator/(matrix, matrix)",
                pure<128>([](const mat4& a, const mat4& b) { return glm::inverse(b) * a; }));
}

/// A relation is a float, 1 or 0, and any float serves as a condition.
void addRelations(Library& library)
{
    library.add("float operator<(float, float)", componentwise([](float a, float b) { return a < b; }));
    library.add("float operator>(float, float)", componentwise([](float a, float b) { return a > b; }));
    library.add("float operator<=(float, float)", componentwise([](float a, float b) { return a <= b; }));
    library.add("float operator>=(float, float)", componentwise([](float a, float b) { return a >= b; }));
    library.add("float operator==(float, float)", componentwise([](float a, float b) { return a == b; }));
    library.add("float operator!=(float, float)", componentwise([](float a, float b) { return a != b; }));
    // Not gives 1 for zero and 0 for other values, so !2 is 0 and !!2 is 1.
    library.add("float operator!(float)", componentwise([](float a) { return a == 0; }));

    // Ordering is defined for floats alone; these operand types get just equality and its
    // opposite.
    for (const std::string operands : {"(C, C)", "(matrix, matrix)", "(string, string)"}) {
        library.add("float operator==" + operands, compare<true>);
        library.add("float operator!=" + operands, compare<false>);
    }
}

} // namespace

void addOperators(Library& library)
{
    addArithmetic(library);
    addRelations(library);
}

} // namespace rsl
