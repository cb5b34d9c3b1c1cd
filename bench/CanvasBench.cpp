#include "blocks/catalogue/BuiltinCatalogue.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "support/Network.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int blockCount = 1000;

/// Blocks in a close grid, each fed by its neighbours to the left and above.
void fillWithGrid(TBlockList& blocks)
{
    constexpr int columns = 32;
    for (int i = 0; i < blockCount; ++i) {
        const Feed left = i % columns > 0 ? Feed(blocks[i - 1]) : Feed("0.5");
        const Feed above = i >= columns ? Feed(blocks[i - columns]) : Feed("2");
        const BuiltinId id = i % 2 == 0 ? BuiltinId::Pow : BuiltinId::Mod;
        feed(blocks.append(createBuiltinBlock(id, 24 + i % columns * 125, i / columns * 85)), {left, above});
    }
}

/// The argument is the zoom in percent.
void paint(benchmark::State& state, bool allSelected)
{
    QImage screen(1280, 800, QImage::Format_RGB32);
    const KvShaderEditor editor(nullptr, nullptr, nullptr, nullptr);
    KvShaderEditorClient& canvas = *editor.client;
    canvas.setFixedSize(screen.size());
    canvas.zoom = static_cast<float>(state.range(0)) / 100;
    fillWithGrid(canvas.blocks);
    if (allSelected) {
        for (const auto& block : canvas.blocks)
            canvas.select(block.get());
    }

    // The first paint measures the blocks.
    canvas.render(&screen);
    for ([[maybe_unused]] auto iteration : state)
        canvas.render(&screen);
}

/// The wire would close a cycle through the whole ladder, which only a walk to its far end can tell.
void canConnect(benchmark::State& state)
{
    Network network;
    network.addLadder(blockCount);
    const TShaderBlock* last = network.blocks[network.blocks.size() - 1];
    const TShaderBlock* first = network.blocks[network.blocks.size() - blockCount];
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(KvShaderEditorClient::canConnect(*last->outputs[0], *first->inputs[0]));
}

BENCHMARK_CAPTURE(paint, , false)->Name("canvas/paint")->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, , true)->Name("canvas/paintSelected")->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(canConnect)->Name("canvas/canConnect")->Unit(benchmark::kMillisecond);

} // namespace
