#pragma once

#include "blocks/PortCodes.h"

#include <array>

/// The ways in which RSL qualifies the type of a parameter, as the editors offer them.
inline constexpr std::array TypeModifiers{"default", "varying",        "uniform",
                                          "output",  "output varying", "output uniform"};

/// The port flags that a modifier decides.
inline constexpr TPortFlags TypeModifierFlags = TPortFlag::Output | TPortFlag::Uniform | TPortFlag::Varying;

/// The modifier that stands for the flags. Where both storage classes are set, varying wins.
[[nodiscard]] QString typeModifierOf(TPortFlags flags);

[[nodiscard]] TPortFlags flagsOfTypeModifier(const QString& modifier);
