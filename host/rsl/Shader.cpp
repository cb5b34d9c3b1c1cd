/*
 * Holds the values given to a program's parameters, one optional slot for each. A value is first
 * fitted to the declared type, then moved from shader space to current space, and only then
 * stored. A failed set therefore leaves the earlier value in place.
 */
#include "rsl/Shader.h"

#include "rsl/Transform.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace rsl {

namespace {

std::optional<Value> converted(Value value, Type type)
{
    // A float 0.5 for a color becomes (0.5, 0.5, 0.5); an array of triples is not filled this way.
    if (value.type == BaseType::Float && isTriple(type.base) && !type.isArray() && !value.numbers.empty())
        value = Value::triple(type.base, glm::vec3(value.numbers[0]));
    const bool sameKind = value.type.base == type.base || (isTriple(value.type.base) && isTriple(type.base));
    const size_t size = type.base == BaseType::String ? value.strings.size() : value.numbers.size();
    if (!sameKind || size != static_cast<size_t>(type.size()))
        return std::nullopt;
    // Takes the declared type, so a color given for a point is transformed as a point in `set`.
    value.type = type;
    return value;
}

} // namespace

Shader::Shader(std::shared_ptr<const Program> program, const glm::mat4& shaderToCurrent)
    : m_program(std::move(program)), m_shaderToCurrent(shaderToCurrent), m_values(m_program->parameters().size())
{
}

bool Shader::set(std::string_view name, const Value& value)
{
    const auto index = m_program->findParameter(name);
    auto fitted = index ? converted(value, m_program->parameters()[*index].type) : std::nullopt;
    if (!index || !fitted)
        return false;

    if (isSpatial(fitted->type.base)) {
        const Transform transform(m_shaderToCurrent, fitted->type.base);
        // Three numbers at a time, so that each element of an array is moved.
        for (size_t i = 0; i < fitted->numbers.size(); i += 3) {
            const glm::vec3 moved = transform(glm::make_vec3(&fitted->numbers[i]));
            std::copy_n(glm::value_ptr(moved), 3, &fitted->numbers[i]);
        }
    }
    m_values[*index] = std::move(fitted);
    return true;
}

const Value* Shader::value(size_t parameter) const
{
    const std::optional<Value>& value = m_values[parameter];
    return value ? &*value : nullptr;
}

} // namespace rsl
