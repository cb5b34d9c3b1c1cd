#pragma once

#include "blocks/TUserBlock.h"
#include "blocks/catalogue/BuiltinId.h"
#include "common/ShaderDefinitionType.h"

#include <optional>

class TListView;
class TListViewItem;

/// Rebuilds the tree of the blocks that can be added to a shader of that type. Open folders, the current item and the
/// scroll position are kept. The items point at the library's entries: call this whenever those are replaced.
void refreshBlockRepository(const TUserBlockList* library, TListView& list, ShaderDefinitionType definitionType);

/// Whether neither a built-in block nor one of the library has the name. If one has, the user is told.
[[nodiscard]] bool checkNewBlockName(const QString& name, const TUserBlockList* library);

// What an item of the repository stands for. Each of these takes null for an item that is nothing.

/// Whether the item is a block of any kind, as opposed to a folder.
[[nodiscard]] bool isBlockItem(const TListViewItem* item);
/// The catalogue id of a built-in block or of the user variable.
[[nodiscard]] std::optional<BuiltinId> builtinOf(const TListViewItem* item);
/// The index into subOutputs of a root.
[[nodiscard]] std::optional<int> subOutputOf(const TListViewItem* item);
[[nodiscard]] TUserBlock* userBlockOf(const TListViewItem* item);
/// The kind of the blocks in a "User" folder.
[[nodiscard]] std::optional<TUserBlockKind> userFolderKindOf(const TListViewItem* item);
