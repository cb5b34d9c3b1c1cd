/*
 * Builds the table of built-in functions and finds their overloads by name. The constructor lets
 * each chapter register its signatures through `add`, which expands a placeholder into one
 * overload per type.
 */
#include "rsl/library/Library.h"

namespace rsl {

namespace {

constexpr BaseType numericTypes[] = {BaseType::Float, BaseType::Color, BaseType::Point, BaseType::Vector,
                                     BaseType::Normal};

/// No name holds these capitals.
constexpr std::string_view placeholders = "TC";

// Each placeholder gets the same type: for color, "T Deriv(T, T)" becomes "color Deriv(color,
// color)".
std::string withType(std::string_view signature, BaseType type)
{
    std::string text;
    for (const char c : signature)
        text += placeholders.find(c) == std::string_view::npos ? std::string_view(&c, 1) : keyword(type);
    return text;
}

} // namespace

Library::Library()
{
    for (const auto addChapter :
         {addOperators, addMathematics, addSplines, addNoise, addGeometry, addMatrices, addSpaces, addColorSpaces,
          addDerivatives, addStrings, addLighting, addTextures, addRays, addMessages})
        addChapter(*this);
}

const Library& Library::instance()
{
    // Built at the first call and constant from then on, so the spans that `find` returns stay
    // valid.
    static const Library library;
    return library;
}

std::span<const Builtin> Library::find(const std::string& name) const
{
    const auto found = m_functions.find(name);
    return found == m_functions.end() ? std::span<const Builtin>() : found->second;
}

void Library::add(std::string_view signature, Kernel kernel, unsigned effects)
{
    const size_t placeholder = signature.find_first_of(placeholders);
    if (placeholder == std::string_view::npos) {
        Builtin builtin{Signature::parse(signature), kernel, effects};
        // The key is read here, before the next line moves the signature away.
        auto& overloads = m_functions[builtin.signature.name];
        overloads.push_back(std::move(builtin));
        return;
    }
    for (const BaseType type : numericTypes) {
        // The first placeholder decides: `T` takes all the numeric types, `C` leaves out float.
        // The expanded text holds no placeholder, which ends the recursion.
        if (isTriple(type) || signature[placeholder] == 'T')
            add(withType(signature, type), kernel, effects);
    }
}

} // namespace rsl
