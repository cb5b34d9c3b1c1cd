// Builds a network of the catalogue's own blocks from the bytes, wired as the canvas lets a user wire one, and holds
// the generator to what it promises of such a network: either it refuses the network with a message that names one of
// its blocks, or the compiler's parser takes the text. What random wires do to the types is the compiler's to judge.

#include "FuzzHost.h"
#include "blocks/catalogue/BuiltinCatalogue.h"
#include "codegen/GenerationError.h"
#include "designer/KvShaderEditorClient.h"
#include "rsl/Preprocessor.h"
#include "rsl/Program.h"
#include "rsl/syntax/Parser.h"
#include "support/Files.h"
#include "support/Network.h"

#include <cstdio>

namespace {

/// The bytes as a row of choices. Past their end, every choice is the first.
class Choices {
public:
    Choices(const std::uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    /// A number below `count`, which is not 0.
    size_t next(size_t count) { return m_position < m_size ? m_data[m_position++] % count : 0; }
    bool isAtEnd() const { return m_position >= m_size; }

private:
    const std::uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};

/// How the networks fared, told when the process ends.
struct Tally {
    ~Tally()
    {
        std::fprintf(stderr,
                     "%d networks: %d refused with a message that names a block, %d parsed (%d of them also "
                     "compiled)\n",
                     networks, refused, parsed, compiled);
    }

    int networks = 0;
    int refused = 0;
    int parsed = 0;
    int compiled = 0;
};

Tally tally;

const std::vector<BuiltinId>& catalogue()
{
    static const std::vector<BuiltinId> ids = [] {
        std::vector<BuiltinId> all;
        for (const BuiltinGroup group : {BuiltinGroup::Functions, BuiltinGroup::Noises, BuiltinGroup::Operations,
                                         BuiltinGroup::Variables, BuiltinGroup::Macros})
            std::ranges::copy(builtinBlocksOf(group), std::back_inserter(all));
        return all;
    }();
    return ids;
}

constexpr std::array variableTypes{TDataType::Float,  TDataType::Color,  TDataType::Point,
                                   TDataType::Vector, TDataType::Normal, TDataType::String};

/// A constant that the user could type for an input of the type; null where there is none.
const char* constantOf(TDataType type)
{
    switch (type) {
    case TDataType::Float:
    case TDataType::Variant:
        return "0.5";
    case TDataType::Color:
        return "color( 0.5, 0.5, 0.5 )";
    case TDataType::Normal:
        return "normal( 0, 0, 1 )";
    case TDataType::Point:
        return "point( 0, 0, 0 )";
    case TDataType::Vector:
        return "vector( 0, 0, 1 )";
    case TDataType::String:
    case TDataType::Texture:
    case TDataType::Environment:
        return "\"\"";
    default:
        return nullptr;
    }
}

/// Leaves the input as it is, gives it a constant, or wires it to one of the outputs that the canvas lets it take.
void wire(TShaderInput& input, const std::vector<TShaderOutput*>& outputs, Choices& choices)
{
    const size_t choice = choices.next(3);
    if (choice == 1 && constantOf(input.type)) {
        input.constant = constantOf(input.type);
    } else if (choice == 2) {
        std::vector<TShaderOutput*> fitting;
        std::ranges::copy_if(outputs, std::back_inserter(fitting),
                             [&](TShaderOutput* output) { return KvShaderEditorClient::canConnect(*output, input); });
        if (!fitting.empty())
            fitting[choices.next(fitting.size())]->connect(&input);
    }
}

/// The network, each block wired only to those before it.
void build(Network& network, Choices& choices)
{
    std::vector<TShaderOutput*> outputs;
    for (size_t count = choices.next(4); count > 0; --count)
        outputs.push_back(network.addParameter(QString("p%1").arg(outputs.size()),
                                               variableTypes[choices.next(variableTypes.size())]));

    for (size_t count = choices.next(24) + 1; count > 0 && !choices.isAtEnd(); --count) {
        TShaderBlock* block;
        if (const size_t pick = choices.next(catalogue().size() + 1); pick < catalogue().size()) {
            block = network.blocks.append(createBuiltinBlock(catalogue()[pick], 0, 0));
        } else {
            // A variable of the user's, as the canvas makes one.
            const QString name = QString("v%1").arg(network.blocks.size());
            const TDataType type = variableTypes[choices.next(variableTypes.size())];
            block = network.blocks.emplace<TShaderBlock>(name, 0, 0, TBlockClass::Variable, name, true);
            block->addInput("In", type);
            block->addOutput("Out", type);
        }
        for (const auto& input : block->inputs)
            wire(*input, outputs, choices);
        for (const auto& output : block->outputs)
            outputs.push_back(output.get());
    }
    for (const auto& input : network.root->inputs)
        wire(*input, outputs, choices);
}

/// The text, run through the preprocessor and the parser. Empty when they take it.
QString syntaxFault(const QString& source)
{
    const QString path = homeFile("catalogue.sl");
    putFile(path, source.toUtf8());
    rsl::Diagnostics diagnostics;
    const std::optional<std::string> text = rsl::preprocess(path, {}, diagnostics);
    if (!text)
        return QString::fromStdString(rsl::format(diagnostics));
    try {
        rsl::SourceFiles files{path.toStdString()};
        (void)rsl::parse(*text, files);
    } catch (const rsl::CompileError& error) {
        return QString("line %1: %2").arg(error.location.line).arg(QString::fromStdString(error.text));
    }
    tally.compiled += rsl::Program::compile(*text, path.toStdString(), diagnostics) ? 1 : 0;
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    startHost();
    constexpr std::array rootTypes{TRootType::Surface, TRootType::Light, TRootType::Displacement, TRootType::Volume,
                                   TRootType::Imager};
    Choices choices(data, size);
    Network network(rootTypes[choices.next(rootTypes.size())]);
    build(network, choices);
    ++tally.networks;

    QString source;
    try {
        source = network.source();
    } catch (const GenerationError& error) {
        const bool namesABlock = error.block && network.blocks.indexOf(error.block) >= 0 &&
                                 error.block->errorText == error.text && error.text.contains(error.block->caption);
        requireNoFault(namesABlock ? QString() : "Refused without naming a block: " + error.text);
        ++tally.refused;
        return 0;
    }
    if (const QString fault = syntaxFault(source); !fault.isEmpty())
        requireNoFault("The parser refuses the text, " + fault + ":\n" + source);
    ++tally.parsed;
    return 0;
}
