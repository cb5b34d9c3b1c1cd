#pragma once

#include "blocks/TUserBlock.h"

class RecipeText;

/// Reads a `function` or a `macro`. Null, with nothing read, when the recipe goes on with something else.
std::unique_ptr<TUserBlock> takeUserBlock(RecipeText& recipe);

/// How recipes spell the name of a block or a port: without its blanks, and without a type in brackets.
QString recipeSpelling(QString name);
