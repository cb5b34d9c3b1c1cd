#pragma once

#include "blocks/TBlockList.h"
#include "blocks/TUserBlock.h"

/// Makes a user macro of the part of a network that feeds an input, and saves it in the macro folder. Every outcome is
/// reported to the user; the result is null when nothing was created.
std::unique_ptr<TMacro> createMacro(const QString& name, TShaderInput* input, const TBlockList& network,
                                    const TUserBlockList* library);
