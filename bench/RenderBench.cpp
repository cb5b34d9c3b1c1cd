#include "support/TestStudio.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr auto plastic = R"(
surface plastic(float Ka = 1, Kd = 0.5, Ks = 0.5, roughness = 0.1; color highlight = 1)
{
    normal Nf = faceforward(normalize(N), I);
    Oi = Os;
    Ci = Os * (Cs * (Ka * ambient() + Kd * diffuse(Nf)) + highlight * Ks * specular(Nf, -normalize(I), roughness));
})";

constexpr auto clouds = R"(
surface clouds(float Kd = 0.8, frequency = 4, octaves = 6)
{
    point place = transform("shader", P) * frequency;
    float sum = 0.5, weight = 1, octave;
    for (octave = 0; octave < octaves; octave += 1) {
        sum += weight * (noise(place) - 0.5);
        place *= 2;
        weight /= 2;
    }
    Oi = Os;
    Ci = Os * Cs * sum * Kd * diffuse(faceforward(normalize(N), I));
})";

/// A sphere of half the frame's height on a floor, under one distant light without shadows.
void render(benchmark::State& state, const char* source)
{
    TestStudio studio;
    studio.size = {320, 240};
    KvMaterial* material = studio.material(source);
    studio.addShape(KvShapeKind::Sphere, {0, 1, 0}, glm::vec3(1), material);
    studio.addShape(KvShapeKind::Plane, {}, glm::vec3(50), material);
    studio.addSun({-1, 2, 1})->setShadowType(KvLight::None);

    // From this distance the sphere spans half of the 40 degrees of view, and the floor fills the rest.
    const float distance = 1 / std::sin(std::atan(std::tan(0.349F) / 2));
    kvScene->getViewCamera()->lookAt({0, 1 + 0.6F * distance, 0.8F * distance}, {0, 1, 0});

    for ([[maybe_unused]] auto step : state)
        benchmark::DoNotOptimize(studio.render());
    if (!studio.log.isEmpty())
        state.SkipWithError(qPrintable(studio.log.front()));
}

BENCHMARK_CAPTURE(render, plastic, plastic)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(render, noise, clouds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
