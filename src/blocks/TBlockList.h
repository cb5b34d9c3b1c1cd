#pragma once

#include "blocks/TShaderBlock.h"

class TParameterBlock;
class TRootBlock;
enum class TRootType : qint32;

/// A network: an ordered list that owns its blocks.
class TBlockList {
public:
    using Blocks = std::vector<std::unique_ptr<TShaderBlock>>;

    TBlockList() = default;
    TBlockList(TBlockList&&) = default;
    TBlockList& operator=(TBlockList&&) = default;
    ~TBlockList() { clear(); }

    Blocks::const_iterator begin() const { return m_blocks.begin(); }
    Blocks::const_iterator end() const { return m_blocks.end(); }
    int size() const { return static_cast<int>(m_blocks.size()); }
    bool empty() const { return m_blocks.empty(); }
    TShaderBlock* operator[](int index) const { return m_blocks[index].get(); }

    template <class Block>
    Block* append(std::unique_ptr<Block> block)
    {
        return static_cast<Block*>(m_blocks.emplace_back(std::move(block)).get());
    }
    /// Makes a block at the end of the list.
    template <class Block, class... Arguments>
    Block* emplace(Arguments&&... arguments)
    {
        return append(std::make_unique<Block>(std::forward<Arguments>(arguments)...));
    }
    /// Takes a block out of the list, wires and all; dropping the result deletes it. Null when it is not in the list.
    std::unique_ptr<TShaderBlock> take(const TShaderBlock* block);
    void clear();
    /// Replaces the content with clones of another list's blocks, wired as these are among themselves.
    void copyFrom(const TBlockList& source);
    /// The same for some of the blocks of another list.
    void copyFrom(const std::vector<TShaderBlock*>& source);

    /// The position of a block, or -1.
    int indexOf(const TShaderBlock* block) const;
    Blocks::const_iterator find(const TShaderBlock* block) const;
    /// The first root of that type, or null.
    TRootBlock* findRoot(TRootType type) const;
    /// The first user-parameter block, or null.
    TParameterBlock* findParameterBlock() const;

    /// Prepares every block for a generation run.
    void resetGenState() const;

private:
    Blocks m_blocks;
};

/// What the canvases copy to and paste from; it is not the system's clipboard.
TBlockList& blockClipboard();
