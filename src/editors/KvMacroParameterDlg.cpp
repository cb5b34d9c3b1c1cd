/*
 * Adds to the shared macro editor a name field for the macro's result and a type modifier for each
 * port. The result's name is shown, compared and written together with the block's texts, not with
 * the selected port.
 */
#include "editors/KvMacroParameterDlg.h"

#include "blocks/TShaderBlock.h"
#include "common/MessageBoxes.h"
#include "editors/ChoiceBox.h"
#include "editors/FormHelpers.h"
#include "editors/NameRules.h"
#include "editors/PortKinds.h"
#include "editors/TypeModifier.h"

#include <QLineEdit>

KvMacroParameterDlg::KvMacroParameterDlg(TShaderBlock* block, bool fullEditing, QWidget* parent, const char* name)
    : KvShaderMacroDlg(block, parent, name)
{
    fixedNewPorts = fullEditing;
    listOutputs = fullEditing;
    setWindowTitle(QString("Tinctor : Macro Block Editor (%1)").arg(block->caption));
    setNameMask(fname, NameMask::MacroVariable);
    load();
}

QString KvMacroParameterDlg::classText(const TShaderInOutBase& port) const
{
    return typeModifierOf(isOutput(port) ? port.flags | TPortFlag::Output : port.flags);
}

void KvMacroParameterDlg::writeTypeAndFlags(TShaderInOutBase& port) const
{
    KvShaderMacroDlg::writeTypeAndFlags(port);
    // The old modifier bits are cleared first; otherwise a previous modifier would stay set beside
    // the chosen one.
    port.flags = (port.flags & ~TypeModifierFlags) | flagsOfTypeModifier(fclass->value());
}

bool KvMacroParameterDlg::isBlockEdited() const
{
    return KvShaderMacroDlg::isBlockEdited() || fresultname->text() != resultPort().name;
}

void KvMacroParameterDlg::writeBlock()
{
    KvShaderMacroDlg::writeBlock();
    TShaderInOutBase& output = resultPort();
    // A label follows the name only while the two are equal, so this is tested before the name
    // changes: with name and label "Out", renaming to "Sum" changes both, but a label "Result"
    // stays.
    if (output.label == output.name)
        output.label = fresultname->text();
    output.name = fresultname->text();
}

void KvMacroParameterDlg::showBlock()
{
    KvShaderMacroDlg::showBlock();
    showText(fresultname, resultPort().name);
}

bool KvMacroParameterDlg::confirmChange(const QString& title, const QString& text) const
{
    return askQuestion(title, text, {"&Yes", "&No"}) == 0;
}
