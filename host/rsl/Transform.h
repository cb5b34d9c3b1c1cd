#pragma once

#include "rsl/Types.h"

#include <glm/matrix.hpp>

namespace rsl {

/// A matrix as it acts on points, on vectors or on normals.
class Transform {
public:
    Transform(const glm::mat4& matrix, BaseType type) : m_matrix(matrix)
    {
        if (type == BaseType::Vector)
            m_matrix = glm::mat3(matrix);
        else if (type == BaseType::Normal)
            m_matrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    }

    glm::vec3 operator()(glm::vec3 value) const
    {
        const glm::vec4 result = m_matrix * glm::vec4(value, 1);
        return glm::vec3(result) / (result.w != 0 ? result.w : 1);
    }

private:
    glm::mat4 m_matrix;
};

} // namespace rsl
