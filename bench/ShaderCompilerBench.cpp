#include "kvcore/KvApp.h"
#include "support/Files.h"

#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

/// The whole process, with its preprocessor.
void rslc(benchmark::State& state)
{
    const QString source = homeFile("plastic.sl");
    putFile(source, R"(
#define FACING faceforward(normalize(N), I)
surface plastic(float Ka = 1, Kd = 0.5, Ks = 0.5, roughness = 0.1; color highlight = 1)
{
    color matte = Ka * ambient() + Kd * diffuse(FACING);
    Ci = Os * (Cs * matte + highlight * Ks * specular(FACING, -normalize(I), roughness));
})");
    for ([[maybe_unused]] auto iteration : state) {
        if (QProcess::execute(kvApp->getHomePath() + "/bin/rslc", {source}) != 0)
            state.SkipWithError("the shader did not compile");
    }
}

BENCHMARK(rslc)->Name("rslc/plastic")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
