#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "renderer/KvDelightRenderer.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // A memory-backed home keeps the disk out of the figures.
    const TemporaryHome home(QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath());
    benchmark::Initialize(&argc, argv);
    const KvApp app(argc, argv);
    kvApp->getRenderMgr()->addRenderer(std::make_unique<KvDelightRenderer>());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
