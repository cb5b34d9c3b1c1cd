#include "designer/KvShaderEditorClient.h"

namespace {

bool isDirection(TDataType type)
{
    return type == TDataType::Vector || type == TDataType::Normal;
}

bool isConnected(const TShaderOutput& output, const TShaderInput& input)
{
    return input.source == &output;
}

/// What the classes of the two blocks and the types of the two ports have to say.
bool areCompatible(const TShaderOutput& output, const TShaderInput& input)
{
    const TShaderBlock& source = *output.owner;
    const TShaderBlock& destination = *input.owner;

    // A render-time script reads user parameters and is linked to a root, and that is all.
    if (source.isRenderTimeBlock()) {
        if (destination.blockClass != TBlockClass::Root)
            return false;
        if (output.type == TDataType::Variable && input.type == TDataType::Variable)
            return true;
    }
    if (destination.isRenderTimeBlock() && !source.isParameterBlock())
        return false;

    if (input.type == TDataType::Variable && source.blockClass != TBlockClass::Variable)
        return false;
    if (output.type == TDataType::Variable && destination.blockClass == TBlockClass::Variable)
        return true;
    if (isDirection(output.type) && isDirection(input.type) && output.type != input.type)
        return true;

    const bool typesFit =
        output.type == input.type || output.type == TDataType::Variant || input.type == TDataType::Variant;
    return typesFit && !isConnected(output, input);
}

bool wouldCloseCycle(const TShaderOutput& output, const TShaderInput& input)
{
    return output.owner == input.owner || input.owner->feedsBlock(output.owner);
}

} // namespace

bool KvShaderEditorClient::canConnect(const TShaderOutput& output, const TShaderInput& input)
{
    return areCompatible(output, input) && !wouldCloseCycle(output, input);
}
