// Takes any bytes for a network file, and does with what loads all that the catalog and the designer would. Bytes that
// are no network file are the choices of a user who wires the catalogue's blocks on a new canvas, typing nothing but
// RSL: the generator must write what the compiler parses, or refuse by naming a block.

#include "FuzzHost.h"
#include "blocks/catalogue/BuiltinCatalogue.h"
#include "codegen/GenerationError.h"
#include "definitions/NetworkFile.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "scripts/PropertyScript.h"
#include "support/Files.h"
#include "support/Network.h"
#include "support/NetworkChecks.h"
#include "support/TestCatalog.h"

#include <map>
#include <span>

namespace {

void checkSaving(KvShaderDefinition& shader, const QStringList& content)
{
    const QByteArray thumbnail = shader.getThumbnailData();
    require(shader.saveNetwork());
    const QByteArray saved = fileContent(shader.filePath);

    require(shader.loadNetwork() && shader.getThumbnailData() == thumbnail);
    requireNoFault(firstDifference(content, contentOf(shader.getBlocks())));
    require(shader.saveNetwork() && fileContent(shader.filePath) == saved);
}

/// Copying gives a special block the caption and class of its kind, puts map companions behind their parameters and
/// drops those that map nothing.
bool isTidiedByCopying(const TShaderBlock& block, const TShaderBlock& copy)
{
    if (typeid(block) != typeid(TShaderBlock) && (block.caption != copy.caption || block.blockClass != copy.blockClass))
        return true;
    const bool maps = std::ranges::any_of(block.outputs, [](const auto& output) {
        return output->has(TPortFlag::MapCompanion) || output->mapMode != TMapMode::NotMappable;
    });
    return maps && (!block.isParameterBlock() || block.outputs.size() != copy.outputs.size());
}

void checkCopying(const TBlockList& network, const QStringList& content)
{
    TBlockList copy;
    copy.copyFrom(network);
    require(copy.size() == network.size());
    requireNoFault(wiringFault(copy));
    if (std::ranges::equal(network, copy, [](const auto& a, const auto& b) { return !isTidiedByCopying(*a, *b); }))
        requireNoFault(firstDifference(content, contentOf(copy)));
    generateAll(copy);
}

void generateProperties(const KvShaderDefinition& shader)
{
    try {
        buildPropertyScript(shader.getBlocks(), shader.getRootType());
    } catch (const GenerationError& error) {
        require(!error.text.isEmpty());
    }
}

void show(KvShaderDefinition& shader)
{
    KvShaderEditor editor(nullptr, nullptr, nullptr, &shader);
    editor.resize(400, 300);
    require(!editor.grab().isNull());
}

/// A user's choices, read from the bytes. Once they run out, every choice is the first, which ends the network.
class Choices {
public:
    Choices(const std::uint8_t* data, size_t size) : m_rest(data, size) {}

    int below(int limit)
    {
        int value = 0;
        for (int range = 1; range < limit && !m_rest.empty(); range *= 256) {
            value = value * 256 + m_rest.front();
            m_rest = m_rest.subspan(1);
        }
        return limit > 0 ? value % limit : 0;
    }

    bool oneIn(int cases) { return below(cases) == 1; }

    template <class Range>
    const auto& among(const Range& range)
    {
        return *std::next(std::begin(range), below(static_cast<int>(std::size(range))));
    }

private:
    std::span<const std::uint8_t> m_rest;
};

/// What a user may type into an input of each type: RSL, of that type or a number, which RSL widens.
const QStringList& constantsFor(TDataType type)
{
    static const std::map<TDataType, QStringList> constants{
        {TDataType::Float, {"4", "0.5", "-1", ".25", "1e3", "2.", "s", "u * 2", "(t)"}},
        {TDataType::Color, {"1", "4", "color(1, 0, 0)", "Cs", "color \"rgb\" (0.5, 0.5, 1)"}},
        {TDataType::Point, {"0", "4", "P", "point(0, 0, 1)", "point \"world\" (1, 2, 3)"}},
        {TDataType::Vector, {"1", "4", "I", "vector(0, 1, 0)", "-0.5"}},
        {TDataType::Normal, {"1", "4", "N", "normal(0, 0, 1)", "Ng"}},
        {TDataType::String, {"\"\"", "\"rgb\"", "\"shader\"", "\"maps/a.tx\""}},
        {TDataType::Matrix, {"1", "0", "matrix \"world\" 1"}},
        {TDataType::Texture, {"\"maps/a.tx\"", "\"\""}},
        {TDataType::Environment, {"\"maps/sky.env\"", "\"\""}},
        {TDataType::Variant, {"4", "0.5", "s", "color(1, 0, 0)", "P"}},
    };
    static const QStringList none{"4"};
    const auto found = constants.find(type);
    return found == constants.end() ? none : found->second;
}

/// A user macro that the user wrote, of RSL that takes any argument.
struct MacroTemplate {
    const char* expression;
    int inputs;
};

constexpr MacroTemplate macroTemplates[] = {
    {"((((%1%))))", 1},
    {"(%1% * %2%)", 2},
    {"mix(%1%, %2%, 0.5)", 2},
};

/// Builds a network as a user would, from the catalogue's blocks and a few macros of the user's own.
class NetworkBuilder {
public:
    explicit NetworkBuilder(Choices& choices) : network(choices.among(rootTypes)), choose(choices)
    {
        for (int i = choose.below(4); i > 0; --i)
            network.addParameter(QString("p%1").arg(i), choose.among(parameterTypes), TPortFlag::FixedVariable);
        for (const auto& input : network.root->inputs)
            fill(*input, 0);
    }

