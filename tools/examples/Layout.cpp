#include "examples/Layout.h"

#include "blocks/TBlockList.h"
#include "designer/BlockGeometry.h"

#include <cmath>
#include <random>
#include <span>

namespace {

constexpr int margin = 20;
/// Also leaves room for the blocks to grow in a wider font.
constexpr int columnGap = 50;
constexpr int gapPerWire = 14;
constexpr int rowGap = 16;
constexpr int wireClearance = 5;

// What is untidy: a pixel by which a wire rises or falls, and more so a steep one; a crossing; a wire that passes under
// a block; a pixel of the network's height.
constexpr float levelCost = 0.25F;
constexpr float steepnessCost = 0.3F;
constexpr float crossingCost = 25;
constexpr float hiddenWireCost = 320;
constexpr float heightCost = 1.6F;

/// The wires that leave a block need room to fan out.
int gapAfter(const TShaderBlock& block)
{
    size_t wires = 0;
    for (const auto& output : block.outputs)
        wires += output->targets.size();
    return columnGap + gapPerWire * (int(wires) - 1);
}

/// The rightmost x, with the root at 0, at which a block is still to the left of all that it feeds.
int rightmostPlace(const TShaderBlock& block)
{
    const int reach = block.width + gapAfter(block);
    int x = 0;
    for (const auto& output : block.outputs) {
        for (const TShaderInput* target : output->targets)
            x = std::min(x, rightmostPlace(*target->owner) - reach);
    }
    return x;
}

void placeFromLeftToRight(const TBlockList& network)
{
    for (const auto& block : network)
        block->x = rightmostPlace(*block);
    const int left = networkBounds(network).left();
    for (const auto& block : network)
        block->x = margin + (block->isParameterBlock() ? 0 : block->x - left);
}

/// A wire whose blocks may move up and down.
struct Wire {
    Wire(const TShaderOutput& output, const TShaderInput& input)
        : from(output.owner), to(input.owner), start(wireAnchor(output) - QPoint(0, from->y)),
          end(wireAnchor(input) - QPoint(0, to->y))
    {
    }

    int fall() const { return to->y + end.y() - from->y - start.y(); }
    float heightAt(float share) const { return float(from->y + start.y()) + share * float(fall()); }

    /// How much of its fall the wire's curve has behind it at x.
    float shareAt(int x) const
    {
        const float along = float(x - start.x()) / float(end.x() - start.x());
        float t = along;
        for (int step = 0; step < 4; ++step)
            t -= (t * (1.5F - t * (1.5F - t)) - along) / (1.5F - 3 * t * (1 - t));
        return t * t * (3 - 2 * t);
    }

    TShaderBlock* from;
    TShaderBlock* to;
    QPoint start; ///< Its y is measured from the top of the block, like that of the end.
    QPoint end;
};

/// The part of a wire between two values of x.
struct Stretch {
    Stretch(const Wire& wire, int left, int right)
        : wire(&wire), leftShare(wire.shareAt(left)), rightShare(wire.shareAt(right))
    {
    }

    float left() const { return wire->heightAt(leftShare); }
    float right() const { return wire->heightAt(rightShare); }

    const Wire* wire;
    float leftShare;
    float rightShare;
};

/// Tells how untidy a network is. As nothing moves sideways, what can meet is worked out once.
class Untidiness {
public:
    explicit Untidiness(const TBlockList& network) : m_network(network)
    {
        for (const auto& block : network) {
            for (const auto& input : block->inputs) {
                if (input->source)
                    wires.emplace_back(*input->source, *input);
            }
        }
        for (const Wire& wire : wires) {
            for (const Wire* other = wires.data(); other != &wire; ++other) {
                const int left = std::max(wire.start.x(), other->start.x());
                const int right = std::min(wire.end.x(), other->end.x());
                if (left < right)
                    m_abreast.push_back({{wire, left, right}, {*other, left, right}});
            }
            for (const auto& block : network) {
                const int left = std::max(wire.start.x(), block->x - columnGap / 2);
                const int right = std::min(wire.end.x(), block->x + block->width + columnGap / 2);
                if (left < right && block.get() != wire.from && block.get() != wire.to)
                    m_passing.push_back({{wire, left, right}, block.get()});
            }
        }
    }

