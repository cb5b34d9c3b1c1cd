/*
 * Builds the form of the macro editor: a pane with the ports and the result's name and type, and a
 * tabbed pane with three pieces of code. Each code field is tied to its own member of the block,
 * so the tabs edit globalCode, initCode and evalCode independently.
 */
#include "editors/KvShaderMacroDlg.h"

#include "blocks/TShaderBlock.h"
#include "editors/ChoiceBox.h"
#include "editors/FormHelpers.h"
#include "editors/TMyFTextEdit.h"
#include "editors/TypeModifier.h"
#include "kvcore/widgets/KvExtendedTabWidget.h"

#include <QLabel>
#include <QLineEdit>

KvShaderMacroDlg::KvShaderMacroDlg(TShaderBlock* block, QWidget* parent, const char* name)
    : RslBlockEditorDlg(block, parent, name ? name : "KvShaderMacroDlg"),
      fresultname(makeNamed<QLineEdit>("fresultname"))
{
    fclass->setChoices(staticMetaObject, TypeModifiers);
    freqblocks->setWhatsThis(tr("Required function shader blocks that are used by this macro."));
    m_portName->setWhatsThis(tr("Parameter name of the input."));

    // Unlike a function, a macro lets the user name its result, hence the extra field above the
    // type.
    QWidget* portPane =
        makePortPane("defaultValueLabel", {makeHeading("m_resultNameLabel", tr("Macro Result Name:")), fresultname,
                                           makeHeading("m_resultTypeLabel", tr("Macro Result Type:")), fresult});
    setPanes(portPane, makeCodeTabs());
}

QWidget* KvShaderMacroDlg::makeCodeTabs()
{
    auto* tabs = makeNamed<KvExtendedTabWidget>("m_codeTW", nullptr, true);
    // Wraps a field in a named page and puts the help on the field itself. The tabs appear in the
    // order of the calls below.
    const auto addPage = [tabs](const char* pageName, const QString& title, QWidget* field, const QString& help) {
        auto* page = makeNamed<QWidget>(pageName);
        field->setWhatsThis(help);
        fillWith(page, field);
        tabs->addTab(page, title);
    };

    // Global code stands outside the shader, where the ports mean nothing: its menu offers none.
    auto* globalCode = makeNamed<PlainTextEdit>("fglobalcode");
    // The plain field needs this explicit binding; makeCodeField() is handed the member directly
    // for the other two.
    bindCode(globalCode, &TShaderBlock::globalCode);
    addPage("globalCodeW", tr("Global Code"), globalCode,
            tr("Global code that is inserted at the global RSL function level."));
    addPage("initializationW", tr("Initialization Code"), makeCodeField("finitcode", &TShaderBlock::initCode),
            tr("Code that is evaluated once for macro initialization."));
    addPage("evaluationW", tr("Evaluation Code"), makeCodeField("fevalcode", &TShaderBlock::evalCode),
            tr("Code that evaluates the macro expression. Must be a valid RSL expression."));
    return tabs;
}
