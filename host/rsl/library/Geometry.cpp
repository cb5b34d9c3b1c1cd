/*
 * Provides the geometric functions and the access to single components. Short formulas are wrapped
 * by `pure`, which makes a kernel of a function on plain values. Kernels that write to their
 * arguments, choose a register by lane or default to a global variable go through the lanes
 * themselves. Helpers such as `refraction` and `reflectance` work on one lane, so `refract` and
 * `fresnel` can share them.
 */
#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"
#include "rsl/machine/Lanes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace rsl {

namespace {

// The component is fixed when the kernel is chosen, so this assigns one whole register and needs
// no check of an index.
template <int Index>
void setNamedComponent(Machine& machine, const Instruction& instruction)
{
    machine.assign(instruction.arguments[0].registers[Index], machine.registers(),
                   instruction.arguments[1].registers[0]);
}

/// Which scalar of argument 0 the indices after it name: one for a triple, row and column for a matrix.
size_t componentAt(Machine& machine, const Instruction& instruction, int lane)
{
    const auto index = [&](size_t argument, size_t count) {
        return machine.checkedIndex(instruction, valueAt<float>(machine, instruction.arguments[argument], lane), count);
    };
    // Scalars of a matrix are stored by rows: row 2 and column 3 name 4 * 2 + 3 = 11. Each index
    // is checked against its own count, since a column of 5 would otherwise reach into the next
    // row.
    return instruction.arguments[0].type == BaseType::Matrix ? 4 * index(1, 4) + index(2, 4) : index(1, 3);
}

void component(Machine& machine, const Instruction& instruction)
{
    // The index may differ between lanes, so the register is picked anew for each.
    compute(machine, instruction, [&](int lane) {
        return valueAt<float>(machine, instruction.arguments[0], lane, componentAt(machine, instruction, lane));
    });
}

void setComponent(Machine& machine, const Instruction& instruction)
{
    machine.forEachLane([&](int lane) {
        // The value comes last, after one index for a triple and two for a matrix.
        const float value = valueAt<float>(machine, instruction.arguments.back(), lane);
        const Register target = instruction.arguments[0].registers[componentAt(machine, instruction, lane)];
        machine.registers().modify(target)[lane] = value;
    });
}

void faceForward(Machine& machine, const Instruction& instruction)
{
    // Without a third argument the geometric normal `Ng` decides.
    const Operand* given = instruction.argument(2);
    const Reader<vec3> normal(machine, instruction.arguments[0]);
    const Reader<vec3> incident(machine, instruction.arguments[1]);
    const Reader<vec3> reference(machine, given ? *given : operandOf(Triple::Ng));
    const Writer<vec3> result(machine, instruction.result);
    machine.forEachLane([=](int lane) {
        // The reference decides the side, but the first argument is what gets turned. A product of
        // exactly 0 leaves it as it is.
        result.set(lane, normal[lane] * (glm::dot(incident[lane], reference[lane]) > 0 ? -1.0F : 1.0F));
    });
}

/// Zero where the light is reflected totally.
vec3 refraction(vec3 incident, vec3 normal, float eta)
{
    // Expects unit vectors, with the incident one running against the normal, so that the cosine
    // is negative. With `eta` 1.5 and a cosine of -0.5, `k` is 1 - 2.25 * 0.75, which is below
    // zero: total reflection.
    const float cosine = glm::dot(incident, normal);
    const float k = 1 - eta * eta * (1 - cosine * cosine);
    return k < 0 ? vec3(0) : eta * incident - (eta * cosine + std::sqrt(k)) * normal;
}

/// The share of unpolarised light that a dielectric reflects; `eta` is the outer index over the inner.
float reflectance(float cosine, float eta)
{
    // The square of the cosine on the inner side. Light that falls straight on glass, with `eta` 1
    // / 1.5, has the cosine 1 and `k` 1; the two amplitudes are -0.2 and 0.2, and the share is
    // 0.04.
    const float k = 1 - eta * eta * (1 - cosine * cosine);
    if (k <= 0)
        return 1;
    const float refracted = std::sqrt(k);
    const float across = quotientOrZero(eta * cosine - refracted, eta * cosine + refracted);
    const float along = quotientOrZero(cosine - eta * refracted, cosine + eta * refracted);
    return (across * across + along * along) / 2;
}

void fresnel(Machine& machine, const Instruction& instruction)
{
    const auto& arguments = instruction.arguments;
    const Reader<vec3> incidents(machine, arguments[0]);
    const Reader<vec3> normals(machine, arguments[1]);
    const Reader<float> etas(machine, arguments[2]);
    // The outputs are variables of the shader, so lanes that are not running must keep what they
    // hold.
    const Writer<float> reflected(machine, arguments[3], OtherLanes::Kept);
    const Writer<float> transmitted(machine, arguments[4], OtherLanes::Kept);
    // Writers for the two rays exist only when the call passes variables for them, which the
    // number of arguments tells.
    std::optional<Writer<vec3>> reflectedRay;
    std::optional<Writer<vec3>> refractedRay;
    if (arguments.size() > 5)
        reflectedRay.emplace(machine, arguments[5], OtherLanes::Kept);
    if (arguments.size() > 6)
        refractedRay.emplace(machine, arguments[6], OtherLanes::Kept);

    machine.spend(32 * machine.activeLaneCount());
    machine.forEachLane([&](int lane) {
        // The inputs of a lane are read before its first output is written, which matters if a
        // call names the same variable for both.
        const vec3 incident = unit(incidents[lane]);
        const vec3 normal = unit(normals[lane]);
        const float eta = etas[lane];
        // `reflectance` wants a cosine that is not negative, so the side that the normal faces
        // does not change the shares.
        const float share = reflectance(std::abs(glm::dot(incident, normal)), eta);
        reflected.set(lane, share);
        transmitted.set(lane, 1 - share);
        if (reflectedRay)
            reflectedRay->set(lane, glm::reflect(incident, normal));
        if (refractedRay)
            refractedRay->set(lane, refraction(incident, normal, eta));
    });
}

float distanceFromSegment(vec3 from, vec3 to, vec3 point)
{
    const vec3 along = to - from;
    // How far along the segment the nearest point lies, held between its ends. From (0, 0, 0) to
    // (2, 0, 0), the point (3, 1, 0) gives 6 / 4, bounded to 1, so the distance is taken from the
    // second end. A segment of no length gives 0 and so the distance from `from`.
    const float share = bounded(quotientOrZero(glm::dot(point - from, along), glm::dot(along, along)), 0, 1);
    return glm::distance(point, from + share * along);
}

vec3 rotatedAbout(vec3 point, float angle, vec3 from, vec3 to)
{
    // Equal points define no axis, and normalizing their difference would yield NaN. The angle is
    // in radians. The rotation is about the origin, hence the shift by `from` before and after.
    return from == to ? point : from + glm::mat3(glm::rotate(mat4(1), angle, to - from)) * (point - from);
}

// `C` stands for a triple: `Library::add` registers such a signature for color, point, vector and
// normal.
void addComponents(Library& library)
{
    library.add("float xcomp(C)", pure([](vec3 v) { return v.x; }));
    library.add("float ycomp(C)", pure([](vec3 v) { return v.y; }));
    library.add("float zcomp(C)", pure([](vec3 v) { return v.z; }));
    library.add("void setxcomp(output C, float)", setNamedComponent<0>);
    library.add("void setycomp(output C, float)", setNamedComponent<1>);
    library.add("void setzcomp(output C, float)", setNamedComponent<2>);
    library.add("float comp(C, float)", component);
    library.add("float comp(matrix, float, float)", component);
    library.add("void setcomp(output C, float, float)", setComponent);
    library.add("void setcomp(output matrix, float, float, float)", setComponent);
}

} // namespace

