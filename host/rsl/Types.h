#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rsl {

enum class ShaderType { Surface, Light, Displacement, Volume, Imager };

enum class BaseType { Void, Float, Color, Point, Vector, Normal, Matrix, String };

/// The keyword of a shader type or a base type, and the reverse.
std::string_view keyword(ShaderType type);
std::string_view keyword(BaseType type);
std::optional<ShaderType> shaderTypeNamed(std::string_view word);
std::optional<BaseType> baseTypeNamed(std::string_view word);

constexpr bool isSpatial(BaseType type)
{
    return type == BaseType::Point || type == BaseType::Vector || type == BaseType::Normal;
}

constexpr bool isTriple(BaseType type)
{
    return type == BaseType::Color || isSpatial(type);
}

constexpr int componentCount(BaseType type)
{
    if (type == BaseType::Void)
        return 0;
    if (type == BaseType::Matrix)
        return 16;
    return isTriple(type) ? 3 : 1;
}

/// A base type, or a fixed array of one.
struct Type {
    constexpr Type(BaseType base = BaseType::Void, int length = 0) : base(base), length(length) {}

    bool isArray() const { return length != 0; }
    /// The number of scalars in a value of this type.
    int size() const { return componentCount(base) * (isArray() ? length : 1); }
    /// As in "color" or "float[3]".
    std::string name() const;
    /// Whether values pass between the two types unchanged: points, vectors and normals stand for each other.
    bool matches(Type other) const;
    bool operator==(const Type&) const = default;

    BaseType base;
    int length; ///< 0 for what is no array
};

/// A value that crosses between the host and a shader: a parameter, an option, an attribute.
struct Value {
    static Value number(float value);
    static Value triple(BaseType type, glm::vec3 value);
    static Value matrix(const glm::mat4& value);
    static Value string(std::string value);
    static Value array(std::vector<float> values);

    Type type;
    std::vector<float> numbers;       ///< every component of every element; empty for strings
    std::vector<std::string> strings; ///< UTF-8
};

} // namespace rsl
