/*
 * Translates between enumerators and their keywords, and packs host values into the flat lists of
 * a Value. The keyword tables are indexed by enumerator, so their order must be that of the
 * enumerations in the header.
 */
#include "rsl/Types.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>

namespace rsl {

namespace {

constexpr std::array<std::string_view, 5> shaderKeywords = {"surface", "light", "displacement", "volume", "imager"};
constexpr std::array<std::string_view, 8> typeKeywords = {"void",   "float",  "color",  "point",
                                                          "vector", "normal", "matrix", "string"};

// The position of the word is the enumerator: "color" is at index 2, which is BaseType::Color. An
// unknown word gives nothing.
template <class Enumeration, size_t N>
std::optional<Enumeration> enumeratorNamed(const std::array<std::string_view, N>& keywords, std::string_view word)
{
    const auto found = std::find(keywords.begin(), keywords.end(), word);
    if (found == keywords.end())
        return std::nullopt;
    return static_cast<Enumeration>(found - keywords.begin());
}

} // namespace

std::string_view keyword(ShaderType type)
{
    return shaderKeywords[static_cast<size_t>(type)];
}

std::string_view keyword(BaseType type)
{
    return typeKeywords[static_cast<size_t>(type)];
}

std::optional<ShaderType> shaderTypeNamed(std::string_view word)
{
    return enumeratorNamed<ShaderType>(shaderKeywords, word);
}

std::optional<BaseType> baseTypeNamed(std::string_view word)
{
    return enumeratorNamed<BaseType>(typeKeywords, word);
}

std::string Type::name() const
{
    std::string text(keyword(base));
    // A negative length also counts as an array, and prints as empty brackets.
    if (isArray())
        text += '[' + (length > 0 ? std::to_string(length) : std::string()) + ']';
    return text;
}

// Lengths must be equal even for spatial types. A point matches a normal, but a color matches
// neither.
bool Type::matches(Type other) const
{
    return length == other.length && (base == other.base || (isSpatial(base) && isSpatial(other.base)));
}

Value Value::number(float value)
{
    return {BaseType::Float, {value}, {}};
}

Value Value::triple(BaseType type, glm::vec3 value)
{
    return {type, {value.x, value.y, value.z}, {}};
}

Value Value::matrix(const glm::mat4& value)
{
    // glm stores matrices by column, so the first four numbers are the first column.
    const float* numbers = glm::value_ptr(value);
    return {BaseType::Matrix, {numbers, numbers + componentCount(BaseType::Matrix)}, {}};
}

Value Value::string(std::string value)
{
    return {BaseType::String, {}, {std::move(value)}};
}

Value Value::array(std::vector<float> values)
{
    // The length is read before the move empties the list.
    const Type type(BaseType::Float, static_cast<int>(values.size()));
    return {type, std::move(values), {}};
}

} // namespace rsl
