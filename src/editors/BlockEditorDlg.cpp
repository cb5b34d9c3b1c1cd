/*
 * Edits a block's ports and code texts on a working copy: fields are loaded from the copy,
 * compared with it to find pending edits, and written back once names and the loss of connections
 * are settled. A port that changes between input and output is replaced by a new object, so
 * pointers to it must be fetched again. Code fields are bound once to a text member of the block,
 * and that table drives showing, comparing and writing them. Derived editors supply texts, flags
 * and name rules through virtual methods.
 */
#include "editors/BlockEditorDlg.h"

#include "blocks/TShaderBlock.h"
#include "common/MessageBoxes.h"
#include "editors/ChoiceBox.h"
#include "editors/FormHelpers.h"
#include "editors/PortKinds.h"
#include "editors/TMyFTextEdit.h"
#include "kvcore/widgets/KvDynamicDividerWgt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

TShaderInOutBase* addPort(TShaderBlock& block, bool asOutput, const QString& name, TDataType type, TPortFlags flags)
{
    if (asOutput)
        return block.addOutput(name, type, flags);
    return block.addInput(name, type, flags);
}

void deletePort(TShaderInOutBase* port)
{
    if (auto* output = dynamic_cast<TShaderOutput*>(port))
        port->owner->deleteOutput(output);
    else
        port->owner->deleteInput(static_cast<TShaderInput*>(port));
}

/// Replaces an input by an output at the end of the outputs, or the other way round.
TShaderInOutBase* moveToOtherSide(TShaderInOutBase* port)
{
    // The new port is made first because its name, type and flags are read from the old one, which
    // deletePort() ends. The label, variable and default value are not carried over here;
    // applyChanges() fills them from the fields with writePort().
    TShaderInOutBase* replacement = addPort(*port->owner, !isOutput(*port), port->name, port->type, port->flags);
    deletePort(port);
    return replacement;
}

} // namespace

BlockEditorDlg::BlockEditorDlg(TShaderBlock* block, const char* nameFieldName, QWidget* parent, const char* name)
    : PortListDlg(block, parent, name), fclass(makeNamed<ChoiceBox>("fclass")), ftype(makeNamed<ChoiceBox>("ftype")),
      fname(makeNamed<QLineEdit>("fname")), m_portName(makeNamed<QLineEdit>(nameFieldName)),
      flabel(makeNamed<QLineEdit>("flabel")), fdefault(makeNamed<QLineEdit>("fdefault")),
      fnew(makeButton("fnew", tr("New"))), fremove(makeButton("fremove", tr("Delete")))
{
    m_propertiesLV->setRootIsDecorated(false);
    m_propertiesLV->setMinimumHeight(100);

    fname->setWhatsThis(tr("RSL parameter name of the input."));
    flabel->setWhatsThis(tr("Label of input as displayed in shader editor."));
    fdefault->setWhatsThis(tr("RSL parameter default value of the property. Must match RSL type."));
    fnew->setWhatsThis(tr("Creates a new property and copies initial values from current property."));
    fremove->setWhatsThis(tr("Removes current property."));

    connect(fnew, &QPushButton::clicked, this, &BlockEditorDlg::doNew);
    connect(fremove, &QPushButton::clicked, this, &BlockEditorDlg::doDelete);
}

void BlockEditorDlg::bindCode(PlainTextEdit* field, QString TShaderBlock::*text)
{
    field->useCodeFont();
    field->setMinimumHeight(150);
    m_codes.push_back({field, text});
}

TMyFTextEdit* BlockEditorDlg::makeCodeField(const char* objectName, QString TShaderBlock::*text)
{
    auto* field = makeNamed<TMyFTextEdit>(objectName);
    field->block = workingCopy();
    bindCode(field, text);
    return field;
}

void BlockEditorDlg::setPanes(QWidget* portPane, QWidget* codePane)
{
    auto* divider =
        new KvDynamicDividerWgt(portPane, codePane, this, Qt::Horizontal, "m_divider", KvDynamicDividerWgt::ToggleBar);
    divider->setToggleDirection(KvDynamicDividerWgt::ToggleSecond);
    divider->setResizeType(KvDynamicDividerWgt::KeepProportion);
    addWidget(divider);
    makeResizable(this, {562, 575});
}

void BlockEditorDlg::load()
{
    // Filling the form reaches virtual methods of the derived editor, such as rowTexts() and
    // classText(), which are pure here and cannot be dispatched to from this class's constructor.
    // listOutputs must be set before, since fillList() reads it.
    refresh(nullptr);
    showBlock();
}

void BlockEditorDlg::fillList()
{
    m_propertiesLV->clear();
    const auto add = [this](TShaderInOutBase* port) {
        // The number is taken before the row is added and runs on across both groups: with two
        // inputs and three outputs the inputs get 1 and 2, the listed outputs 3 and 4.
        addRow(port, QStringList(QString::number(m_propertiesLV->topLevelItemCount() + 1)) + rowTexts(*port));
    };
    const TShaderBlock& block = *workingCopy();
    for (const auto& input : block.inputs)
        add(input.get());
    for (std::size_t index = 1; listOutputs && index < block.outputs.size(); ++index)
        add(block.outputs[index].get());
}