    Network network;

private:
    static constexpr int deepest = 6;
    static constexpr int longestRow = 1200;
    /// More would make a run too slow for the fuzzer, and shows nothing that a row does not.
    static constexpr int mostBlocks = 4000;
    static constexpr TRootType rootTypes[] = {TRootType::Surface, TRootType::Imager, TRootType::Light,
                                              TRootType::Displacement, TRootType::Volume};
    static constexpr TDataType parameterTypes[] = {TDataType::Float,  TDataType::Color,  TDataType::Point,
                                                   TDataType::Vector, TDataType::Normal, TDataType::String,
                                                   TDataType::Matrix};

    /// The kinds of block: the catalogue's entries, then the macros.
    static int kindCount() { return static_cast<int>(catalogueKinds().size() + std::size(macroTemplates)); }

    static const std::vector<BuiltinId>& catalogueKinds()
    {
        static const std::vector<BuiltinId> kinds = [] {
            std::vector<BuiltinId> all;
            for (BuiltinGroup group : {BuiltinGroup::Functions, BuiltinGroup::Noises, BuiltinGroup::Operations,
                                       BuiltinGroup::Variables, BuiltinGroup::Macros})
                std::ranges::copy(builtinBlocksOf(group), std::back_inserter(all));
            return all;
        }();
        return kinds;
    }

    /// A new block of a kind, on no canvas; null for an entry that builds none.
    static std::unique_ptr<TShaderBlock> makeBlock(int kind)
    {
        const std::vector<BuiltinId>& catalogue = catalogueKinds();
        if (kind < std::ssize(catalogue))
            return createBuiltinBlock(catalogue[kind], 0, 0);
        const MacroTemplate& macro = macroTemplates[kind - catalogue.size()];
        std::unique_ptr<TShaderBlock> block = TMacro(TDataType::Float, "macro", "", macro.expression).instantiate({});
        for (int i = 0; i < macro.inputs; ++i)
            block->addInput(QString("in%1").arg(i), TDataType::Float, TPortFlag::Required);
        return block;
    }

    /// A block of each kind, to see which of them can feed an input.
    static const std::vector<std::unique_ptr<TShaderBlock>>& samples()
    {
        static const auto blocks = [] {
            std::vector<std::unique_ptr<TShaderBlock>> made;
            made.reserve(kindCount());
            for (int kind = 0; kind < kindCount(); ++kind)
                made.push_back(makeBlock(kind));
            return made;
        }();
        return blocks;
    }

    /// Whether a block of the kind can feed another of its kind, so that the kind makes a row.
    static bool makesRows(int kind)
    {
        static const std::vector<bool> rows = [] {
            std::vector<bool> made;
            for (int kind = 0; kind < kindCount(); ++kind) {
                const std::unique_ptr<TShaderBlock> one = makeBlock(kind);
                const std::unique_ptr<TShaderBlock> other = makeBlock(kind);
                made.push_back(one && std::ranges::any_of(other->inputs, [&](const auto& input) {
                                   return isForTheUser(*input) && canFeed(*one, *input);
                               }));
            }
            return made;
        }();
        return rows[kind];
    }

    static bool isForTheUser(const TShaderInput& input) { return !input.has(TPortFlag::Locked); }

    static bool canFeed(const TShaderBlock& block, const TShaderInput& input)
    {
        return std::ranges::any_of(
            block.outputs, [&](const auto& output) { return KvShaderEditorClient::canConnect(*output, input); });
    }

