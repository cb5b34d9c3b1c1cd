/*
 * Runs the dialogs that are opened from the canvas and applies their results to the current block
 * or input. Commands that lack the block or input they need do nothing. Editors that work on a
 * list of ports go through runBlockEditor, which drops the pointers to the current ports before
 * they go stale. Where a label may have changed, sizeDirty has the block measured again.
 */
#include "blocks/TParameterBlock.h"
#include "blocks/TRenderTimeBlock.h"
#include "codegen/MacroCreation.h"
#include "definitions/KvShaderDefinition.h"
#include "definitions/types/StandardParameters.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "designer/TypeColorsDlg.h"
#include "editors/KvMacroParameterDlg.h"
#include "editors/KvNewParameterDlg.h"
#include "editors/KvRenderTimeScriptDlg.h"
#include "editors/TMultiTextDlg.h"
#include "editors/TParameterDlg.h"
#include "kvcore/KvApp.h"

#include <QInputDialog>

namespace {

// Cancelling gives no value, whereas accepting an empty field gives an empty text. Callers rely on
// the difference.
std::optional<QString> askForText(const QString& title, const QString& label, const QString& text = {})
{
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(kvApp->getDialogParent(), title, label, QLineEdit::Normal, text, &accepted);
    return accepted ? std::optional(answer) : std::nullopt;
}

/// Has the user describe a parameter that is to feed `input`. Null when they cancel.
TShaderOutput* askForNewParameter(TParameterBlock& parameters, const TShaderInput& input, QWidget* parent)
{
    // The dialog works on a parameter that exists already, so it is added under a provisional name
    // first and filled in only on acceptance. Every path that gives up must delete it again, or
    // the block would keep a stray output.
    TShaderOutput* parameter = parameters.addOutput("New Parameter", input.type);
    KvNewParameterDlg dialog(parent, &parameters, parameter);
    KvParameterAttributesBox* fields = dialog.attributesBox();
    fields->setPropertyName(input.name);
    fields->setPropertyLabel(input.label);
    fields->setShaderVariableName(input.variable);
    fields->setShaderDefaultValue(input.defaultValue);
    if (dialog.exec() != QDialog::Accepted) {
        parameters.deleteOutput(parameter);
        return nullptr;
    }
    fields->applyToParameter(parameter, &parameters);
    parameter->flags.setFlag(TPortFlag::Percent, fields->isPropertyDisplayPercentage());
    return parameter;
}

} // namespace

void KvShaderEditorClient::doUserParametersDlg()
{
    if (currentBlock && currentBlock->isParameterBlock())
        runBlockEditor(std::make_unique<TParameterDlg>(currentBlock, editor->parentWidget()));
}

void KvShaderEditorClient::doMacroParametersDlg()
{
    if (currentBlock)
        runBlockEditor(std::make_unique<KvMacroParameterDlg>(currentBlock, true, editor->parentWidget()));
}

void KvShaderEditorClient::doRenderTimeScriptDlg()
{
    // The cast gives null for a missing block as well as for one of another type, so one test
    // covers both.
    if (auto* script = dynamic_cast<TRenderTimeBlock*>(currentBlock))
        runBlockEditor(std::make_unique<KvRenderTimeScriptDlg>(script, true, editor->parentWidget()));
}

// Takes ownership of the dialog because its destruction is part of the work. The block's ports
// must not be held across this call.
void KvShaderEditorClient::runBlockEditor(std::unique_ptr<PortListDlg> dialog)
{
    dialog->exec();
    // Read while the dialog still exists. An earlier modification stays recorded even if this
    // dialog changed nothing.
    modified = modified || dialog->modified;
    // Destroying the dialog commits its edits, which replaces the block's ports.
    currentInput = nullptr;
    currentOutput = nullptr;
    // Destroyed here rather than at the end of the call, so the edits are in the block before the
    // repaint is requested.
    dialog.reset();
    update();
}

void KvShaderEditorClient::doUserParametersDefault()
{
    // The cast also yields null when there is no current block.
    auto* parameters = dynamic_cast<TParameterBlock*>(currentBlock);
    if (!parameters || !definition())
        return;
    addStandardParameters(parameters, definition()->type, definition()->lightType);
    // Parameters that were there already may have got other labels.
    parameters->sizeDirty = true;
    markModified();
}

void KvShaderEditorClient::doAnnotateDlg()
{
    TShaderBlock* block = currentBlock;
    if (!block)
        return;
    TMultiTextDlg dialog(kvApp->getDialogParent());
    dialog.setWindowTitle(QString("Annotate Block (%1)").arg(block->caption));
    dialog.setAnnotation(block->annotation);
    // Cancelling keeps the old annotation. The block needs no new measurement, since its "?" has a
    // fixed place in the title.
    if (dialog.exec() == QDialog::Accepted) {
        block->annotation = dialog.getAnnotation();
        markModified();
    }
}

void KvShaderEditorClient::ioprops()
{
    TShaderInput* input = currentInput;
    if (!input)
        return;
    if (const auto text =
            askForText(QString("Constant Input (%1)").arg(input->name),
                       QString("Constant value (type: %1):").arg(rslTypeName(input->type)), input->constant)) {
        // An accepted empty text removes the constant, and with it the parentheses in the label.
        input->constant = *text;
        // The constant is part of the input's label.
        input->owner->sizeDirty = true;
        markModified();
    }
}

void KvShaderEditorClient::createUserParameter()
{
    TShaderInput* input = currentInput;
    TParameterBlock* parameters = findParameterBlock();
    if (!input || !parameters)
        return;
    // An existing parameter is reused only if the type fits too. For a float input "Kd", a float
    // parameter found under that name is wired at once, while a colour parameter leads to the
    // dialog for a new one.
    TShaderOutput* parameter = parameters->findOutput(input->name, true);
    if (!parameter || parameter->type != input->type) {
        parameter = askForNewParameter(*parameters, *input, this);
        // The canvas may have measured the block behind the dialog, with the parameter still unnamed.
        parameters->sizeDirty = true;
        update();
    }
    // After a cancelled dialog there is no parameter and the input keeps its present state.
    if (parameter)
        connectPorts(*parameter, *input);
}

void KvShaderEditorClient::createMacroFromInput()
{
    TShaderInput* input = currentInput;
    if (!input)
        return;
    const auto name = askForText(QString("Create Macro from input (%1)").arg(input->name), "Macro name:");
    // An empty but accepted name is still passed to createMacro. Only when that reports success is
    // the library read again, which brings the new macro into the repository.
    if (name && createMacro(*name, input, blocks, editor->library)) {
        editor->reloadLibrary();
        markModified();
    }
}

void KvShaderEditorClient::doSetupColorsDlg()
{
    TypeColorsDlg dialog(typeColors(), kvApp->getDialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The colours are shared by the whole program and stored apart from the shader, so the canvas
    // is repainted but the shader is not marked as modified.
    typeColors() = dialog.colors();
    saveTypeColors(typeColors());
    update();
}