QString BlockEditorDlg::typeText(const TShaderInOutBase& port) const
{
    return port.getTypeName();
}

void BlockEditorDlg::showPort()
{
    // Used when no port is selected, so that the fields show a Float port with empty texts instead
    // of the previous port's values.
    TShaderInput blank(nullptr, {}, TDataType::Float, {});
    blank.defaultValue.clear();
    const TShaderInOutBase& port = currentPort() ? *currentPort() : blank;
    fclass->load(classText(port));
    ftype->load(typeText(port));
    showText(fname, port.variable);
    showText(m_portName, port.name);
    showText(flabel, port.label);
    showText(fdefault, port.defaultValue);
    fremove->setEnabled(currentPort() != nullptr);
}

void BlockEditorDlg::showBlock()
{
    for (const auto& [field, text] : m_codes)
        field->setContent(workingCopy()->*text);
}

bool BlockEditorDlg::isModified() const
{
    // Without a selected port, text in the port fields does not count as a change; it matters only
    // once doNew() uses it.
    return isBlockEdited() || (currentPort() && isPortEdited(*currentPort()));
}

bool BlockEditorDlg::isPortEdited(const TShaderInOutBase& port) const
{
    return fclass->value() != classText(port) || changesKind(port) || ftype->value() != typeText(port) ||
           fname->text() != port.variable || m_portName->text() != port.name || flabel->text() != port.label ||
           fdefault->text() != port.defaultValue;
}

bool BlockEditorDlg::isBlockEdited() const
{
    return std::ranges::any_of(
        m_codes, [this](const BoundCode& code) { return code.field->content() != workingCopy()->*code.text; });
}

bool BlockEditorDlg::changesKind(const TShaderInOutBase& port) const
{
    return listOutputs && isOutputChosen() != isOutput(port);
}

bool BlockEditorDlg::askToApply() const
{
    return askQuestion("Values Modified", "Apply your changes?", {"Apply", "Discard"}) == 0;
}

bool BlockEditorDlg::confirmChange(const QString& title, const QString& text) const
{
    return askYesNo(title, text);
}

bool BlockEditorDlg::confirmPortChanges(const TShaderInOutBase& port) const
{
    const QString warning = R"(Changing %1 "%2" will disconnect all active connections. Are you sure?)";
    // A change of kind is asked about first, connected or not, and its answer also covers a change
    // of type, so this method asks one question at most.
    if (changesKind(port))
        return confirmChange("Input/Output Change", warning.arg("input/output type of parameter", port.name));
    if (ftype->value() == typeText(port) || !WorkingCopy::isConnected(port))
        return true;
    return confirmChange("Type Change", warning.arg(isOutput(port) ? "type of parameter" : "type of input", port.name));
}

bool BlockEditorDlg::applyChanges()
{
    if (TShaderInOutBase* port = currentPort()) {
        // Every test comes before the first write, so a refusal leaves the working copy as it was.
        if (!checkNames(port) || !confirmBlockChanges() || !confirmPortChanges(*port))
            return false;
        if (changesKind(*port))
            replaceCurrentPort(moveToOtherSide(port));
        // Fetched again, because moveToOtherSide() has destroyed the object that port points to
        // when the kind changed.
        writePort(*currentPort());
    }
    writeBlock();
    modified = true;
    return true;
}

void BlockEditorDlg::writePort(TShaderInOutBase& port) const
{
    writeTypeAndFlags(port);
    // Must come before the name is assigned, as chosenLabel() is promised a port that still has
    // its old name.
    port.label = chosenLabel(port);
    port.name = m_portName->text();
    port.variable = fname->text();
    port.defaultValue = fdefault->text();
}

void BlockEditorDlg::writeBlock()
{
    for (const auto& [field, text] : m_codes)
        workingCopy()->*text = field->content();
}

void BlockEditorDlg::doNew()
{
    if (!checkNames(nullptr))
        return;
    const TPortFlags flags = TPortFlags().setFlag(TPortFlag::FixedVariable, fixedNewPorts);
    TShaderInOutBase* port =
        addPort(*workingCopy(), listOutputs && isOutputChosen(), nameNewPort(), TDataType::Float, flags);
    writePort(*port);
    // Pending code edits are stored before showBlock() reloads the code fields from the working
    // copy, which would otherwise drop them.
    writeBlock();
    modified = true;
    refresh(port);
    showBlock();
}

void BlockEditorDlg::doDelete()
{
    if (!askYesNo("Delete Parameter", QString(R"(Really delete parameter "%1"?)").arg(currentPort()->name)))
        return;
    // fremove is enabled only while a port is selected, so there is a port to delete here. The
    // list still refers to the deleted port until refresh() rebuilds it.
    deletePort(currentPort());
    modified = true;
    // The fields of the block as a whole keep their pending edits.
    refresh(nullptr);
}
