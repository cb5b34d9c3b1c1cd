#include "compile/Compile.h"
#include "definitions/types/StandardParameters.h"
#include "support/Network.h"
#include "support/TestCatalog.h"
#include "support/TestStudio.h"

#include <benchmark/benchmark.h>

namespace {

/// Times an operation on a saved surface shader whose network is a chain of blocks. It returns whether it succeeded.
void network(benchmark::State& state, bool (*operation)(KvShaderDefinition&))
{
    TestCatalog catalog;
    KvShaderDefinition& shader = catalog.addShader(ShaderDefinitionType::Surface, "Chain");
    Network chain;
    chain.addChain(static_cast<int>(state.range(0)));
    shader.getBlocks().copyFrom(chain.blocks);

    bool succeeded = shader.saveNetwork();
    for ([[maybe_unused]] auto iteration : state)
        succeeded &= operation(shader);
    if (!succeeded)
        state.SkipWithError("the operation failed");
}

bool load(KvShaderDefinition& shader)
{
    return shader.loadNetwork();
}

bool copy(KvShaderDefinition& shader)
{
    TBlockList workingCopy;
    workingCopy.copyFrom(shader.getBlocks());
    return workingCopy.size() == shader.getBlocks().size();
}

bool save(KvShaderDefinition& shader)
{
    return shader.saveNetwork();
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(network, load, load)->Apply(sizes);
BENCHMARK_CAPTURE(network, copy, copy)->Apply(sizes);
BENCHMARK_CAPTURE(network, save, save)->Apply(sizes);

/// From the call to the last script, for the plastic macro with the standard parameters wired to it.
void compilePlastic(benchmark::State& state)
{
    const TestStudio studio;
    Network plastic;
    addStandardSurfaceParameters(plastic.parameters);
    TShaderBlock* macro = plastic.add(BuiltinId::MacroPlastic);
    for (const auto& input : macro->inputs)
        if (TShaderOutput* parameter = plastic.parameters->findOutput(input->name, true))
            parameter->connect(input.get());
    plastic.add(BuiltinId::VarN)->outputs[0]->connect(macro->findInput("Nf"));
    plastic.add(BuiltinId::VarI)->outputs[0]->connect(macro->findInput("V"));
    feed(plastic.root, {macro});

    TestCatalog catalog;
    KvShaderDefinition& shader = catalog.addShader(ShaderDefinitionType::Surface, "Plastic");
    shader.getBlocks().copyFrom(plastic.blocks);
    for ([[maybe_unused]] auto iteration : state) {
        if (QString errors; !compileShaderNetwork(shader, shader.getBlocks(), nullptr, errors)) {
            state.SkipWithError(qPrintable(errors));
            break;
        }
    }
}

// The preprocessor is a child process, whose time only the clock sees.
BENCHMARK(compilePlastic)->Name("compile/plastic")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
