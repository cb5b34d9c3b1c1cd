#pragma once

#include "blocks/TBlockList.h"
#include "blocks/TParameterBlock.h"
#include "blocks/TRootBlock.h"
#include "blocks/catalogue/BuiltinId.h"

#include <variant>

/// What a test gives an input: nothing, a constant, an output, or a block, which stands for its first output.
using Feed = std::variant<std::monostate, const char*, TShaderOutput*, TShaderBlock*>;

/// Gives a block's inputs their feeds, in port order, and returns the block.
TShaderBlock* feed(TShaderBlock* block, std::initializer_list<Feed> feeds);

/// A network that a test wires up in a few lines. It starts with a root named "test" and a user-parameter block.
struct Network {
    explicit Network(TRootType type = TRootType::Surface);

    TShaderBlock* add(BuiltinId id, std::initializer_list<Feed> feeds = {});
    TShaderOutput* addParameter(const QString& variable, TDataType type = TDataType::Float,
                                TPortFlags flags = TPortFlag::FixedVariable) const;
    /// Feeds the root from that many add blocks in a row. Each takes the one before it, on one input or on both.
    void addChain(int length);
    void addLadder(int length);
    /// Feeds the root from a tree of that many add blocks, each read once, so that it could be written as one
    /// expression.
    void addTree(int size);

    /// One generation run.
    QString source(const TUserBlockList* library = nullptr) const;

    TBlockList blocks;
    TRootBlock* root;
    TParameterBlock* parameters;
};
