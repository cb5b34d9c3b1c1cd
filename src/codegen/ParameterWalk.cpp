/*
 * Walks a network upstream from a block, depth first, and hands the ports that become shader
 * parameters to an UpstreamWalk built on the caller's result list.
 */
#include "codegen/UpstreamWalk.h"

namespace {

void gatherShaderParameters(TShaderBlock& block, UpstreamWalk& walk, bool includeGlobals, bool onlyConnectedParameters)
{
    UpstreamWalk::Step step(walk, block);
    if (!step.mayWalkInputs(1))
        return;
    for (const auto& input : block.inputs) {
        TShaderOutput* source = input->source;
        if (!source) {
            const bool lacksValue = !input->has(TPortFlag::UseDefault) && input->constant.isEmpty();
            // An output parameter is promoted even if it holds a constant, other inputs only if
            // they have neither a constant nor UseDefault.
            if (UpstreamWalk::isPromotable(*input) && (lacksValue || input->has(TPortFlag::Output)))
                walk.promote(*input);
            continue;
        }
        // With onlyConnectedParameters, just the output in use is added; otherwise one connection
        // brings in its whole parameter block.
        if (source->owner->isParameterBlock() && onlyConnectedParameters)
            walk.addUserParameter(*source, includeGlobals);
        else if (source->owner->isParameterBlock())
            walk.addUserParameters(*source->owner, includeGlobals);
        gatherShaderParameters(*source->owner, walk, includeGlobals, onlyConnectedParameters);
    }
}

} // namespace

void TShaderBlock::collectShaderParameters(ShaderParameterList& result, bool includeGlobals,
                                           bool onlyConnectedParameters)
{
    UpstreamWalk walk(result);
    gatherShaderParameters(*this, walk, includeGlobals, onlyConnectedParameters);
}
