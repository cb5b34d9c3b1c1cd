#pragma once

#include "rsl/library/Signature.h"
#include "rsl/machine/Code.h"

#include <span>
#include <unordered_map>

namespace rsl {

/// What the compiler must know of a built-in function beyond its types.
enum Effect : unsigned {
    NoEffect = 0,
    Varies = 1 << 0,         ///< its result varies even when its arguments do not
    Differentiates = 1 << 1, ///< it reads the neighbours
    RunsLights = 1 << 2,
    EmitsLight = 1 << 3,
    TakesChannel = 1 << 4 ///< its first argument may be written name[channel], which gives the option "channel"
};

struct Builtin {
    Signature signature;
    Kernel kernel = nullptr;
    unsigned effects = NoEffect;
};

/// The standard functions, the operators (named "operator+" and so on) and the headers of the lighting statements.
class Library {
public:
    static const Library& instance();

    /// The overloads of a name. Where arguments and context leave a choice, the first is meant.
    std::span<const Builtin> find(const std::string& name) const;

    /// Adds the function that `Signature::parse` reads, where "any" is every type. A signature with "T" is added for
    /// float and for each triple in its place, and one with "C" for each triple.
    void add(std::string_view signature, Kernel kernel, unsigned effects = NoEffect);

private:
    Library();

    std::unordered_map<std::string, std::vector<Builtin>> m_functions;
};

// The library's chapters, each in the file of its name.
void addOperators(Library& library);
void addMathematics(Library& library);
void addSplines(Library& library);
void addNoise(Library& library);
void addGeometry(Library& library);
void addMatrices(Library& library);
void addSpaces(Library& library);
void addColorSpaces(Library& library);
void addDerivatives(Library& library);
void addStrings(Library& library);
void addLighting(Library& library);
void addTextures(Library& library);
void addRays(Library& library);
void addMessages(Library& library);

} // namespace rsl
