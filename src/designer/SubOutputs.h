#pragma once

#include "blocks/TRootBlock.h"

#include <array>

/// A root that a surface network can hold beside its own, once of each type.
struct SubOutput {
    TRootType rootType;
    const char* label; ///< In menus, in the repository and in messages.
};

inline constexpr std::array subOutputs{
    SubOutput{TRootType::AtmosphereSub, "Atmosphere"},
    SubOutput{TRootType::InteriorSub, "Interior"},
    SubOutput{TRootType::ExteriorSub, "Exterior"},
    SubOutput{TRootType::DisplacementSub, "Displacement/Bump"},
};
