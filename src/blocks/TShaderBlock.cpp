/*
 * Manages the ports of a block, the mappings between user parameters, and walks along the wires. A
 * mapping has two sides that must agree: the parameter stores its companion's variable, and the
 * companion carries the `MapCompanion` flag. Adding or deleting a port ends in `applySizeRule`,
 * which discards the measured size.
 */
#include "blocks/TShaderBlock.h"

#include "common/CodeTable.h"

#include <unordered_set>

namespace {

// Returns the first match in port order, comparing either the variable or the displayed name.
template <class Port>
Port* findPort(const std::vector<std::unique_ptr<Port>>& ports, const QString& name, bool byVariable)
{
    const auto found = std::ranges::find(ports, name, byVariable ? &Port::variable : &Port::name);
    return found == ports.end() ? nullptr : found->get();
}

template <class Port>
int indexOfPort(const std::vector<std::unique_ptr<Port>>& ports, const Port* port)
{
    const auto found = std::ranges::find(ports, port, &std::unique_ptr<Port>::get);
    return found == ports.end() ? -1 : static_cast<int>(found - ports.begin());
}

void unmap(TShaderOutput& parameter)
{
    parameter.mapMode = TMapMode::NotMappable;
    parameter.mapVariable.clear();
}

} // namespace

TShaderBlock::TShaderBlock(QString caption, int x, int y, TBlockClass blockClass, QString evalCode, bool custom)
    : caption(std::move(caption)), blockClass(blockClass), custom(custom), evalCode(std::move(evalCode)), x(x), y(y)
{
}

QString TShaderBlock::getClassName() const
{
    static constexpr std::array names{"unknown", "root",     "function", "procedure", "unop",
                                      "binop",   "variable", "macro",    "block",     "rendertime"};
    // None is handled apart because it does not index the table; Root = 1 picks "root", and entry
    // 0 only fills the place before it.
    return blockClass == TBlockClass::None ? "none" : entryFor(names, blockClass);
}

TShaderInput* TShaderBlock::addInput(const QString& name, TDataType type, TPortFlags flags)
{
    inputs.push_back(std::make_unique<TShaderInput>(this, name, type, flags));
    applySizeRule();
    // The pointer stays valid while the list grows, since each port is allocated on its own; it
    // ends with the port's deletion.
    return inputs.back().get();
}

TShaderInput* TShaderBlock::addInputRequiredGlobal(const QString& name, TDataType type, bool required, bool global)
{
    return addInput(name, type, TPortFlags().setFlag(TPortFlag::Required, required).setFlag(TPortFlag::Global, global));
}

TShaderOutput* TShaderBlock::addOutput(const QString& name, TDataType type, TPortFlags flags, TMapMode mapMode,
                                       const QString& mapVariable)
{
    outputs.push_back(std::make_unique<TShaderOutput>(this, name, type, flags, mapMode, mapVariable));
    applySizeRule();
    return outputs.back().get();
}

void TShaderBlock::deleteInput(TShaderInput* input)
{
    std::erase_if(inputs, [input](const auto& owned) { return owned.get() == input; });
    applySizeRule();
}

void TShaderBlock::deleteOutput(TShaderOutput* output)
{
    // A companion may be named by several parameters, so all of them are unmapped. Any other
    // output can only be the mapped side, and gives its companion's flag back.
    if (isParameterBlock() && output->has(TPortFlag::MapCompanion)) {
        for (const auto& parameter : outputs)
            if (parameter->mapVariable == output->variable)
                unmap(*parameter);
    } else if (isParameterBlock()) {
        clearOutputMap(output);
    }
    // Has to follow the unmapping, which still reads the output that is destroyed here.
    std::erase_if(outputs, [output](const auto& owned) { return owned.get() == output; });
    applySizeRule();
}

TShaderInput* TShaderBlock::findInput(const QString& name, bool byVariable) const
{
    return findPort(inputs, name, byVariable);
}

TShaderOutput* TShaderBlock::findOutput(const QString& name, bool byVariable) const
{
    return findPort(outputs, name, byVariable);
}

int TShaderBlock::indexOf(const TShaderInput* input) const
{
    return indexOfPort(inputs, input);
}

