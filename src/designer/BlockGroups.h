#pragma once

#include "blocks/TUserBlock.h"
#include "blocks/catalogue/BuiltinCatalogue.h"

#include <array>
#include <optional>

/// A group of blocks, as the canvas's menu and the repository offer it.
struct BlockGroup {
    const char* title;
    BuiltinGroup builtins;
    /// The kind of the user's own blocks that go with the group, if any do.
    std::optional<TUserBlockKind> userKind;
};

inline constexpr std::array blockGroups{
    BlockGroup{"Functions", BuiltinGroup::Functions, TUserBlockKind::Function},
    BlockGroup{"Operations", BuiltinGroup::Operations},
    BlockGroup{"Noises", BuiltinGroup::Noises},
    BlockGroup{"Variables", BuiltinGroup::Variables},
    BlockGroup{"Macros", BuiltinGroup::Macros, TUserBlockKind::Macro},
};

struct OfferedBlock {
    BuiltinId id;
    QString label;
};

/// The built-in blocks of a group. The variables end with the user variable.
std::vector<OfferedBlock> offeredBlocks(BuiltinGroup group);
