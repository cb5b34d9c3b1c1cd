/*
 * Builds errors that blame a block of the user's network and leaves the text on that block too,
 * where it outlasts the caught exception.
 */
#include "codegen/GenerationError.h"

#include "blocks/TShaderBlock.h"

GenerationError::GenerationError(TShaderBlock& offendingBlock, const QString& text) : text(text), block(&offendingBlock)
{
    offendingBlock.errorText = text;
}

GenerationError GenerationError::mandatoryInput(const TShaderInput& input)
{
    return {*input.owner, QString("Mandatory Input \"%1\" not connected for Block \"%2\". "
                                  "Please connect block or use a constant value.")
                              .arg(input.label, input.owner->caption)};
}
