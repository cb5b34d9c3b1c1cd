#pragma once

#include "blocks/TUserBlock.h"
#include "definitions/NetworkFile.h"

class RecipeText;

/// What a shader's recipe yields. The blocks have no places yet, and the header has no thumbnail.
struct CookedShader {
    StoredNetwork network;
    QString scene; ///< The one that its thumbnail shows.
};

/// Reads a whole recipe. It starts, as a user would, from a new shader with the standard parameters added; whatever
/// of that the recipe leaves unused is taken out again.
CookedShader cookShader(RecipeText& recipe, const QString& name, const TUserBlockList& starterBlocks);