int TShaderBlock::indexOf(const TShaderOutput* output) const
{
    return indexOfPort(outputs, output);
}

void TShaderBlock::clear()
{
    outputs.clear();
    inputs.clear();
    recordValue = 0;
    initCode.clear();
}

void TShaderBlock::setOutputMap(TShaderOutput* parameter, const QString& mapVariable)
{
    // Looked up first, since the argument may be the very field that is cleared next.
    TShaderOutput* companion = mapVariable.isEmpty() ? nullptr : findOutput(mapVariable, true);
    // Releases the former companion first. If the same one is chosen again, its flag is cleared
    // here and set again below.
    clearOutputMap(parameter);
    if (companion) {
        companion->flags |= TPortFlag::MapCompanion;
        parameter->mapMode = TMapMode::CanMap;
        // Copied from the companion, because `mapVariable` may refer to this field, which has just
        // been emptied.
        parameter->mapVariable = companion->variable;
    }
}

void TShaderBlock::clearOutputMap(TShaderOutput* parameter)
{
    // A variable that no output has any more is tolerated; the parameter is unmapped all the same.
    if (parameter->mapMode != TMapMode::NotMappable && !parameter->mapVariable.isEmpty())
        if (TShaderOutput* companion = findOutput(parameter->mapVariable, true))
            companion->flags.setFlag(TPortFlag::MapCompanion, false);
    unmap(*parameter);
}

// Changes only the references held by parameters; the `variable` of the companion itself is not
// touched.
void TShaderBlock::renameMapVariable(const QString& oldName, const QString& newName)
{
    for (const auto& output : outputs)
        if (output->mapVariable == oldName)
            output->mapVariable = newName;
}

TShaderOutput* TShaderBlock::defineParameter(const QString& name, const QString& group, const QString& variable,
                                             TDataType type, TPortFlags flags, TMapMode mapMode,
                                             const QString& mapVariable)
{
    // The variable identifies a parameter; its name and group may differ from the last call.
    TShaderOutput* parameter = findOutput(variable, true);
    if (!parameter) {
        parameter = addOutput(variable, type, flags, mapMode, mapVariable);
    } else if (parameter->type == type) {
        parameter->flags = flags;
        parameter->mapMode = mapMode;
        parameter->mapVariable = mapVariable;
    } else {
        // Leaves before anything is assigned, so the existing parameter stays as it was.
        return nullptr;
    }
    // Must run before the name changes, since a label equal to the old name counts as untouched.
    // With name and label "Kd", a new name "Diffuse" replaces both; a label "My diffuse" would
    // stay.
    if (parameter->label == parameter->name)
        parameter->label = name;
    parameter->name = name;
    parameter->group = group;
    return parameter;
}

bool TShaderBlock::feedsBlock(const TShaderBlock* other) const
{
    // Each block is queued once, so the walk ends even on a loop and does not repeat where paths
    // rejoin. The start is not entered: asked about itself, a block answers true only if a wire
    // path leads back to it.
    std::unordered_set<const TShaderBlock*> reached;
    std::vector<const TShaderBlock*> pending{this};
    while (!pending.empty()) {
        const TShaderBlock* block = pending.back();
        pending.pop_back();
        for (const auto& output : block->outputs) {
            for (const TShaderInput* target : output->targets) {
                if (target->owner == other)
                    return true;
                if (reached.insert(target->owner).second)
                    pending.push_back(target->owner);
            }
        }
    }
    return false;
}

void TShaderBlock::listConnections(ConnectionList* connections) const
{
    if (!connections)
        return;
    // Goes by outputs alone, so a wire is listed by the block it leaves and not again by the one
    // it enters.
    for (const auto& output : outputs)
        for (TShaderInput* target : output->targets)
            connections->push_back({output.get(), target});
}

void TShaderBlock::applySizeRule()
{
    width = minimumWidth;
    // The longer side decides: 3 inputs and 1 output give 3 * 20 + 29 = 89.
    height = static_cast<int>(std::max(inputs.size(), outputs.size())) * portHeight + heightWithoutPorts;
    inputLabelWidth = outputLabelWidth = 0;
    // These are provisional values; the flag has the block measured again with its texts.
    sizeDirty = true;
}
