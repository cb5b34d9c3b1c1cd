/*
 * Times the writing of a network's source alone: the build method passed in fills the network
 * once, before the loop, at the size given by Arg.
 */
#include "support/Network.h"

#include <benchmark/benchmark.h>

namespace {

void generate(benchmark::State& state, void (Network::*build)(int))
{
    Network network;
    (network.*build)(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(network.source());
}

BENCHMARK_CAPTURE(generate, chain, &Network::addChain)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, ladder, &Network::addLadder)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
