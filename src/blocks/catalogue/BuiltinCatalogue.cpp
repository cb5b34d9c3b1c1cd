/*
 * Builds the built-in blocks from entries that five table functions supply. The first call that
 * needs an entry gathers the tables into one map sorted by id, which then stays unchanged for the
 * rest of the run. The group lists, the names and the new blocks are all read from that map. A new
 * block takes its texts from the entry first and then its ports, the result before the extra
 * outputs, so the order of its outputs follows the table.
 */
#include "blocks/catalogue/BuiltinCatalogue.h"

#include "blocks/catalogue/BuiltinBlockEntry.h"

#include <map>

namespace {

constexpr BuiltinId LastId = BuiltinId::MacroFormat;

const std::map<BuiltinId, BuiltinBlockEntry>& entries()
{
    static const auto byId = [] {
        using namespace catalogue;
        std::map<BuiltinId, BuiltinBlockEntry> all;
        // The vector that a table function returns lives until the inner loop ends, so its entries
        // can be moved out. An id that occurs twice keeps its first entry, because emplace does
        // not overwrite.
        for (const auto table : {functionEntries, noiseEntries, operationEntries, variableEntries, macroEntries}) {
            for (BuiltinBlockEntry& entry : table())
                all.emplace(entry.id, std::move(entry));
        }
        return all;
    }();
    return byId;
}

std::pair<BuiltinId, BuiltinId> firstAndLastOf(BuiltinGroup group)
{
    switch (group) {
    case BuiltinGroup::Functions:
        return {BuiltinId::Abs, BuiltinId::ZComp};
    case BuiltinGroup::Noises:
        return {BuiltinId::CellNoiseFloat, BuiltinId::WNoise};
    case BuiltinGroup::Operations:
        return {BuiltinId::Add, BuiltinId::Invert};
    case BuiltinGroup::Variables:
        return {BuiltinId::VarAlpha, BuiltinId::VarV};
    case BuiltinGroup::Macros:
        break;
    }
    return {BuiltinId::MacroAmbient, BuiltinId::MacroFormat};
}

void addResult(TShaderBlock& block, const BuiltinBlockEntry& entry)
{
    if (entry.blockClass == TBlockClass::Procedure || entry.blockClass == TBlockClass::Block)
        return;
    const TPortFlags flags = entry.blockClass == TBlockClass::Variable ? TPortFlag::Global : TPortFlags();
    block.addOutput(entry.resultName, entry.resultType, flags);
}

void addInput(TShaderBlock& block, const ArgSpec& spec)
{
    TShaderInput* input = block.addInput(spec.name, spec.type, spec.flags);
    if (*spec.defaultText)
        input->defaultValue = spec.defaultText;
}

void addExtraOutput(TShaderBlock& block, const ArgSpec& spec)
{
    TShaderOutput* output = block.addOutput(spec.name, spec.type, spec.flags);
    // Ndiff of the macro Displace, for example, is made without UseDefault, so its text §1§
    // becomes the variable.
    if (*spec.defaultText)
        (spec.flags.testFlag(TPortFlag::UseDefault) ? output->defaultValue : output->variable) = spec.defaultText;
}

} // namespace

std::vector<BuiltinId> builtinBlocksOf(BuiltinGroup group)
{
    const auto [first, last] = firstAndLastOf(group);
    std::vector<BuiltinId> ids;
    for (const auto& [id, entry] : entries()) {
        if (id >= first && id <= last)
            ids.push_back(id);
    }
    return ids;
}

const QStringList& builtinBlockNames()
{
    static const QStringList names = [] {
        // LastId sets the size, and the loop below writes by id without a check. An entry added
        // behind the present last one therefore has to move LastId too.
        QVector<QString> byId(int(LastId) + 1);
        byId[0] = "";
        byId[int(BuiltinId::GatherStatement)] = "gather";
        byId[int(BuiltinId::IlluminanceStatement)] = "illuminance";
        byId[int(BuiltinId::IlluminateStatement)] = "illuminate";
        byId[int(BuiltinId::SolarStatement)] = "solar";
        for (const auto& [id, entry] : entries())
            byId[int(id)] = entry.name;
        return byId.toList();
    }();
    return names;
}

QString builtinBlockName(BuiltinId id)
{
    // value() gives a null string for an index outside the list, where operator[] would not be
    // allowed.
    return builtinBlockNames().value(int(id));
}

std::unique_ptr<TShaderBlock> createBuiltinBlock(BuiltinId id, int x, int y)
{
    const auto found = entries().find(id);
    if (found == entries().end())
        return nullptr;

    const BuiltinBlockEntry& entry = found->second;
    auto block = std::make_unique<TShaderBlock>(entry.name, x, y, entry.blockClass, entry.evalCode, false);
    block->initCode = entry.initCode;
    block->globalCode = entry.globalCode;
    block->description = entry.description;
    addResult(*block, entry);
    for (const ArgSpec& spec : entry.inputs)
        addInput(*block, spec);
    for (const ArgSpec& spec : entry.extraOutputs)
        addExtraOutput(*block, spec);
    return block;
}
