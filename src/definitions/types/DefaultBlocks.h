#pragma once

#include "blocks/catalogue/BuiltinId.h"

#include <initializer_list>

class KvShaderDefinition;
class TParameterBlock;

struct PlacedBuiltin {
    BuiltinId id;
    int x;
    int y;
};

/// Appends what follows the root in every new network: the user-parameter block, which is returned still empty, and
/// the global variables that a shader of the type is likely to need.
TParameterBlock& appendDefaultBlocks(KvShaderDefinition& definition, std::initializer_list<PlacedBuiltin> globals);