void addGeometry(Library& library)
{
    addComponents(library);

    // Vectors and normals are the same to the kernel; the signatures alone tell them apart.
    const Kernel normalize = pure<4>([](vec3 v) { return unit(v); });
    library.add("vector normalize(vector)", normalize);
    library.add("normal normalize(normal)", normalize);
    library.add("float length(vector)", pure([](vec3 v) { return glm::length(v); }));
    library.add("float distance(point, point)", pure([](vec3 a, vec3 b) { return glm::distance(a, b); }));
    library.add("float ptlined(point, point, point)",
                pure<8>([](vec3 from, vec3 to, vec3 point) { return distanceFromSegment(from, to, point); }));
    library.add("point rotate(point, float, point, point)", pure<64>([](vec3 point, float angle, vec3 from, vec3 to) {
                    return rotatedAbout(point, angle, from, to);
                }));

    library.add("vector faceforward(vector, vector, vector?)", faceForward);
    library.add("normal faceforward(normal, vector, vector?)", faceForward);
    library.add("vector reflect(vector, vector)", pure([](vec3 i, vec3 n) { return glm::reflect(i, n); }));
    library.add("vector refract(vector, vector, float)",
                pure<8>([](vec3 i, vec3 n, float eta) { return refraction(i, n, eta); }));
    // Both directions or neither: the renderers know no form with only the reflected one.
    library.add("void fresnel(vector, vector, float, output float, output float)", fresnel);
    library.add("void fresnel(vector, vector, float, output float, output float, output vector, output vector)",
                fresnel);
}

} // namespace rsl
