/*
 * Differentiates values across the surface by finite differences. `Change` subtracts the value at
 * a point from those at its two neighbours, which lie one and two times the number of points
 * further on: among 100 points, point 7 has lanes 107 and 207. The kernels then divide or cross
 * these differences. In a batch without neighbours the differences are zero, and the quotients
 * fall back to zero.
 */
#include "rsl/library/Derivatives.h"

#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"

namespace rsl {

namespace {

/// Sets each component of the result to a function of the point and of the change of that component of argument 0.
template <class Function>
void differentiate(Machine& machine, const Instruction& instruction, Function function)
{
    // One component at a time, so the same kernel serves floats and triples.
    for (size_t c = 0; c < instruction.result.registers.size(); ++c) {
        const Reader<float> values(machine, instruction.arguments[0], c);
        const Writer<float> result(machine, instruction.result, OtherLanes::Undefined, c);
        machine.forEachPoint(
            [&](int point) { result.setPoint(point, function(Change(machine, values, point), point, c)); });
    }
}

template <Scalar Step>
void partialDerivative(Machine& machine, const Instruction& instruction)
{
    differentiate(machine, instruction, [&](Change<float> change, int point, size_t) {
        // The step is read from the machine's globals. A change of 0.02 over a `du` of 0.01 gives
        // 2, and a step of zero gives 0.
        return quotientOrZero(Step == Scalar::du ? change.alongU : change.alongV, machine.globals().get(Step, point));
    });
}

/// The slope that fits both neighbours best, which is the chain rule's wherever the numerator is a function of the
/// denominator, however that runs across the surface.
void derivative(Machine& machine, const Instruction& instruction)
{
    differentiate(machine, instruction, [&](Change<float> top, int point, size_t component) {
        const Change bottom(machine, Reader<float>(machine, instruction.arguments[1], component), point);
        // If the denominator changes by (2, 1) and the numerator by (4, 2), this is 10 / 5 = 2. A
        // denominator that does not change gives 0.
        return quotientOrZero(top.alongU * bottom.alongU + top.alongV * bottom.alongV,
                              bottom.alongU * bottom.alongU + bottom.alongV * bottom.alongV);
    });
}

void area(Machine& machine, const Instruction& instruction)
{
    const Reader<vec3> points(machine, instruction.arguments[0]);
    computeAtPoints(machine, instruction, [&](int point) {
        const Change change(machine, points, point);
        // The parallelogram that the two steps from the point span.
        return glm::length(glm::cross(change.alongU, change.alongV));
    });
}

void calculateNormal(Machine& machine, const Instruction& instruction)
{
    const Reader<vec3> points(machine, instruction.arguments[0]);
    // The batch's own, which the shader cannot have changed.
    const Globals surface(machine.batch().globals);
    computeAtPoints(machine, instruction, [&](int point) {
        const Change change(machine, points, point);
        // Dividing by the steps also takes out their signs, which could otherwise turn the normal
        // over. The length is not brought to 1.
        const vec3 normal = glm::cross(quotientOrZero(1, surface.get(Scalar::du, point)) * change.alongU,
                                       quotientOrZero(1, surface.get(Scalar::dv, point)) * change.alongV);
        const vec3 geometric = surface.get(Triple::Ng, point);
        // Happens where the surface collapses to a line or a point, where a step is zero and where
        // there are no neighbours.
        if (normal == vec3(0))
            return geometric;
        const vec3 parametric = glm::cross(surface.get(Triple::dPdu, point), surface.get(Triple::dPdv, point));
        // Where the given normal opposes the product of the parametric derivatives, the computed
        // one is turned as well, so both follow the same convention.
        return glm::dot(parametric, geometric) < 0 ? -normal : normal;
    });
}

/// The share of an interval that lies past an edge. Without a second end the interval is what the pixel covers.
void filterStep(Machine& machine, const Instruction& instruction)
{
    const Reader<float> edges(machine, instruction.arguments[0]);
    const Reader<float> values(machine, instruction.arguments[1]);
    const bool bothEnds = instruction.arguments.size() > 2;
    const Setting otherEnds(machine, instruction.argument(2), 0);
    const Setting scale(machine, instruction.option("width"), 1);
    const Writer<float> result(machine, instruction.result);

    machine.forEachPoint([&](int point) {
        const Change change(machine, values, point);
        machine.forEachLaneOf(point, [&](int lane) {
            const float span =
                bothEnds ? otherEnds[lane] - values[lane] : std::abs(change.alongU) + std::abs(change.alongV);
            // From the edge to the middle of the interval. For the edge 0.5 and the ends 0.4 and
            // 0.8, this is 0.4 + 0.2 - 0.5 = 0.1, and the share is 0.5 + 0.1 / 0.4 = 0.75.
            const float past = values[lane] + (bothEnds ? span / 2 : 0) - edges[lane];
            const float width = std::abs(span * scale[lane]);
            // An interval without width becomes a plain step, in which a value equal to the edge
            // counts as past it.
            result.set(lane, width > 0 ? bounded(0.5F + past / width, 0, 1) : static_cast<float>(past >= 0));
        });
    });
}

} // namespace

void addDerivatives(Library& library)
{
    library.add("T Du(T)", partialDerivative<Scalar::du>, Differentiates);
    library.add("T Dv(T)", partialDerivative<Scalar::dv>, Differentiates);
    library.add("T Deriv(T, T)", derivative, Differentiates);
    library.add("float area(point, string?)", area, Differentiates);
    library.add("normal calculatenormal(point)", calculateNormal, Differentiates);
    library.add("float filterstep(float, float; float width, string filter)", filterStep, Differentiates);
    // Not marked as differentiating, because with both ends given the result does not depend on
    // the neighbours.
    library.add("float filterstep(float, float, float; float width, string filter)", filterStep);
}

} // namespace rsl
