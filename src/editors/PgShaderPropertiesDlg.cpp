/*
 * Lays out the user-parameter editor around the list that PortListDlg owns: the list on top, the
 * buttons for order and editing below it, and the attribute fields of one parameter at the bottom.
 * Only the form is made here. The rows, the loading and applying of fields and the actions of the
 * buttons are left to a subclass, which can reach the widgets as protected members.
 */
#include "editors/PgShaderPropertiesDlg.h"

#include "editors/FormHelpers.h"
#include "editors/KvParameterAttributesBox.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTreeWidget>

// The base class comes first and creates m_propertiesLV, so the body can configure the list and
// place it.
PgShaderPropertiesDlg::PgShaderPropertiesDlg(TShaderBlock* parameterBlock, QWidget* parent, const char* name)
    : PortListDlg(parameterBlock, parent, name ? name : "PgShaderPropertiesDlg"),
      m_moveToTop(makeButton("m_moveToTop", tr("Move to Top"))), m_moveUp(makeButton("m_moveUp", tr("Move Up"))),
      m_moveDown(makeButton("m_moveDown", tr("Move Down"))),
      m_moveToBottom(makeButton("m_moveToBottom", tr("Move to Bottom"))),
      m_updateAttribs(makeButton("m_updateAttribs", tr("Update Attributes"))),
      m_newProperty(makeButton("m_newProperty", tr("New..."))),
      m_removeProperty(makeButton("m_removeProperty", tr("Delete"))),
      m_attributes(makeNamed<KvParameterAttributesBox>("m_attributes"))
{
    setWindowTitle(tr("Tinctor : User Parameters"));
    // The order of these headers fixes the order of the texts given to addRow(): text 0 is the
    // group, text 1 the name, and so on to text 7, the default.
    m_propertiesLV->setHeaderLabels(
        {tr("Group"), tr("Name"), tr("Label"), tr("Class"), tr("Value"), tr("Type"), tr("Var"), tr("Default")});
    describeFields();

    auto* grid = makeNamed<QGridLayout>("grid");
    grid->addWidget(m_propertiesLV, 0, 0, 1, 4);
    grid->addWidget(m_moveToTop, 1, 0);
    grid->addWidget(m_moveUp, 1, 1);
    grid->addWidget(m_moveDown, 1, 2);
    grid->addWidget(m_moveToBottom, 1, 3);
    // Two columns wide, so that three buttons fill the four columns of the row above.
    grid->addWidget(m_updateAttribs, 2, 0, 1, 2);
    grid->addWidget(m_newProperty, 2, 2);
    grid->addWidget(m_removeProperty, 2, 3);
    grid->addWidget(m_attributes, 3, 0, 1, 4);
    // Only the list row stretches and takes up the extra height when the dialog grows.
    grid->setRowStretch(0, 1);
    addLayout(grid);
    makeResizable(this, {664, 521});
}

void PgShaderPropertiesDlg::describeFields()
{
    m_propertiesLV->setWhatsThis(tr("List of all properties (outputs) for current parameter block."));
    m_moveToTop->setWhatsThis(tr("Moves the selected property to the beginning of the property list."));
    m_moveUp->setWhatsThis(tr("Moves the selected property one position higher."));
    m_moveDown->setWhatsThis(tr("Moves the selected property one position lower."));
    m_moveToBottom->setWhatsThis(tr("Moves the selected property to the end of the property list."));
    m_updateAttribs->setWhatsThis(tr("Apply any changes made to the currently selected property."));
    m_newProperty->setWhatsThis(
        tr("Creates a new property and copies initial values from the currently selected property."));
    m_removeProperty->setWhatsThis(tr("Removes the currently selected property."));
}
