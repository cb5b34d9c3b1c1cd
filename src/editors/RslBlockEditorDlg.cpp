/*
 * Fills in the parts of a block editor that concern RSL variables, the required blocks and the
 * type of the result. The show methods copy the working copy into the fields, the edited checks
 * compare the two, and the write methods copy the fields back, so a new field has to be handled in
 * all three places. The result is the first output of the working copy, and the constructor makes
 * sure that there is one before resultPort() is used.
 */
#include "editors/RslBlockEditorDlg.h"

#include "blocks/TShaderBlock.h"
#include "editors/ChoiceBox.h"
#include "editors/FormHelpers.h"
#include "editors/NameRules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <array>

namespace {

constexpr std::array PortTypes{"float", "string", "point", "vector", "normal", "color", "texture", "environment"};
// Unlike a port, a result may be variant or void, but not environment.
constexpr std::array ResultTypes{"float", "string", "texture", "point", "vector", "normal", "color", "variant", "void"};

/// The grid row of the port pane on which its group box and its column of block fields end.
constexpr int LastPaneRow = 7;

} // namespace

RslBlockEditorDlg::RslBlockEditorDlg(TShaderBlock* block, QWidget* parent, const char* name)
    : BlockEditorDlg(block, "fcaption", parent, name), frequired(makeNamed<QCheckBox>("frequired", tr("Required"))),
      freqblocks(makeNamed<QLineEdit>("freqblocks")), fresult(makeNamed<ChoiceBox>("fresult"))
{
    // A damaged file may have left the block without a result, and the first new output would be taken for it.
    if (workingCopy()->outputs.empty())
        workingCopy()->addOutput(ResultName, TDataType::None);

    m_propertiesLV->setHeaderLabels(
        {tr("ID"), tr("Required"), tr("Type"), tr("Var"), tr("Name"), tr("Label"), tr("Default")});
    ftype->setChoices(staticMetaObject, PortTypes);
    fresult->setChoices(staticMetaObject, ResultTypes);

    m_propertiesLV->setWhatsThis(tr("List of all inputs for the current macro."));
    fclass->setWhatsThis(tr("RSL type class of the input."));
    ftype->setWhatsThis(tr("RSL type of the input."));
}

QWidget* RslBlockEditorDlg::makePortPane(const char* defaultLabelName, std::initializer_list<QWidget*> resultWidgets)
{
    auto* pane = makeNamed<QWidget>("layout7");
    QGridLayout* grid = makePaneGrid(pane);
    grid->addWidget(m_propertiesLV, 0, 0, 1, 3);
    grid->addWidget(makeAttributesGroup(defaultLabelName), 1, 0, LastPaneRow, 1);
    grid->addWidget(fnew, 1, 1);
    grid->addWidget(fremove, 1, 2);
    grid->setColumnStretch(0, 1);

    std::vector<QWidget*> blockWidgets{makeHeading("m_requiredFunctionLabel", tr("Required Function Blocks:")),
                                       freqblocks};
    blockWidgets.insert(blockWidgets.end(), resultWidgets);
    // Counts back from the last row so that the column ends level with the group box. With two
    // result widgets there are four widgets in all, so row starts at 3 and they fill rows 4 to 7.
    // A fifth result widget would push the heading into row 1, onto the buttons.
    int row = LastPaneRow - static_cast<int>(blockWidgets.size());
    for (QWidget* widget : blockWidgets)
        grid->addWidget(widget, ++row, 1, 1, 2);
    return pane;
}

