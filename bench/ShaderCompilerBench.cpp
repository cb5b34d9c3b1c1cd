#include "kvcore/KvApp.h"
#include "support/Files.h"

#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

/// The whole process, with its preprocessor, as a user waits for it: started from a small process, since starting
/// one from this program would cost more the more this program has loaded.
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
    const QString bin = kvApp->getHomePath() + "/bin/";
    QProcess spawner;
    spawner.start(bin + "bench-spawner", {});
    if (!spawner.waitForStarted()) {
        state.SkipWithError("the spawner did not start");
        return;
    }
    const QByteArray request = (QStringList{bin + "rslc", source}.join('\t') + '\n').toLocal8Bit();
    for ([[maybe_unused]] auto iteration : state) {
        spawner.write(request);
        while (!spawner.canReadLine() && spawner.waitForReadyRead(-1)) {
        }
        const QList<QByteArray> answer = spawner.readLine().trimmed().split(' ');
        if (answer.size() != 2 || answer[0] != "0") {
            state.SkipWithError("the shader did not compile");
            break;
        }
        state.SetIterationTime(answer[1].toDouble() / 1e9);
    }
    spawner.closeWriteChannel();
    spawner.waitForFinished();
}

BENCHMARK(rslc)->Name("rslc/plastic")->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
