#pragma once

#include "rsl/compiler/Term.h"
#include "rsl/library/Signature.h"

#include <span>

/// Which function a call means. A `context` is the type that the surroundings of an expression expect of it, or void
/// when they do not tell; it picks among functions that differ only in their result, as `noise` and `texture` do.
namespace rsl {

/// How far a value is from a type; none when it cannot become one without a cast.
std::optional<int> conversionCost(const Term& term, Type type);

struct Overload {
    size_t index = 0;
    /// The arguments that are passed by position; the rest are pairs of a name and a value.
    size_t positional = 0;
};

std::optional<Overload> bestOverload(std::span<const Signature* const> candidates, std::span<const Term> arguments,
                                     BaseType context);

/// The context of an argument of a call that has the given context.
BaseType argumentContext(std::span<const Signature* const> candidates, size_t position, BaseType context);

/// As in "color, float".
std::string typesOf(std::span<const Term> terms);

} // namespace rsl
