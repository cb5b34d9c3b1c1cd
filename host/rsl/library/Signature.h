#pragma once

#include "rsl/Types.h"

namespace rsl {

/// The length of an array parameter that takes arrays of any length.
inline constexpr int anyLength = -1;

/// A parameter of a function.
struct Formal {
    Type type; ///< void takes every type
    bool output = false;
    bool optional = false;
    bool repeats = false; ///< takes any number of arguments, none included
    std::string name;     ///< of an option
};

/// How a function or an operator is called.
struct Signature {
    /// Reads the library's notation, as in "color f(string, float?, point...; float blur, output float occlusion)":
    /// "?" marks what may be left out, "..." what repeats, and the options follow the semicolon.
    static Signature parse(std::string_view text);

    /// The parameter that takes an argument by position; null when there is none.
    const Formal* formalAt(size_t position) const;

    std::string name;
    BaseType result = BaseType::Void;
    std::vector<Formal> formals;
    /// Whether pairs of a name and a value may follow. Renderers differ in theirs, so unknown names are ignored.
    bool takesOptions = false;
    std::vector<Formal> options;
};

} // namespace rsl
