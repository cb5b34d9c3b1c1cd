/*
 * Evaluates a shader's parameter defaults by running it on a batch of one in an empty world, then
 * prints them in the form a source would use. The text helpers build on each other, from numbers
 * and strings to elements to whole values. The values and the parameter descriptions are paired by
 * index, so the program must keep both lists in the same order.
 */
#include "rsl/ShaderInfo.h"

#include "rsl/machine/Machine.h"

#include <charconv>

namespace rsl {

namespace {

/// The shortest text that reads back as the same number.
std::string numberText(float value)
{
    // Adding 0 turns a negative zero into a plain one, so that "-0" is not printed. The shortest
    // form of a float fits well within 32 characters.
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value + 0.0F).ptr};
}

std::string numbersText(std::span<const float> numbers, std::string_view separator)
{
    std::string text;
    for (const float number : numbers)
        text.append(text.empty() ? "" : separator).append(numberText(number));
    return text;
}

std::string stringText(std::string_view value)
{
    // The letters used for the escapes stand in the same order as these characters: a newline has
    // index 2 here, and index 2 there is 'n'. Change both together.
    constexpr std::string_view special = "\"\\\n\r\t";
    std::string text = "\"";
    for (const char c : value) {
        if (const size_t index = special.find(c); index != std::string_view::npos)
            text += {'\\', "\"\\nrt"[index]};
        else
            text += c;
    }
    return text + '"';
}

/// An element of a value as a source would write it.
std::string elementText(const Value& value, size_t index, const std::string& space)
{
    const BaseType type = value.type.base;
    if (type == BaseType::String)
        return stringText(value.strings[index]);
    // Elements lie one after another: in an array of colors, element 2 takes the numbers 6 to 8.
    const auto size = static_cast<size_t>(componentCount(type));
    std::string numbers = numbersText(std::span(value.numbers).subspan(index * size, size), ", ");
    if (type == BaseType::Float)
        return numbers;
    return std::string(keyword(type)) + (space.empty() ? "" : ' ' + stringText(space) + ' ') + '(' + numbers + ')';
}

/// Readers know a bracketed form for triples alone, and take any other value over into a source as it stands.
std::string valueText(const Value& value, const std::string& space)
{
    // Arrays must be handled first, because the test for triples looks at the base type alone and
    // would take an array of colors for one color.
    if (value.type.isArray()) {
        std::string text;
        for (int i = 0; i < value.type.length; ++i)
            text += (i == 0 ? "{" : ", ") + elementText(value, static_cast<size_t>(i), space);
        return text + '}';
    }
    if (!isTriple(value.type.base))
        return elementText(value, 0, space);
    const std::string name = value.type == BaseType::Color ? "rgb" : (space.empty() ? "current" : space);
    return stringText(name) + " [" + numbersText(value.numbers, " ") + ']';
}

} // namespace

std::vector<Value> defaultValues(const std::shared_ptr<const Program>& program)
{
    // In an empty world all spaces coincide, so geometry keeps the numbers that it was written with.
    World world;
    const Shader shader(program);
    BatchState batch;
    batch.reset(1, false);
    Frame& frame = batch.frame(Role::Surface);
    frame.shader = &shader;
    // The registers are read only after the machine has started and bound the parameters.
    Machine machine(batch, frame, world);
    machine.start();
    machine.bind();

    std::vector<Value> values;
    for (const ParameterCode& parameter : program->code().parameters) {
        Value& value = values.emplace_back(Value{parameter.variable.type});
        // A register holds one scalar, so a color adds three numbers. For a string it holds a
        // number that the machine turns into the text.
        for (const Register r : parameter.variable.registers) {
            if (value.type.base == BaseType::String)
                value.strings.push_back(machine.string(frame.registers.at(r, 0)));
            else
                value.numbers.push_back(frame.registers.at(r, 0));
        }
    }
    return values;
}

std::string shaderInfo(const std::shared_ptr<const Program>& program)
{
    std::string text = std::string(keyword(program->type())) + ' ' + stringText(program->name()) + '\n';
    const std::vector<Value> values = defaultValues(program);
    for (size_t i = 0; i < values.size(); ++i) {
        const Parameter& parameter = program->parameters()[i];
        text += "    " + stringText(parameter.name) + " \"" + (parameter.output ? "output " : "") + "parameter " +
                (parameter.varying ? "varying " : "uniform ") + parameter.type.name() + "\"\n";
        text += "        Default value: " + valueText(values[i], parameter.space) + '\n';
    }
    return text;
}

} // namespace rsl
