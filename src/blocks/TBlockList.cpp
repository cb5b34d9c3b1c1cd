/*
 * Looks up, removes and copies the blocks of a network. `indexOf` and `take` build on `find`,
 * which compares addresses. A copy is built as a complete second list and swapped in at the end,
 * and the clipboard is one more list of the same kind, created at the first call.
 */
#include "blocks/TBlockList.h"

#include "blocks/TParameterBlock.h"
#include "blocks/TRootBlock.h"

std::unique_ptr<TShaderBlock> TBlockList::take(const TShaderBlock* block)
{
    const int index = indexOf(block);
    if (index < 0)
        return nullptr;
    // The move leaves a null pointer in the slot, so the erase has to follow before anything walks
    // the list.
    std::unique_ptr<TShaderBlock> taken = std::move(m_blocks[index]);
    m_blocks.erase(m_blocks.begin() + index);
    return taken;
}

void TBlockList::clear()
{
    // Outputs let go of all their wires at once, whereas each input would search its source's list.
    for (const auto& block : m_blocks)
        block->outputs.clear();
    m_blocks.clear();
}

void TBlockList::copyFrom(const TBlockList& source)
{
    std::vector<TShaderBlock*> blocks;
    blocks.reserve(source.size());
    for (const auto& block : source)
        blocks.push_back(block.get());
    copyFrom(blocks);
}

void TBlockList::copyFrom(const std::vector<TShaderBlock*>& source)
{
    TBlockList copies;
    // Leads from an original input to its copy, for wired inputs only, since clones start
    // unconnected.
    std::unordered_map<const TShaderInOutBase*, TShaderInput*> inputCopies;
    for (const TShaderBlock* block : source)
        for (const auto& input : copies.append(block->clone())->inputs)
            if (static_cast<const TShaderInput*>(input->origin)->source)
                inputCopies.emplace(input->origin, input.get());

    // Needs all clones to exist. With A wired to B and C but only A and B given, B's input is
    // found and connected, while C's is not in the map and that wire is dropped.
    for (const auto& block : copies)
        for (const auto& output : block->outputs)
            for (const TShaderInput* target : static_cast<const TShaderOutput*>(output->origin)->targets)
                if (const auto copy = inputCopies.find(target); copy != inputCopies.end())
                    output->connect(copy->second);
    // The old blocks live until here, so the source may be this very list; they are deleted with
    // `copies` on return.
    m_blocks.swap(copies.m_blocks);
}

int TBlockList::indexOf(const TShaderBlock* block) const
{
    const auto found = find(block);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

TBlockList::Blocks::const_iterator TBlockList::find(const TShaderBlock* block) const
{
    return std::ranges::find(m_blocks, block, &std::unique_ptr<TShaderBlock>::get);
}

TRootBlock* TBlockList::findRoot(TRootType type) const
{
    for (const auto& block : m_blocks)
        if (auto* root = dynamic_cast<TRootBlock*>(block.get()); root && root->shaderType == type)
            return root;
    return nullptr;
}

TParameterBlock* TBlockList::findParameterBlock() const
{
    // The cast below relies on `TParameterBlock` being the one class that answers true.
    const auto found = std::ranges::find_if(m_blocks, &TShaderBlock::isParameterBlock);
    return found == end() ? nullptr : static_cast<TParameterBlock*>(found->get());
}

TBlockList& blockClipboard()
{
    static TBlockList clipboard;
    return clipboard;
}
