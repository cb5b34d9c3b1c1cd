#include "FuzzHost.h"

#include "blocks/TRenderTimeBlock.h"
#include "codegen/GenerationError.h"
#include "definitions/Roots.h"
#include "kvcore/KvApp.h"
#include "rsl/Preprocessor.h"
#include "rsl/syntax/Parser.h"
#include "support/Files.h"
#include "support/NetworkChecks.h"
#include "support/TemporaryHome.h"

#include <QDialog>

#include <functional>

namespace {

int dialogsRun = 0;

/// What one generation run gave: the source, or the message of the refusal and the block that it blames.
struct Generated {
    QString text;
    bool refused = false;
    const TShaderBlock* blamed = nullptr;
};

Generated generate(TRootBlock& root, const TBlockList& network)
{
    try {
        network.resetGenState();
        return {root.genShaderSource(network, nullptr)};
    } catch (const GenerationError& error) {
        require(!error.text.isEmpty() && (!error.block || network.indexOf(error.block) >= 0));
        return {error.text, true, error.block};
    }
}

/// Generates twice, since a second run must say the same, and returns the first run's result.
Generated generateTwice(TRootBlock& root, const TBlockList& network)
{
    Generated first = generate(root, network);
    const Generated second = generate(root, network);
    requireNoFault(firstDifference({first.text}, {second.text}));
    return first;
}

/// The source with numbered lines, for a message that names one of them.
QString numberedLines(const QString& source)
{
    QString numbered;
    int number = 0;
    for (const QString& line : source.split('\n'))
        numbered += QString("%1: %2\n").arg(QString::number(++number).rightJustified(4), line);
    return numbered;
}

/// The blocks that the root reads, upstream first, a line each: what each input is given, by a constant or a wire
/// from another line's block.
QString upstreamOf(const TRootBlock& root)
{
    std::vector<const TShaderBlock*> order;
    const std::function<void(const TShaderBlock&)> visit = [&](const TShaderBlock& block) {
        if (std::ranges::find(order, &block) != order.end())
            return;
        for (const auto& input : block.inputs)
            if (input->source)
                visit(*input->source->owner);
        order.push_back(&block);
    };
    visit(root);

    QStringList lines;
    for (const TShaderBlock* block : order) {
        QStringList inputs;
        for (const auto& input : block->inputs)
            if (input->source)
                inputs << QString("%1 <- %2.%3")
                              .arg(input->name,
                                   QString::number(std::ranges::find(order, input->source->owner) - order.begin()),
                                   input->source->name);
            else if (!input->constant.isEmpty())
                inputs << QString("%1 = %2").arg(input->name, input->constant);
        lines << QString("%1: %2 (%3)").arg(QString::number(lines.size()), block->caption, inputs.join(", "));
    }
    return lines.join('\n');
}

} // namespace

/// Takes the place of Qt's own: showing the message box of each faulty input would be nearly all of a run's time.
int QDialog::exec()
{
    ++dialogsRun;
    accept();
    return result();
}

void startHost()
{
    static const TemporaryHome home(TemporaryHome::memoryFolder());
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    // Never deleted: the process ends in `exit`, by when Qt's own statics are gone.
    if (!kvApp)
        kvApp = new KvApp(argc, argv);
}

int dialogCount()
{
    return dialogsRun;
}

QByteArray bytesOf(const std::uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), static_cast<int>(size)};
}

void requireNoFault(const QString& fault)
{
    if (!fault.isEmpty())
        qFatal("%s", qPrintable(fault));
}

bool isForWidgetsToo(size_t size)
{
    return size % 16 == 0;
}

void generateAll(const TBlockList& network)
{
    for (TRootBlock* root : rootBlocksOf(network))
        generateTwice(*root, network);
    for (const auto& block : network)
        if (const auto* script = dynamic_cast<const TRenderTimeBlock*>(block.get()))
            require(!script->genScript().isEmpty());
}

void generateWellFormed(const TBlockList& network)
{
    const auto fault = [&](const TRootBlock* root, const QString& what, const QString& text) {
        requireNoFault(QString("%1\n%2\nin a network of %3 blocks, of which the root reads:\n%4\n")
                           .arg(what, text, QString::number(network.size()), upstreamOf(*root)));
    };
    for (TRootBlock* root : rootBlocksOf(network)) {
        const Generated generated = generateTwice(*root, network);
        if (generated.refused) {
            if (!generated.blamed)
                fault(root, "A refusal names no block:", generated.text);
            require(generated.blamed->errorText == generated.text);
            continue;
        }
        // As the compiler reads it: the catalogue's macros hold directives.
        const QString path = homeFile("Generated.sl");
        putFile(path, generated.text.toUtf8());
        rsl::Diagnostics diagnostics;
        const std::optional<std::string> source = rsl::preprocess(path, {}, diagnostics);
        if (!source)
            fault(root, "The generated source does not preprocess: " + QString::fromStdString(format(diagnostics)),
                  numberedLines(generated.text));
        rsl::SourceFiles files{path.toStdString()};
        try {
            rsl::parse(*source, files);
        } catch (const rsl::CompileError& error) {
            fault(root,
                  QString("The generated source does not parse, line %1: %2")
                      .arg(QString::number(error.location.line), QString::fromStdString(error.text)),
                  numberedLines(generated.text));
        }
    }
}
