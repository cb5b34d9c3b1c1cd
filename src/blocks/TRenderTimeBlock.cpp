/*
 * Sets up a render-time block with its link output and the opening lines of its script.
 */
#include "blocks/TRenderTimeBlock.h"

TRenderTimeBlock::TRenderTimeBlock(const QString& evalCode, int x, int y)
    : TShaderBlock(linkName, x, y, TBlockClass::RenderTime, evalCode, true)
{
    // Added in the constructor, so the link is output 0 and attributes come after it.
    addOutput(linkOutputName, TDataType::Variable, linkFlags);
    initCode = "var oNode = App.getRenderMgr().findRenderer(\"KvDelightRenderer\").getCurrentNode();\n"
               "var oOWNER = Shader.getOwner();\n";
}

std::unique_ptr<TShaderBlock> TRenderTimeBlock::makeBlank() const
{
    return std::make_unique<TRenderTimeBlock>(evalCode, x, y);
}
