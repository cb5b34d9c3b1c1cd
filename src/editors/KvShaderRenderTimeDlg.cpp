/*
 * Lays out the render-time editor: the list of ports, the attributes of the chosen port and the
 * script, which is kept in initCode. Type, class and label apply to both kinds of port, while
 * name, token and default sit in a group of their own. That group is a member so that a derived
 * dialog can switch all three off at once for a token.
 */
#include "editors/KvShaderRenderTimeDlg.h"

#include "blocks/TShaderBlock.h"
#include "editors/ChoiceBox.h"
#include "editors/FormHelpers.h"
#include "editors/TMyFTextEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <array>

KvShaderRenderTimeDlg::KvShaderRenderTimeDlg(TShaderBlock* block, QWidget* parent, const char* name)
    : BlockEditorDlg(block, "fattribute", parent, name ? name : "KvShaderRenderTimeDlg"),
      shaderAttribs_2(makeNamed<QGroupBox>("shaderAttribs_2", tr("Shader Attributes :")))
{
    // After the ID, the headers follow the order of the texts from
    // KvRenderTimeScriptDlg::rowTexts(). Change both together, or values appear under the wrong
    // heading.
    m_propertiesLV->setHeaderLabels({tr("ID"), tr("Type"), tr("Label"), tr("Attribute"), tr("Token"), tr("Default")});
    // KvRenderTimeScriptDlg compares the chosen value with these same constants, so choices and
    // comparisons must go on sharing them.
    fclass->setChoices(staticMetaObject, std::array{TokenClass, AttributeClass});
    ftype->setChoices(staticMetaObject, std::array{IntegerType, "float", "string", "point", "vector", "normal", "color",
                                                   "texture", "environment"});
    TMyFTextEdit* script = makeCodeField("fscript", &TShaderBlock::initCode);

    m_propertiesLV->setWhatsThis(tr("List of all inputs and outputs for the current script."));
    fclass->setWhatsThis(tr("KAV Script type of the input."));
    ftype->setWhatsThis(tr("RSL type of the input/output."));
    script->setWhatsThis(tr("KAV Script code that is evaluated at shader rendertime."));

    setPanes(makePortPane(), makeLabelledPane("codeLyt", makeNamed<QLabel>("m_scriptLabel", tr("Script:")), script));
}

QWidget* KvShaderRenderTimeDlg::makePortPane()
{
    auto* portGroup = makeNamed<QGroupBox>("shaderAttribs", tr("Parameter Attributes :"));
    QGridLayout* portGrid = makeGroupGrid("shaderAttribsLayout", portGroup);
    portGrid->addWidget(makeFieldLabel("m_typeLabel", tr("Type:")), 0, 0);
    portGrid->addWidget(ftype, 0, 1);
    portGrid->addWidget(fclass, 0, 2);
    portGrid->addWidget(makeFieldLabel("m_labelLabel", tr("Label:")), 1, 0);
    portGrid->addWidget(flabel, 1, 1, 1, 2);

    QGridLayout* attributeGrid = makeGroupGrid("shaderAttribs_2Layout", shaderAttribs_2);
    attributeGrid->addWidget(makeFieldLabel("m_nameLabel", tr("Name:")), 0, 0);
    attributeGrid->addWidget(m_portName, 0, 1);
    attributeGrid->addWidget(makeFieldLabel("m_tokenLabel", tr("Token:")), 1, 0);
    attributeGrid->addWidget(fname, 1, 1);
    attributeGrid->addWidget(makeFieldLabel("m_defaultLabel", tr("Default:")), 2, 0);
    attributeGrid->addWidget(fdefault, 2, 1);
    shaderAttribs_2->setMinimumWidth(250);

    auto* pane = makeNamed<QWidget>("layout11");
    QGridLayout* grid = makePaneGrid(pane);
    // The list spans all three columns. Below it, the parameter group covers the two columns of
    // the buttons, and the attribute group fills the third column over two rows, beside both the
    // parameter group and the buttons.
    grid->addWidget(m_propertiesLV, 0, 0, 1, 3);
    grid->addWidget(portGroup, 1, 0, 1, 2);
    grid->addWidget(shaderAttribs_2, 1, 2, 2, 1);
    grid->addWidget(fnew, 2, 0);
    grid->addWidget(fremove, 2, 1);
    return pane;
}
