/*
 * Pairs the catalogue ids of a group with their names and appends the user variable by hand.
 */
#include "designer/BlockGroups.h"

std::vector<OfferedBlock> offeredBlocks(BuiltinGroup group)
{
    std::vector<OfferedBlock> offered;
    for (const BuiltinId id : builtinBlocksOf(group))
        offered.push_back({id, builtinBlockName(id)});
    if (group == BuiltinGroup::Variables)
        offered.push_back({BuiltinId::UserVariable, QStringLiteral("User Variable")});
    return offered;
}
