/*
 * Builds the user-parameter block under its fixed caption, and blanks of it that keep position,
 * class and evaluation code.
 */
#include "blocks/TParameterBlock.h"

TParameterBlock::TParameterBlock(int x, int y, TBlockClass blockClass, const QString& evalCode)
    : TShaderBlock(standardCaption, x, y, blockClass, evalCode, true)
{
}

std::unique_ptr<TShaderBlock> TParameterBlock::makeBlank() const
{
    return std::make_unique<TParameterBlock>(x, y, blockClass, evalCode);
}
