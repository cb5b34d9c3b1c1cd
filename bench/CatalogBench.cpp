/*
 * Times two paths through the plug-in's interface: a start with an empty data folder, and the
 * opening of a notebook over many shader files. Both work in the folder that getDataPath() names
 * and delete it themselves, so neither depends on what the other left there.
 */
#include "blocks/catalogue/BuiltinCatalogue.h"
#include "catalog/KvShaderNotebook.h"
#include "common/StandardFolders.h"
#include "definitions/NetworkFile.h"
#include "plugin/KvTinctor.h"
#include "plugin/KvTinctorPane.h"
#include "support/Network.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int blocksPerShader = 50;

/// The first start, which also installs the content.
void start(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        // The removal is not timed, but the destructors of the pane and the plug-in are, since
        // they run at the end of the body.
        state.PauseTiming();
        QDir(getDataPath()).removeRecursively();
        state.ResumeTiming();

        const KvTinctor hidden;
        KvTinctorPane pane;
        pane.show();
        QApplication::processEvents();
    }
}

/// From the files to the icons on the screen, with all shaders in the category that is shown.
void load(benchmark::State& state)
{
    const QString folder = getShaderSourcePath(ShaderDefinitionType::Surface);
    QDir(getDataPath()).removeRecursively();
    QDir().mkpath(folder);
    Network network;
    const std::vector<BuiltinId> functions = builtinBlocksOf(BuiltinGroup::Functions);
    // Reads functions 0 to 24, so the group must hold at least that many.
    for (int i = 0; i < blocksPerShader / 2; ++i)
        network.add(functions[i]);
    network.add(BuiltinId::MacroPlastic);
    // Tops the network up to 50 blocks, whatever it holds by now.
    network.addChain(blocksPerShader - network.blocks.size());
    for (int number = 0; number < state.range(0); ++number)
        if (!writeNetworkFile(networkFilePath(folder, QString("Shader %1").arg(number)), {}, network.blocks))
            return state.SkipWithError("a network file could not be written");

    for ([[maybe_unused]] auto iteration : state) {
        KvShaderNotebook notebook(nullptr, {}, true);
        notebook.show();
        QApplication::processEvents();
        if (notebook.roots.front()->getNumChildren() != state.range(0))
            state.SkipWithError("shaders are missing");
    }
    // Keeps the written shaders from the benchmarks that run later.
    QDir(getDataPath()).removeRecursively();
}

BENCHMARK(start)->Name("catalog/start")->Unit(benchmark::kMillisecond);
// One iteration, since a second would find the heap grown already.
BENCHMARK(load)->Name("catalog/load")->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
