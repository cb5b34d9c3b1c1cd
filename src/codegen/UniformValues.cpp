#include "codegen/UniformValues.h"

#include <unordered_set>

namespace {

bool isUniformGlobal(const QString& name)
{
    static const QStringList names = {"alpha", "E", "time", "dtime"};
    return names.contains(name);
}

/// All that a call writes comes from the same arguments, so once one of the variables that it writes has to be uniform,
/// the others can be too. They are declared alike, down to the direction of fresnel that nobody reads, since a
/// compiler may take the whole call for varying for the sake of one varying variable.
bool writesAsAWhole(const TShaderBlock& block)
{
    return block.blockClass == TBlockClass::Function || block.blockClass == TBlockClass::Procedure;
}

void mark(const TShaderOutput& output)
{
    auto& marked = output.owner->uniformOutputs;
    if (!holdsUniformValue(output))
        marked.push_back(&output);
}

} // namespace

void markUniformValues(const TShaderBlock& root)
{
    std::vector<const TShaderOutput*> pending;
    for (const auto& input : root.inputs)
        if (input->source && isUniformGlobal(input->name))
            pending.push_back(input->source);

    std::unordered_set<const TShaderBlock*> walked;
    while (!pending.empty()) {
        const TShaderOutput* output = pending.back();
        pending.pop_back();
        mark(*output);
        const TShaderBlock& block = *output->owner;
        if (!walked.insert(&block).second)
            continue;
        if (writesAsAWhole(block))
            for (const auto& other : block.outputs)
                mark(*other);
        for (const auto& input : block.inputs)
            if (input->source)
                pending.push_back(input->source);
    }
}

bool holdsUniformValue(const TShaderOutput& output)
{
    return std::ranges::find(output.owner->uniformOutputs, &output) != output.owner->uniformOutputs.end();
}
