/*
 * Registers the matrix functions as thin wrappers of GLM's, all charged the same work.
 */
#include "rsl/library/Library.h"
#include "rsl/machine/Lanes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace rsl {

void addMatrices(Library& library)
{
    constexpr int work = 64;
    library.add("float determinant(matrix)", pure<work>([](const mat4& m) { return glm::determinant(m); }));
    library.add("matrix inverse(matrix)", pure<work>([](const mat4& m) { return glm::inverse(m); }));
    library.add("matrix transpose(matrix)", pure<work>([](const mat4& m) { return glm::transpose(m); }));
    // GLM multiplies the new transform on the right, so it acts on a point before `m` does;
    // `scale` and `rotate` do likewise.
    library.add("matrix translate(matrix, vector)",
                pure<work>([](const mat4& m, vec3 offset) { return glm::translate(m, offset); }));
    library.add("matrix scale(matrix, vector)",
                pure<work>([](const mat4& m, vec3 factors) { return glm::scale(m, factors); }));
    // The angle is in radians. GLM normalises the axis, which a zero vector would turn into
    // non-numbers, so the matrix is then returned unchanged.
    library.add("matrix rotate(matrix, float, vector)", pure<work>([](const mat4& m, float angle, vec3 axis) {
                    return axis == vec3(0) ? m : glm::rotate(m, angle, axis);
                }));
}

} // namespace rsl