    TShaderOutput* fittingOutput(const TShaderBlock& block, const TShaderInput& input)
    {
        std::vector<TShaderOutput*> fitting;
        for (const auto& output : block.outputs)
            if (KvShaderEditorClient::canConnect(*output, input))
                fitting.push_back(output.get());
        return fitting.empty() ? nullptr : choose.among(fitting);
    }

    void typeConstant(TShaderInput& input) { input.constant = choose.among(constantsFor(input.type)); }

    /// Gives an input a constant, a wire from a block already on the canvas, or a wire from a new block or row of
    /// blocks of one kind, whose inputs are given theirs in turn; now and then it leaves an input unset.
    void fill(TShaderInput& input, int depth)
    {
        if (!isForTheUser(input))
            return;
        switch (choose.below(depth < deepest ? 8 : 2)) {
        case 0:
            return typeConstant(input);
        case 1:
        case 2: {
            std::vector<TShaderOutput*> fitting;
            for (const auto& block : network.blocks)
                for (const auto& output : block->outputs)
                    if (KvShaderEditorClient::canConnect(*output, input))
                        fitting.push_back(output.get());
            if (fitting.empty())
                return typeConstant(input);
            return choose.among(fitting)->connect(&input);
        }
        case 3:
        case 4:
        case 5:
            return addRow(input, 1, depth);
        case 6:
            return addRow(input, choose.oneIn(4) ? 1 + choose.below(longestRow) : 2 + choose.below(8), depth);
        default:
            // An input left unset is refused for what it is when it is required, so that is seldom tried.
            if (input.has(TPortFlag::Required) && !choose.oneIn(8))
                typeConstant(input);
            return;
        }
    }

    /// A row of blocks of one kind that can feed the input, each fed by the one before it on its first input that
    /// fits. The row's last block feeds the input, and the inputs of the first are filled in turn.
    void addRow(TShaderInput& input, int length, int depth)
    {
        std::vector<int> fitting;
        for (int kind = 0; kind < kindCount(); ++kind)
            if (samples()[kind] && canFeed(*samples()[kind], input))
                fitting.push_back(kind);
        if (fitting.empty() || network.blocks.size() >= mostBlocks)
            return typeConstant(input);

        const int kind = choose.among(fitting);
        TShaderBlock* const first = network.blocks.append(makeBlock(kind));
        TShaderBlock* last = first;
        for (int i = 1; i < length && makesRows(kind) && network.blocks.size() < mostBlocks; ++i) {
            TShaderBlock* next = network.blocks.append(makeBlock(kind));
            bool fed = false;
            for (const auto& own : next->inputs) {
                TShaderOutput* previous = fed || !isForTheUser(*own) ? nullptr : fittingOutput(*last, *own);
                if (previous) {
                    previous->connect(own.get());
                    fed = true;
                } else if (isForTheUser(*own) && own->has(TPortFlag::Required)) {
                    typeConstant(*own);
                }
            }
            last = next;
        }
        // Wired before the first block's inputs are filled, which may then take no wire that would close a cycle.
        fittingOutput(*last, input)->connect(&input);
        for (const auto& own : first->inputs)
            fill(*own, depth + 1);
    }

    Choices& choose;
};

void generateWired(const std::uint8_t* data, size_t size)
{
    Choices choices(data, size);
    const NetworkBuilder builder(choices);
    requireNoFault(wiringFault(builder.network.blocks));
    generateWellFormed(builder.network.blocks);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    startHost();
    static auto* const catalog = new TestCatalog;

    const QString path = homeFile("Fuzzed.kvs");
    putFile(path, bytesOf(data, size));
    const std::optional<StoredNetwork> stored = readNetworkFile(path);
    if (!stored) {
        generateWired(data, size);
        return 0;
    }

    KvShaderDefinition& category = catalog->root(stored->header.type);
    KvShaderDefinition& shader = TestCatalog::addEmptyShader(category, "Fuzzed");
    int version = 0;
    require(shader.loadNetwork(version, path));
    requireNoFault(wiringFault(shader.getBlocks()));

    const QStringList content = contentOf(shader.getBlocks());
    checkCopying(shader.getBlocks(), content);
    generateProperties(shader);
    checkSaving(shader, content);
    if (isForWidgetsToo(size)) {
        require(shader.writeXmlDescription());
        show(shader);
    }
    category.removeChild(&shader);
    return 0;
}
