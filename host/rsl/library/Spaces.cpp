/*
 * Converts points, vectors, normals and matrices between named coordinate systems, and measures
 * depth between the clipping planes. Every named change of space runs through current space:
 * spaceToCurrent finds one matrix per name, and spaceToSpace joins two of them. The kernels build
 * that matrix for the names that forEachString passes them and then apply it lane by lane.
 */
#include "rsl/library/Spaces.h"

#include "rsl/Transform.h"
#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"

namespace rsl {

namespace {

constexpr int workOfMatrix = 128;

// An empty name counts as current space, which lets callers pass on a space that was left out.
mat4 spaceToCurrent(Machine& machine, const Instruction& instruction, const std::string& name)
{
    if (name.empty() || name == "current")
        return mat4(1);
    // The shader's own space belongs to the running frame, so it is answered here and the world is
    // not asked.
    if (name == "shader")
        return machine.frame().shader->shaderToCurrent();
    const auto matrix = machine.world().spaceToCurrent(name);
    if (!matrix)
        machine.warn(instruction, "unknown coordinate system \"" + name + '"');
    return matrix.value_or(mat4(1));
}

/// The forms ([from,] to, value) and ([from,] matrix, value).
void transform(Machine& machine, const Instruction& instruction)
{
    const auto& arguments = instruction.arguments;
    // Counting from the end finds the destination in both forms, whether or not a source space
    // comes first.
    const Operand& destination = arguments[arguments.size() - 2];
    const bool byMatrix = destination.type == BaseType::Matrix;
    const BaseType type = instruction.result.type.base;
    const Reader<vec3> values(machine, arguments.back());

    machine.forEachString(arguments.size() == 3 ? &arguments[0] : nullptr, [&](const std::string& from) {
        machine.forEachString(byMatrix ? nullptr : &destination, [&](const std::string& to) {
            const mat4 between = spaceToSpace(machine, instruction, from, to);
            const auto transformAt = [&](int lane) {
                // The matrix stands on the left, so the change of space happens first and the
                // matrix acts on its result.
                return Transform(byMatrix ? valueAt<mat4>(machine, destination, lane) * between : between, type);
            };
            // A matrix that varies needs its own transform in each lane, and the extra work is
            // charged. Otherwise one transform, built from lane 0 when the capture is initialized,
            // serves all lanes.
            if (byMatrix && !machine.isUniform(destination)) {
                machine.spend(workOfMatrix * machine.activeLaneCount());
                compute(machine, instruction, [&](int lane) { return transformAt(lane)(values[lane]); });
            } else {
                compute(machine, instruction, [&, apply = transformAt(0)](int lane) { return apply(values[lane]); });
            }
        });
    });
}

/// The form (from, to, matrix): what the matrix does after the change of space.
void transformMatrix(Machine& machine, const Instruction& instruction)
{
    const Reader<mat4> matrices(machine, instruction.arguments[2]);
    machine.forEachString(instruction.argument(0), [&](const std::string& from) {
        machine.forEachString(instruction.argument(1), [&](const std::string& to) {
            const mat4 between = spaceToSpace(machine, instruction, from, to);
            compute(machine, instruction, [&](int lane) { return matrices[lane] * between; });
        });
    });
}

/// 0 at the near clipping plane and 1 at the far one.
void depth(Machine& machine, const Instruction& instruction)
{
    const auto clipping = machine.world().query(Query::Option, "Clipping");
    // Without exactly two numbers the planes default to 0 and 1, and the result is simply the
    // distance along the camera's z axis.
    const bool known = clipping && clipping->numbers.size() == 2;
    const float nearPlane = known ? clipping->numbers[0] : 0;
    const float farPlane = known ? clipping->numbers[1] : 1;
    const Transform toCamera(spaceToSpace(machine, instruction, "current", "camera"), BaseType::Point);
    const Reader<vec3> points(machine, instruction.arguments[0]);
    // With planes at 1 and 101, a point at z = 51 gives 50 / 100 = 0.5. Points outside the planes
    // fall below 0 or above 1, as nothing is clamped here.
    compute(machine, instruction,
            [&](int lane) { return quotientOrZero(toCamera(points[lane]).z - nearPlane, farPlane - nearPlane); });
}

} // namespace

mat4 spaceToSpace(Machine& machine, const Instruction& instruction, const std::string& from, const std::string& to)
{
    machine.spend(workOfMatrix);
    // Equal names need no lookup, so even an unknown name passes without a warning here.
    if (from == to)
        return mat4(1);
    // The right-hand matrix acts first: into current space, then out of it by the inverse. If the
    // source lies 5 along x and the target 2, the source's origin goes to 5 and ends at 3.
    return glm::inverse(spaceToCurrent(machine, instruction, to)) * spaceToCurrent(machine, instruction, from);
}

void addSpaces(Library& library)
{
    constexpr std::pair<std::string_view, std::string_view> functions[] = {
        {"point", "transform"}, {"vector", "vtransform"}, {"normal", "ntransform"}};
    for (const auto& [type, name] : functions) {
        // Three types with four ways to name the spaces make twelve signatures, such as "vector
        // vtransform(string, matrix, vector)".
        for (const std::string_view spaces : {"string", "string, string", "matrix", "string, matrix"}) {
            std::string signature(type);
            signature.append(" ").append(name).append("(").append(spaces).append(", ").append(type).append(")");
            library.add(signature, transform);
        }
    }
    library.add("matrix mtransform(string, string, matrix)", transformMatrix);
    library.add("float depth(point)", depth);
}

} // namespace rsl
