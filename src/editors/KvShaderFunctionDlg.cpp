/*
 * Builds the form of the function editor: a pane with the ports and the function's result, and a
 * pane with the code. The base class supplies the shared fields, which get their choices and help
 * here before setPanes() arranges them.
 */
#include "editors/KvShaderFunctionDlg.h"

#include "blocks/TShaderBlock.h"
#include "editors/ChoiceBox.h"
#include "editors/FormHelpers.h"
#include "editors/TMyFTextEdit.h"

#include <QLabel>
#include <QLineEdit>

#include <array>

KvShaderFunctionDlg::KvShaderFunctionDlg(TShaderBlock* block, QWidget* parent, const char* name)
    : RslBlockEditorDlg(block, parent, name ? name : "KvShaderFunctionDlg")
{
    fclass->setChoices(staticMetaObject, std::array{"default", "output"});
    freqblocks->setWhatsThis(tr("Required function shader blocks that are used by this function."));
    // The function body lives in initCode.
    TMyFTextEdit* code = makeCodeField("fcode", &TShaderBlock::initCode);
    code->setWhatsThis(tr("Code that is evaluated as function body."));

    setPanes(makePortPane("m_defaultLabel", {makeHeading("m_resultLabel", tr("Function Result:")), fresult}),
             makeLabelledPane("codeLyt", makeNamed<QLabel>("m_codeLabel", tr("Code:")), code));
}
