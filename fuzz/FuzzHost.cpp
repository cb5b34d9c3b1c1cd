#include "FuzzHost.h"

#include "blocks/TRenderTimeBlock.h"
#include "codegen/GenerationError.h"
#include "definitions/Roots.h"
#include "kvcore/KvApp.h"
#include "support/NetworkChecks.h"
#include "support/TemporaryHome.h"

#include <QDialog>

namespace {

int dialogsRun = 0;

QString sourceOrError(TRootBlock& root, const TBlockList& network)
{
    try {
        network.resetGenState();
        return root.genShaderSource(network, nullptr);
    } catch (const GenerationError& error) {
        require(!error.text.isEmpty() && (!error.block || network.indexOf(error.block) >= 0));
        return error.text;
    }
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
        requireNoFault(firstDifference({sourceOrError(*root, network)}, {sourceOrError(*root, network)}));
    for (const auto& block : network)
        if (const auto* script = dynamic_cast<const TRenderTimeBlock*>(block.get()))
            require(!script->genScript().isEmpty());
}
