/*
 * Runs the registered benchmarks inside one application with a renderer.
 */
#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "renderer/KvDelightRenderer.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // Declared before the application, so it is destroyed after it.
    const TemporaryHome home(TemporaryHome::memoryFolder());
    benchmark::Initialize(&argc, argv);
    const KvApp app(argc, argv);
    kvApp->getRenderMgr()->addRenderer(std::make_unique<KvDelightRenderer>());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
