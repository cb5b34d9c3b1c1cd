#pragma once

#include "blocks/TRootBlock.h"
#include "common/ShaderDefinitionType.h"

/// The root type of a definition's main shader; None for a kind of node that is no shader.
TRootType mainRootType(ShaderDefinitionType type);

/// What a surface's extra part adds to the names of its shader and files, such as "___atmosphere". Empty for a root
/// type that is no such part.
QString partSuffix(TRootType type);

/// Gives a root the shader name and caption that it has in the network of the definition with that name.
void nameRoot(TRootBlock& root, const QString& definitionName);

/// The root blocks of a network, in its order.
std::vector<TRootBlock*> rootBlocksOf(const TBlockList& network);

/// The script of the render-time block that feeds the first root of that type; empty when there is none.
QString getRenderTimeScript(const TBlockList& network, TRootType rootType);
