/*
 * Builds shader networks in a few calls, by hand or in shapes that grow with a given length, and
 * generates their source. The wiring goes through feed, block by block. The block list owns the
 * blocks, and the pointers handed out only refer into it.
 */
#include "support/Network.h"

#include "blocks/catalogue/BuiltinCatalogue.h"

#include <array>

TShaderBlock* feed(TShaderBlock* block, std::initializer_list<Feed> feeds)
{
    // Inputs beyond the given feeds, and those given a monostate, stay as they were.
    for (std::size_t index = 0; const Feed& given : feeds) {
        TShaderInput* input = block->inputs.at(index++).get();
        if (const auto* constant = std::get_if<const char*>(&given)) {
            input->disconnect();
            input->constant = *constant;
        } else if (const auto* output = std::get_if<TShaderOutput*>(&given)) {
            (*output)->connect(input);
        } else if (const auto* source = std::get_if<TShaderBlock*>(&given)) {
            (*source)->outputs.at(0)->connect(input);
        }
    }
    return block;
}

// The header declares `blocks` ahead of both pointers, so the list exists when they are filled
// from it.
Network::Network(TRootType type)
    : root(blocks.emplace<TRootBlock>("test", type, "Root", 0, 0)), parameters(blocks.emplace<TParameterBlock>())
{
}

TShaderBlock* Network::add(BuiltinId id, std::initializer_list<Feed> feeds)
{
    return feed(blocks.append(createBuiltinBlock(id, 0, 0)), feeds);
}

TShaderOutput* Network::addParameter(const QString& variable, TDataType type, TPortFlags flags) const
{
    return parameters->addOutput(variable, type, flags);
}

void Network::addChain(int length)
{
    TShaderBlock* last = add(BuiltinId::VarS);
    for (int i = 0; i < length; ++i)
        last = add(BuiltinId::Add, {last, "0.001"});
    feed(root, {last});
}

void Network::addLadder(int length)
{
    // Written as one expression this would double at each step: three add blocks read the first
    // block eight times.
    TShaderBlock* last = add(BuiltinId::VarS);
    for (int i = 0; i < length; ++i)
        last = add(BuiltinId::Add, {last, last});
    feed(root, {last});
}

namespace {

TShaderBlock* addBranch(Network& network, TShaderBlock* leaf, int size)
{
    std::array<Feed, 4> operands{leaf, "0.001", "0.001", "0.001"};
    int rest = size - 1;
    // Shares out the other blocks as evenly as it can: for size 6, the remaining 5 go 1, 1, 1, 2.
    // An operand whose part is 0 keeps its leaf or constant.
    for (int i = 0; i < 4; ++i) {
        const int part = rest / (4 - i);
        rest -= part;
        if (part > 0)
            operands[i] = addBranch(network, leaf, part);
    }
    return network.add(BuiltinId::Add, {operands[0], operands[1], operands[2], operands[3]});
}

} // namespace

void Network::addTree(int size)
{
    feed(root, {addBranch(*this, add(BuiltinId::VarS), size)});
}

QString Network::source(const TUserBlockList* library) const
{
    blocks.resetGenState();
    return root->genShaderSource(blocks, library);
}
