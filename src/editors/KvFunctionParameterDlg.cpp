#include "editors/KvFunctionParameterDlg.h"

#include "blocks/TShaderBlock.h"
#include "editors/NameRules.h"
#include "editors/PortKinds.h"

KvFunctionParameterDlg::KvFunctionParameterDlg(TShaderBlock* block, bool fixNewPorts, QWidget* parent, const char* name)
    : KvShaderFunctionDlg(block, parent, name)
{
    fixedNewPorts = fixNewPorts;
    setWindowTitle(QString("Tinctor : Function Block Editor (%1)").arg(block->caption));
    setNameMask(fname, NameMask::Variable);
    load();
}

QString KvFunctionParameterDlg::classText(const TShaderInOutBase& port) const
{
    return isOutput(port) ? "output" : "default";
}

void KvFunctionParameterDlg::writeTypeAndFlags(TShaderInOutBase& port) const
{
    KvShaderFunctionDlg::writeTypeAndFlags(port);
    // An input keeps the flag if it has it: the function both reads and writes that argument.
    if (isOutput(port))
        port.flags |= TPortFlag::Output;
}
