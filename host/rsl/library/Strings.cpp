/*
 * Implements the language's functions on strings: joining, formatting, printing and matching. Both
 * format and printf go through formatted, which walks the pattern, lets takeConversion cut a
 * percent sequence off its front and appends what valueText makes of the next argument. Uniform
 * arguments are worked out once for the whole batch. Texts are cut at longestString, and the work
 * is charged to the machine.
 */
#include "rsl/library/Library.h"
#include "rsl/library/Numeric.h"
#include "rsl/machine/Lanes.h"

#include <QRegularExpression>

#include <charconv>

namespace rsl {

namespace {

/// A string that a loop doubles would otherwise fill the memory within thirty rounds.
constexpr size_t longestString = 4096;

/// What stands between a percent sign and its letter, and the letter.
struct Conversion {
    bool alignLeft = false;
    bool padWithZeros = false;
    bool showPlus = false;
    size_t width = 0;
    int precision = 6;
    char letter = 'f';
};

// Without digits nothing is removed and the count is 0; "200d" gives 64 and leaves "d". The limit
// also keeps the longest fixed number within the buffer of numberText: a sign, 39 digits, a point
// and 64 decimals make 105 characters.
int takeCount(std::string_view& text)
{
    constexpr unsigned greatest = 64;
    unsigned count = 0;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), count).ptr - text.data());
    return static_cast<int>(std::min(count, greatest));
}

// Expects the percent sign to be gone already. From "-8.3f" it takes alignLeft, width 8, precision
// 3 and the letter f.
Conversion takeConversion(std::string_view& pattern)
{
    Conversion conversion;
    // The flags come before the width, so the zero of "08" is a flag and only the 8 is the width.
    // A space and a # are accepted without effect.
    for (; !pattern.empty() && std::string_view("-0+ #").find(pattern[0]) != std::string_view::npos;
         pattern.remove_prefix(1)) {
        conversion.alignLeft |= pattern[0] == '-';
        conversion.padWithZeros |= pattern[0] == '0';
        conversion.showPlus |= pattern[0] == '+';
    }
    conversion.width = takeCount(pattern);
    if (pattern.starts_with('.')) {
        pattern.remove_prefix(1);
        conversion.precision = takeCount(pattern);
    }
    // A pattern that ends here counts as a percent sign, so a lone one at the end is printed as it
    // is.
    conversion.letter = pattern.empty() ? '%' : pattern[0];
    pattern.remove_prefix(pattern.empty() ? 0 : 1);
    return conversion;
}

std::string padded(std::string text, const Conversion& conversion, bool number)
{
    const size_t missing = conversion.width - std::min(conversion.width, text.size());
    if (conversion.alignLeft)
        return text.append(missing, ' ');
    // The zeros go between sign and digits: "-2.5" in a width of 6 becomes "-002.5".
    if (number && conversion.padWithZeros)
        return text.insert(text.starts_with('-') || text.starts_with('+') ? 1 : 0, missing, '0');
    return text.insert(0, missing, ' ');
}

/// Not through printf, which would take the user's locale for the decimal point.
std::string numberText(float value, const Conversion& conversion)
{
    const bool whole = conversion.letter == 'd' || conversion.letter == 'i';
    const auto style = conversion.letter == 'e'   ? std::chars_format::scientific
                       : conversion.letter == 'g' ? std::chars_format::general
                                                  : std::chars_format::fixed;
    std::array<char, 128> digits{};
    // Adding 0.0F turns a negative zero into a positive one, so -0.4 as a whole number reads "0"
    // and not "-0".
    char* end = std::to_chars(digits.begin(), digits.end(), whole ? std::trunc(value) + 0.0F : value, style,
                              whole ? 0 : conversion.precision)
                    .ptr;
    return std::string(conversion.showPlus && value >= 0 ? "+" : "").append(digits.data(), end);
}

/// The value's own type decides its form; the letter only chooses the notation of numbers.
std::string valueText(const Machine& machine, const Operand& value, int lane, const Conversion& conversion)
{
    const bool number = value.type.base != BaseType::String;
    std::string text;
    // Each scalar of a triple is padded on its own. For a string the scalar is the number by which
    // the machine finds the text.
    for (size_t i = 0; i < value.registers.size() && text.size() < longestString; ++i) {
        const float scalar = valueAt<float>(machine, value, lane, i);
        text += i > 0 ? " " : "";
        text += padded(number ? numberText(scalar, conversion) : machine.string(scalar), conversion, number);
    }
    return text;
}

std::string formatted(Machine& machine, const Instruction& instruction, int lane)
{
    std::string_view pattern = valueAt<std::string>(machine, instruction.arguments[0], lane);
    std::string text;
    size_t next = 1;
    while (!pattern.empty() && text.size() < longestString) {
        const char c = pattern[0];
        pattern.remove_prefix(1);
        // A conversion that finds no argument left adds nothing to the text.
        const Conversion conversion = c == '%' ? takeConversion(pattern) : Conversion();
        if (c != '%' || conversion.letter == '%')
            text += c;
        else if (const Operand* value = instruction.argument(next++))
            text += valueText(machine, *value, lane, conversion);
    }
    // The loop tests the length only between steps, so the last value may have gone past the
    // limit.
    text.resize(std::min(text.size(), longestString));
    machine.spend(1024 + 16 * static_cast<std::int64_t>(text.size()));
    return text;
}

void formatString(Machine& machine, const Instruction& instruction)
{
    compute(machine, instruction, [&](int lane) { return formatted(machine, instruction, lane); });
}

void print(Machine& machine, const Instruction& instruction)
{
    // Uniform arguments print once for the batch. Otherwise each active point prints from its own
    // lane, and the lanes of its neighbours print nothing.
    if (machine.hasUniformArguments(instruction))
        machine.world().print(formatted(machine, instruction, 0));
    else
        machine.forEachPoint([&](int point) { machine.world().print(formatted(machine, instruction, point)); });
}

void concatenate(Machine& machine, const Instruction& instruction)
{
    compute(machine, instruction, [&](int lane) {
        machine.spend(16 * static_cast<std::int64_t>(instruction.arguments.size()));
        // The text never grows past longestString, so the room left cannot wrap below zero: after
        // 4000 characters, a part of 200 adds only 96.
        std::string text;
        for (const Operand& part : instruction.arguments)
            text.append(valueAt<std::string>(machine, part, lane), 0, longestString - text.size());
        return text;
    });
}

void match(Machine& machine, const Instruction& instruction)
{
    constexpr int workOfMatch = 4096;
    machine.forEachString(instruction.argument(0), [&](const std::string& pattern) {
        // The limit keeps a pattern that backtracks without end near the work that is counted for it.
        const QRegularExpression expression("(*LIMIT_MATCH=20000)" + QString::fromStdString(pattern));
        if (!expression.isValid())
            machine.warn(instruction, "invalid pattern \"" + pattern + '"');
        compute(machine, instruction, [&](int lane) {
            machine.spend(workOfMatch);
            const QString subject =
                QString::fromStdString(valueAt<std::string>(machine, instruction.arguments[1], lane));
            // A match anywhere in the subject counts. An invalid pattern gives 0, and so does a
            // search that runs into the limit.
            return expression.isValid() && expression.match(subject).hasMatch() ? 1.0F : 0.0F;
        });
    });
}

} // namespace

void addStrings(Library& library)
{
    library.add("string concat(string, string...)", concatenate);
    library.add("string format(string, any...)", formatString);
    library.add("void printf(string, any...)", print);
    library.add("float match(string, string)", match);
}

} // namespace rsl
