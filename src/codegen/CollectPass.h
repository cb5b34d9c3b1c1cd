#pragma once

#include "blocks/TBlockList.h"
#include "blocks/TUserBlock.h"
#include "codegen/UpstreamWalk.h"

/// The first half of a generation run, which `TShaderBlock::collectForGeneration` carries out: it finds the errors in
/// the wiring, counts the uses of each block, and gathers what has to be written in front of the shader's body.
struct CollectPass {
    CollectPass(const TBlockList& network, const TUserBlockList* library, bool onlyConnectedParameters)
        : network(network), library(library), onlyConnectedParameters(onlyConnectedParameters)
    {
        walk.expectBlocks(network.size());
    }

    const TBlockList& network;
    const TUserBlockList* library;
    /// Whether to list only the user parameters that are read, rather than all of them as soon as one is.
    bool onlyConnectedParameters;

    /// The ports that become shader parameters, each with its code name set.
    ShaderParameterList parameters;
    /// The blocks whose definition has to precede the shader.
    std::vector<const TShaderBlock*> definitions;
    UpstreamWalk walk{parameters};
};
