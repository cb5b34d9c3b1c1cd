#pragma once

#include "blocks/catalogue/BuiltinId.h"

#include <QStringList>

#include <memory>
#include <vector>

class TShaderBlock;

/// The groups in which the designer offers the built-in blocks.
enum class BuiltinGroup { Functions, Noises, Operations, Variables, Macros };

/// The entries of a group, in the order of their ids. Each of them builds a block.
std::vector<BuiltinId> builtinBlocksOf(BuiltinGroup group);

/// The names of the ids 0 to 200, indexed by id. Those of ids that only separate the groups are null.
const QStringList& builtinBlockNames();

/// The caption and menu text of an entry; null when there is no such entry.
QString builtinBlockName(BuiltinId id);

/// A new, unconnected block at the given place of the canvas, or null when the id builds nothing.
[[nodiscard]] std::unique_ptr<TShaderBlock> createBuiltinBlock(BuiltinId id, int x, int y);