QWidget* RslBlockEditorDlg::makeAttributesGroup(const char* defaultLabelName)
{
    auto* group = makeNamed<QGroupBox>("shaderAttribs", tr("Parameter Attributes :"));
    QGridLayout* grid = makeGroupGrid("shaderAttribsLayout", group);
    grid->addWidget(makeFieldLabel("m_typeLabel", tr("Type:")), 0, 0);
    grid->addWidget(fclass, 0, 1);
    grid->addWidget(ftype, 0, 2);
    grid->addWidget(makeFieldLabel("m_variableLabel", tr("Variable:")), 1, 0);
    grid->addWidget(fname, 1, 1);
    grid->addWidget(frequired, 1, 2);
    grid->addWidget(makeFieldLabel("m_nameLabel", tr("Name:")), 2, 0);
    grid->addWidget(m_portName, 2, 1);
    grid->addWidget(makeFieldLabel("m_labelLabel", tr("Label:")), 3, 0);
    grid->addWidget(flabel, 3, 1);
    grid->addWidget(makeFieldLabel(defaultLabelName, tr("Default:")), 4, 0);
    grid->addWidget(fdefault, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

QLabel* RslBlockEditorDlg::makeHeading(const char* objectName, const QString& text)
{
    auto* label = makeNamed<QLabel>(objectName, text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

// Needs at least one output, since front() of an empty container is undefined. The first output
// therefore has to stay in the working copy as long as the dialog is in use.
TShaderInOutBase& RslBlockEditorDlg::resultPort() const
{
    return *workingCopy()->outputs.front();
}

QStringList RslBlockEditorDlg::rowTexts(const TShaderInOutBase& port) const
{
    const QString required = port.has(TPortFlag::Required) ? "Yes" : "No";
    // The texts follow the order of the header labels after ID, so a new column has to go into
    // both lists at the same place.
    return {required, port.getTypeName(true), port.variable, port.name, port.label, port.defaultValue};
}

void RslBlockEditorDlg::showPort()
{
    BlockEditorDlg::showPort();
    // Without a current port the box is cleared, and has() is not called on null.
    frequired->setChecked(currentPort() && currentPort()->has(TPortFlag::Required));
}

void RslBlockEditorDlg::showBlock()
{
    BlockEditorDlg::showBlock();
    showText(freqblocks, workingCopy()->requiredBlocks);
    fresult->load(resultPort().getTypeName());
}

bool RslBlockEditorDlg::isOutputChosen() const
{
    // A prefix test, so that "output varying" and "output uniform" count as well as plain
    // "output".
    return fclass->value().startsWith("output");
}

bool RslBlockEditorDlg::isPortEdited(const TShaderInOutBase& port) const
{
    return BlockEditorDlg::isPortEdited(port) || frequired->isChecked() != port.has(TPortFlag::Required);
}

bool RslBlockEditorDlg::isBlockEdited() const
{
    return BlockEditorDlg::isBlockEdited() || freqblocks->text() != workingCopy()->requiredBlocks ||
           fresult->value() != resultPort().getTypeName();
}

bool RslBlockEditorDlg::checkNames(const TShaderInOutBase* port) const
{
    return validateVariableName(workingCopy(), fname->text(), port, "Variable Name", nullptr);
}

bool RslBlockEditorDlg::confirmBlockChanges() const
{
    // Asks only if the type differs and the result's partner in the edited block is connected. A
    // result that the constructor added has no partner, so its type can change without a question.
    return fresult->value() == resultPort().getTypeName() || !WorkingCopy::isConnected(resultPort()) ||
           confirmChange("Type Change",
                         "Changing the result type of the macro will disconnect all active connections. Are you sure?");
}

QString RslBlockEditorDlg::nameNewPort()
{
    const TShaderBlock& block = *workingCopy();
    QString variable = fname->text();
    // Inputs and outputs share one set of names. Each try adds the number to the text in the
    // field, not to the last try: if Kd and Kd1 are taken, the result is Kd2, not Kd12. A free
    // name is kept as typed.
    for (int number = 1; block.findInput(variable, true) || block.findOutput(variable, true); ++number)
        variable = fname->text() + QString::number(number);
    fname->setText(variable);
    return variable;
}

// Has to run while the port still holds its old name. If name and label are both "Color" and the
// name field now says "Tint", the label becomes "Tint"; a label such as "Base color" stays.
QString RslBlockEditorDlg::chosenLabel(const TShaderInOutBase& port) const
{
    // A label that followed the name keeps following it.
    return flabel->text() == port.name ? m_portName->text() : flabel->text();
}

void RslBlockEditorDlg::writeTypeAndFlags(TShaderInOutBase& port) const
{
    port.setTypeName(ftype->value());
    // Passing the state of the box clears the flag as well as setting it, and the port's other
    // flags stay as they are.
    port.flags.setFlag(TPortFlag::Required, frequired->isChecked());
}

void RslBlockEditorDlg::writeBlock()
{
    BlockEditorDlg::writeBlock();
    workingCopy()->requiredBlocks = freqblocks->text();
    resultPort().setTypeName(fresult->value());
}
