/*
 * Chooses among functions of one name by what it costs to convert the arguments. Positional
 * arguments are matched from the left, and what remains must be options, as pairs of a literal
 * name and a value. The costs are added up, and the context decides only between equal sums.
 * Before the arguments are compiled, argumentContext suggests the type to ask of each one.
 */
#include "rsl/compiler/Overloads.h"

namespace rsl {

namespace {

// Lower is better and the costs add up, so three changes of spatial type, 3 in all, still beat one
// float spread over a triple, 4.
enum Cost { Exact = 0, OtherSpatial = 1, FloatToTriple = 4, FloatToMatrix = 5 };

std::optional<int> argumentCost(const Term& argument, const Formal& formal)
{
    const Type given = argument.type();
    Type wanted = formal.type;
    if (given.base == BaseType::Void || (wanted.length == anyLength && !given.isArray()))
        return std::nullopt;
    // A void formal accepts an argument of any type but void.
    if (wanted.base == BaseType::Void)
        return Exact;
    if (wanted.length == anyLength)
        wanted.length = given.length;
    // An output must match without a conversion, since the function stores into it and a converted
    // term may name one register several times.
    if (formal.output && !given.matches(wanted))
        return std::nullopt;
    return conversionCost(argument, wanted);
}

struct Match {
    int cost = 0;
    size_t positional = 0;
};

std::optional<Match> matchOf(const Signature& signature, std::span<const Term> arguments)
{
    Match match;
    for (; match.positional < arguments.size(); ++match.positional) {
        const Formal* formal = signature.formalAt(match.positional);
        const auto cost = formal ? argumentCost(arguments[match.positional], *formal) : std::nullopt;
        // The first argument that does not fit ends the positional ones; it may be the name of an
        // option.
        if (!cost)
            break;
        match.cost += *cost;
    }

    const Formal* missing = signature.formalAt(match.positional);
    const auto rest = arguments.subspan(match.positional);
    // The next formal has to be optional if there is one, and the rest must come in pairs. An odd
    // rest or options for a function without them rule the candidate out.
    if ((missing && !missing->optional) || rest.size() % 2 != 0 || (!rest.empty() && !signature.takesOptions))
        return std::nullopt;
    for (size_t i = 0; i < rest.size(); i += 2) {
        if (!rest[i].literal || rest[i + 1].type() == BaseType::Void)
            return std::nullopt;
    }
    return match;
}

int distanceFromContext(Type result, BaseType context)
{
    return result == context ? 0 : (result.matches(context) ? 1 : 2);
}

} // namespace

std::optional<int> conversionCost(const Term& term, Type type)
{
    if (term.type() == BaseType::Void)
        return std::nullopt;
    if (term.type() == type || (term.untyped && isTriple(type.base) && !type.isArray()))
        return Exact;
    if (term.type().matches(type))
        return OtherSpatial;
    // A float spreads only over a type with several components, never over an array or a string.
    if (term.type() != BaseType::Float || type.isArray() || componentCount(type.base) <= 1)
        return std::nullopt;
    return isTriple(type.base) ? FloatToTriple : FloatToMatrix;
}

std::optional<Overload> bestOverload(std::span<const Signature* const> candidates, std::span<const Term> arguments,
                                     BaseType context)
{
    std::optional<Overload> best;
    std::pair<int, int> bestRank;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const auto match = matchOf(*candidates[i], arguments);
        if (!match)
            continue;
        // Pairs compare their first part first: a cost of 1 with distance 2 beats a cost of 4 with
        // distance 0. The strict comparison keeps the earlier candidate on a tie.
        const std::pair rank(match->cost, distanceFromContext(candidates[i]->result, context));
        if (!best || rank < bestRank) {
            best = Overload{i, match->positional};
            bestRank = rank;
        }
    }
    return best;
}

BaseType argumentContext(std::span<const Signature* const> candidates, size_t position, BaseType context)
{
    bool takesFloat = false;
    BaseType triple = BaseType::Void;
    for (const Signature* candidate : candidates) {
        const Formal* formal = candidate->formalAt(position);
        // The value of an option is a number in nearly all cases.
        const BaseType type = formal ? formal->type.base : candidate->takesOptions ? BaseType::Float : BaseType::Void;
        takesFloat |= type == BaseType::Float;
        if (isTriple(type) && triple == BaseType::Void)
            triple = type;
    }
    if (!takesFloat)
        return triple;
    // When both a float and a triple would fit, the argument is left to its own type by returning
    // void, unless the call itself should give a float.
    return triple == BaseType::Void || context == BaseType::Float ? BaseType::Float : BaseType::Void;
}

std::string typesOf(std::span<const Term> terms)
{
    std::string text;
    for (const Term& term : terms)
        text += (text.empty() ? "" : ", ") + term.type().name();
    return text;
}

} // namespace rsl
