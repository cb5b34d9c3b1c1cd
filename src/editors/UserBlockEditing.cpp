/*
 * Opens the modal dialog for the block's kind, the macro one for all but Function, and returns
 * whether it was accepted.
 */
#include "blocks/TUserBlock.h"
#include "editors/KvFunctionParameterDlg.h"
#include "editors/KvMacroParameterDlg.h"
#include "kvcore/KvApp.h"

bool TUserBlock::editParameters()
{
    QWidget* parent = kvApp->getDialogParent();
    if (kind == TUserBlockKind::Function)
        return KvFunctionParameterDlg(block.get(), true, parent).exec() == QDialog::Accepted;
    return KvMacroParameterDlg(block.get(), true, parent).exec() == QDialog::Accepted;
}
