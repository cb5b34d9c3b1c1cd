/*
 * Walks the network upstream from a block to prepare code generation: it counts how often each
 * block is used, gathers the definitions that the code needs, and promotes unconnected inputs to
 * parameters. `collectForGeneration` handles one block and recurses through `collectInput` into
 * the owner of each connected source. Counts and reached outputs are stored in the blocks
 * themselves, so `resetGenState` has to clear them before a new pass. Problems in the network end
 * the pass with a `GenerationError`.
 */
#include "codegen/CollectPass.h"

#include "blocks/UniqueNames.h"
#include "codegen/FunctionDefinition.h"
#include "codegen/GenerationError.h"
#include "codegen/MacroCreationMode.h"
#include "common/Text.h"

namespace {

/// A block's inputs count as used on each walk through it, and all that matters is whether they are used more than
/// once.
constexpr int walksThatMatter = 2;

/// Whether writing both blocks' definitions would define the same thing twice.
bool defineTheSame(const TShaderBlock& a, const TShaderBlock& b)
{
    // Two blocks that call the same function share one definition if class and `evalCode` agree.
    // Any other block equals only itself.
    return callsAFunction(a) ? a.blockClass == b.blockClass && a.evalCode == b.evalCode : &a == &b;
}

void addDefinition(const TShaderBlock& block, CollectPass& pass)
{
    // The list keeps the order of first appearance.
    if (std::ranges::none_of(pass.definitions, [&](const auto* listed) { return defineTheSame(*listed, block); }))
        pass.definitions.push_back(&block);
}

QString missingDefinitionText(const TShaderBlock& block)
{
    return QString(R"(The function block "%1" holds no function definition. Please write the whole function "%2", )"
                   "with its result type, its parameters and its body, in the block's code.")
        .arg(block.caption, block.evalCode);
}

/// Code that is only a function's body would meet the compiler in front of the shader, where it makes no sense.
bool lacksDefinition(const TShaderBlock& block)
{
    return definesItsFunction(block) && !holdsFunctionDefinition(block.initCode);
}

TShaderBlock* findRequiredBlockInNetwork(const QString& name, const CollectPass& pass)
{
    // On the canvas the name is matched against a block's `evalCode`, in the library against the
    // entry's name.
    for (const auto& block : pass.network)
        if (block->evalCode == name)
            return block.get();
    return nullptr;
}

const TShaderBlock* findRequiredBlockInLibrary(const QString& name, const CollectPass& pass)
{
    if (pass.library)
        for (const auto& entry : *pass.library)
            if (entry->name == name)
                return entry->block.get();
    return nullptr;
}

void addRequiredDefinition(const QString& name, CollectPass& pass)
{
    TShaderBlock* onCanvas = findRequiredBlockInNetwork(name, pass);
    // A block on the canvas wins over a library entry of the same name, so the user's edited code
    // is the one used.
    const TShaderBlock* block = onCanvas ? onCanvas : findRequiredBlockInLibrary(name, pass);
    // An unknown name or a block without code is passed over without an error.
    if (!block || block->initCode.isEmpty())
        return;
    if (lacksDefinition(*block)) {
        // A block of the library is on no canvas, so there is none to show.
        if (onCanvas)
            throw GenerationError(*onCanvas, missingDefinitionText(*onCanvas));
        throw GenerationError(missingDefinitionText(*block));
    }
    addDefinition(*block, pass);
}

void collectDefinitions(const TShaderBlock& block, CollectPass& pass)
{
    if (block.blockClass == TBlockClass::Macro) {
        if (!block.globalCode.isEmpty())
            addDefinition(block, pass);
        // The names are separated by semicolons, and empty parts are dropped: "a;;b;" gives a and
        // b.
        for (const QString& name : block.requiredBlocks.split(';', Qt::SkipEmptyParts))
            addRequiredDefinition(name, pass);
    } else if ((callsAFunction(block) || block.blockClass == TBlockClass::Block) && !block.initCode.isEmpty()) {
        addDefinition(block, pass);
    }
}

/// How much more often than once the templates of the macros that an output feeds repeat its expression.
int repeatsInMacros(const TShaderOutput& output)
{
    int repeats = 0;
    for (const TShaderInput* target : output.targets) {
        const TShaderBlock& consumer = *target->owner;
        if (consumer.blockClass != TBlockClass::Macro)
            continue;
        const QString marker = portMarker(consumer.indexOf(target) + 1);
        // The marker number starts at 1 for the first input. If it occurs twice in `evalCode` and
        // once in `initCode`, the expression is written three times, which adds 2; a marker that
        // occurs once or not at all adds 0.
        const int uses = countOccurrences(consumer.evalCode, marker) + countOccurrences(consumer.initCode, marker);
        repeats += std::max(0, uses - 1);
    }
    return repeats;
}

// Counts a use when a block is reached for the first time, without an output, or again through a
// known output. Reaching it through a further output records that output but adds nothing: outputs
// a and b read once each leave the count at 1, while a read twice makes it 2.
void countUse(TShaderBlock& block, const TShaderOutput* reachedBy)
{
    auto& reached = block.reachedThrough;
    if (!reachedBy || std::ranges::find(reached, reachedBy) != reached.end()) {
        ++block.useCount;
        return;
    }
    if (reached.empty()) {
        // A macro's first output is its result, an expression that other macros may repeat in
        // their text, so these repeats count as uses too.
        const bool isMacroResult = block.blockClass == TBlockClass::Macro && reachedBy == block.outputs.front().get();
        block.useCount += 1 + (isMacroResult ? repeatsInMacros(*reachedBy) : 0);
    }
    reached.push_back(reachedBy);
}

void collectUnconnected(TShaderInput& input, CollectPass& pass)
{
    if (!input.constant.isEmpty())
        return;
    // An input with `UseDefault` is promoted only if it also has `Output`. The `Required` test
    // comes second, so a required input that can be promoted becomes a parameter and raises no
    // error.
    if (UpstreamWalk::isPromotable(input) && (input.has(TPortFlag::Output) || !input.has(TPortFlag::UseDefault)))
        pass.walk.promote(input);
    else if (input.has(TPortFlag::Required))
        throw GenerationError::mandatoryInput(input);
}

// Adds either the one output that is read or all parameters of its block, depending on the mode.
void collectUserParameters(TShaderOutput& source, CollectPass& pass)
{
    // A macro takes even a global value, such as the surface colour, as an argument.
    if (MacroCreationMode::isSet() || pass.onlyConnectedParameters)
        pass.walk.addUserParameter(source, MacroCreationMode::isSet());
    else
        pass.walk.addUserParameters(*source.owner, false);
}

void collectInput(TShaderInput& input, CollectPass& pass)
{
    if (!input.source) {
        collectUnconnected(input, pass);
        return;
    }
    if (input.source->owner->isParameterBlock())
        collectUserParameters(*input.source, pass);
    // Passing the source lets `countUse` tell the outputs apart; the null at the end has all
    // inputs of the upstream block walked.
    input.source->owner->collectForGeneration(pass, input.source, nullptr);
}

void checkMandatoryOutputs(TShaderBlock& block)
{
    // Blocks of these classes may leave outputs unconnected, even those marked `Required`.
    if (callsAFunction(block) || block.blockClass == TBlockClass::Block)
        return;
    for (const auto& output : block.outputs) {
        // The result of a macro must be connected even without the flag.
        const bool isMacroResult = block.blockClass == TBlockClass::Macro && output == block.outputs.front();
        if ((output->has(TPortFlag::Required) || isMacroResult) && output->targets.empty())
            throw GenerationError(
                block,
                QString("Mandatory Output \"%1\" not connected for Block \"%2\"").arg(output->label, block.caption));
    }
}

} // namespace

