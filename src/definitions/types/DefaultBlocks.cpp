/*
 * Fills a new network with its parameter block and then the requested global variables, in the
 * given order. The definition's type must be set first, as the description names it. The network
 * owns the returned block.
 */
#include "definitions/types/DefaultBlocks.h"

#include "blocks/TParameterBlock.h"
#include "blocks/catalogue/BuiltinCatalogue.h"
#include "common/StandardFolders.h"
#include "definitions/KvShaderDefinition.h"

TParameterBlock& appendDefaultBlocks(KvShaderDefinition& definition, std::initializer_list<PlacedBuiltin> globals)
{
    TBlockList& blocks = definition.getBlocks();
    auto* parameters = blocks.emplace<TParameterBlock>(20, 0, TBlockClass::Variable, "params");
    parameters->description =
        QString("Standard Halvane %1 parameters. Usage is optional.").arg(shaderTypeFolder(definition.type));
    for (const PlacedBuiltin& global : globals)
        blocks.append(createBuiltinBlock(global.id, global.x, global.y));
    return *parameters;
}