    float measure() const
    {
        float cost = heightCost * float(networkBounds(m_network).height());
        for (const Wire& wire : wires) {
            // A long wire may fall far and still look calm.
            const auto fall = float(std::abs(wire.fall()));
            cost += fall * (levelCost + steepnessCost * fall / float(wire.end.x() - wire.start.x()));
        }
        for (const auto& [a, b] : m_abreast)
            cost += (a.left() - b.left()) * (a.right() - b.right()) < 0 ? crossingCost : 0;
        for (const auto& [stretch, block] : m_passing) {
            const auto [top, bottom] = std::minmax({stretch.left(), stretch.right()});
            if (bottom > float(block->y - wireClearance) && top < float(block->y + block->height + wireClearance))
                cost += hiddenWireCost;
        }
        return cost;
    }

    std::vector<Wire> wires;

private:
    const TBlockList& m_network;
    std::vector<std::pair<Stretch, Stretch>> m_abreast;
    std::vector<std::pair<Stretch, const TShaderBlock*>> m_passing;
};

/// Moves a block, and with it those that feed nothing else.
void shift(TShaderBlock& block, int distance, bool withSources)
{
    block.y += distance;
    for (const auto& input : block.inputs) {
        const TShaderOutput* source = withSources ? input->source : nullptr;
        if (source && source->targets.size() == 1 && source->owner->outputs.size() == 1)
            shift(*source->owner, distance, true);
    }
}

/// Pushes blocks that overlap apart, downwards or upwards.
void separate(std::vector<TShaderBlock*>& blocks, bool downwards)
{
    std::ranges::stable_sort(
        blocks, {}, [&](const TShaderBlock* block) { return (2 * block->y + block->height) * (downwards ? 1 : -1); });
    for (auto next = blocks.begin(); next != blocks.end(); ++next) {
        TShaderBlock& block = **next;
        for (const TShaderBlock* placed : std::span(blocks.begin(), next)) {
            if (placed->x >= block.x + block.width + columnGap || block.x >= placed->x + placed->width + columnGap)
                continue;
            block.y = downwards ? std::max(block.y, placed->y + placed->height + rowGap)
                                : std::min(block.y, placed->y - block.height - rowGap);
        }
    }
}

/// Moves one end of a wire: level with the other, or by some distance.
void nudge(const Wire& wire, std::mt19937& random)
{
    const int reach = 10 << (random() % 6);
    const int distance = random() % 3 == 0 ? wire.fall() : int(random() % (2 * reach)) - reach;
    const bool withSources = random() % 2 == 0;
    if (random() % 2 == 0)
        shift(*wire.from, distance, withSources);
    else
        shift(*wire.to, -distance, withSources);
}

/// Simulated annealing: a move that makes things worse is kept less and less often.
void tidyUp(const TBlockList& network)
{
    constexpr float firstTemperature = 400;
    constexpr float lastTemperature = 2;
    std::vector<TShaderBlock*> stack;
    for (const auto& block : network)
        stack.push_back(block.get());
    separate(stack, true);

    const Untidiness untidiness(network);
    const int moves = 6000 * network.size();
    std::mt19937 random; // NOLINT(cert-msc32-c,cert-msc51-cpp): the files must come out the same every time.
    std::vector<int> before(network.size());
    float cost = untidiness.measure();
    for (int move = 0; move < moves; ++move) {
        std::ranges::transform(network, before.begin(), &TShaderBlock::y);
        nudge(untidiness.wires[random() % untidiness.wires.size()], random);
        separate(stack, move % 2 == 0);

        const float temperature =
            firstTemperature * std::pow(lastTemperature / firstTemperature, float(move) / float(moves));
        const float chance = float(random()) / float(std::mt19937::max());
        if (const float now = untidiness.measure(); chance < std::exp((cost - now) / temperature)) {
            cost = now;
        } else {
            for (int i = 0; i < network.size(); ++i)
                network[i]->y = before[i];
        }
    }
}

} // namespace

void layOut(const TBlockList& network)
{
    placeFromLeftToRight(network);
    tidyUp(network);
    const int top = networkBounds(network).top();
    for (const auto& block : network)
        block->y += margin - top;
}

QRect networkBounds(const TBlockList& network)
{
    QRect bounds;
    for (const auto& block : network)
        bounds |= blockRect(*block);
    return bounds;
}
