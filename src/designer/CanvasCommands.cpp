/*
 * Carries out the editing commands of the canvas: wiring, render passes, removal, clipboard and
 * alignment. They act on the current block or port, or on the selection, and mark the shader
 * modified once they have changed it. Permanent blocks, which are the parameter block and the
 * default output, are kept out of both removal and copying by isPermanent.
 */
#include "common/MessageBoxes.h"
#include "definitions/KvShaderDefinition.h"
#include "definitions/Roots.h"
#include "designer/KvShaderEditorClient.h"

#include <QWhatsThis>

#include <algorithm>

namespace {

void refuseRemoval(const TShaderBlock& block)
{
    showCritical("Delete Error", block.isParameterBlock() ? "You cannot delete the parameter block!"
                                                          : "You cannot delete the default output block!");
}

void refuseCopy(const TShaderBlock& block)
{
    showCritical("Clipboard Error", QString("The %1 block cannot be copied to the clipboard!")
                                        .arg(block.isParameterBlock() ? "User Parameters" : "Default Output"));
}

} // namespace

void KvShaderEditorClient::doHelp()
{
    QWhatsThis::enterWhatsThisMode();
}

// Only the block of the input needs measuring again, since the label of an output does not depend
// on its wires.
void KvShaderEditorClient::connectPorts(TShaderOutput& output, TShaderInput& input)
{
    output.connect(&input);
    // The input's label loses its constant.
    input.owner->sizeDirty = true;
    markModified();
}

void KvShaderEditorClient::removeConnection()
{
    // A current input takes precedence. For an output only the first wire goes, so an output with
    // three targets takes three calls to clear.
    TShaderInput* input = currentInput;
    if (!input && currentOutput && !currentOutput->targets.empty())
        input = currentOutput->targets.front();
    if (!input || !input->source)
        return;
    input->disconnect();
    markModified();
}

void KvShaderEditorClient::shadowPassClicked()
{
    setPasses(TRenderPass::Shadow);
}

void KvShaderEditorClient::beautyPassClicked()
{
    setPasses(TRenderPass::Beauty);
}

void KvShaderEditorClient::bothPassesClicked()
{
    setPasses(TRenderPass::Shadow | TRenderPass::Beauty);
}

void KvShaderEditorClient::setPasses(TRenderPasses passes)
{
    if (!currentBlock)
        return;
    // Both pass bits are cleared before the new ones are set, so going from both passes to one
    // drops the other. The remaining flags of the block stay as they are.
    currentBlock->blockFlags &= ~(TRenderPass::Shadow | TRenderPass::Beauty);
    currentBlock->blockFlags |= passes;
    markModified();
}

void KvShaderEditorClient::removeBlock()
{
    TShaderBlock* block = currentBlock;
    if (!block)
        return;
    if (isPermanent(block)) {
        refuseRemoval(*block);
        return;
    }
    const QString question = "This will delete block \"%1\"and remove all active connections. Are you sure?";
    if (confirmRemoval("Remove Block", question.arg(block->caption)))
        deleteBlocks({block});
}

void KvShaderEditorClient::removeBlocks()
{
    const QString question = "This will delete the selected block(s) and remove all active connections. Are you sure?";
    if (selection.empty() || !confirmRemoval("Remvove Block(s)", question))
        return;
    // Only a permanent block that is selected alone is refused with a message. In a larger
    // selection such blocks are left out silently and the rest is deleted.
    if (selection.size() == 1 && isPermanent(selection.front())) {
        refuseRemoval(*selection.front());
        return;
    }
    deleteBlocks(selectionWithoutPermanentBlocks());
    selection.clear();
}

bool KvShaderEditorClient::confirmRemoval(const QString& title, const QString& text)
{
    // The box takes the mouse: a drag that is under way would never see its release.
    endGesture();
    return confirm(title, text, this);
}

// The list must not be the selection itself, because the loop erases from the selection as it
// goes. Erasing there first keeps the selection from pointing at a block that has left the canvas.
void KvShaderEditorClient::deleteBlocks(const std::vector<TShaderBlock*>& doomed)
{
    endGesture();
    for (const TShaderBlock* block : doomed) {
        std::erase(selection, block);
        blocks.take(block);
    }
    markModified();
}

std::vector<TShaderBlock*> KvShaderEditorClient::selectionWithoutPermanentBlocks() const
{
    std::vector<TShaderBlock*> rest = selection;
    std::erase_if(rest, [this](const TShaderBlock* block) { return isPermanent(block); });
    return rest;
}

void KvShaderEditorClient::copyBlocks()
{
    blockClipboard().copyFrom(selectionWithoutPermanentBlocks());
    // If a single selected block leaves the clipboard empty, it was filtered out as permanent.
    // From a larger selection, permanent blocks are dropped without a message.
    if (selection.size() == 1 && blockClipboard().empty()) {
        endGesture();
        refuseCopy(*selection.front());
    }
}

void KvShaderEditorClient::pasteBlocks()
{
    // Works on copies of the clipboard's blocks, so the same content can be pasted again.
    TBlockList copies;
    copies.copyFrom(blockClipboard());
    // A part that comes from another shader would go on being generated under that one's name.
    if (definition()) {
        for (TRootBlock* root : rootBlocksOf(copies))
            nameRoot(*root, definition()->getName());
    }
    selection.clear();
    // Each take shortens the list, so index 0 is the next block until none is left. The pasted
    // blocks become the selection, ready to be moved or aligned together.
    while (!copies.empty())
        selection.push_back(blocks.append(copies.take(copies[0])));
    markModified();
}

void KvShaderEditorClient::alignBlocksLeft()
{
    alignBlocks(&TShaderBlock::x, nullptr);
}

void KvShaderEditorClient::alignBlocksTop()
{
    alignBlocks(&TShaderBlock::y, nullptr);
}

void KvShaderEditorClient::alignBlocksRight()
{
    alignBlocks(&TShaderBlock::x, &TShaderBlock::width);
}

void KvShaderEditorClient::alignBlocksBottom()
{
    alignBlocks(&TShaderBlock::y, &TShaderBlock::height);
}

// Lines the selection up with its first block, which does not move itself. `position` picks the
// axis; `extent`, when given, moves the compared edge to the far side. Aligning right with a first
// block at x 10 and width 100 sets the edge at 110, so a block at x 50 with width 80 ends at 130
// and moves by -20 to x 30.
void KvShaderEditorClient::alignBlocks(int TShaderBlock::*position, int TShaderBlock::*extent)
{
    if (selection.empty())
        return;
    const auto edgeOf = [&](const TShaderBlock* block) { return block->*position + (extent ? block->*extent : 0); };
    const int reference = edgeOf(selection.front());
    for (TShaderBlock* block : selection)
        block->*position += reference - edgeOf(block);
    emit extentsUpdated();
    markModified();
}