void TShaderBlock::resetGenState()
{
    // A count left from an earlier pass would make a variable look as if it had been read before,
    // and its inputs would be skipped.
    useCount = 0;
    reachedThrough.clear();
    outputExpressions.clear();
    uniformOutputs.clear();
    resolvedType.reset();
    typeReadDownstream.reset();
    for (const auto& input : inputs)
        input->codeName.clear();
    for (const auto& output : outputs)
        output->codeName.clear();
    resetUniqueNames();
}

void TBlockList::resetGenState() const
{
    for (const auto& block : m_blocks)
        block->resetGenState();
}

void TShaderBlock::collectForGeneration(CollectPass& pass, const TShaderOutput* reachedBy,
                                        const TShaderInput* onlyInput)
{
    UpstreamWalk::Step step(pass.walk, *this);
    // Counted before the early return below, so that further reads still raise the count when the
    // inputs are no longer walked.
    countUse(*this, reachedBy);
    // A variable is assigned once, however often it is read.
    const bool isReadAgain = blockClass == TBlockClass::Variable && useCount != 1;
    if (isReadAgain || !step.mayWalkInputs(walksThatMatter))
        return;

    if (lacksDefinition(*this))
        throw GenerationError(*this, missingDefinitionText(*this));
    // Runs before the inputs are walked, so a block's own definitions are listed ahead of those
    // first met upstream.
    collectDefinitions(*this, pass);
    for (const auto& input : inputs)
        if (!onlyInput || input.get() == onlyInput)
            collectInput(*input, pass);
    // With `onlyInput` set, just one branch is of interest, so unconnected outputs are no error
    // then.
    if (!onlyInput)
        checkMandatoryOutputs(*this);
}
