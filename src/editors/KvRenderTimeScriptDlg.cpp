/*
 * Fits the render-time form to one block, whose inputs are edited as tokens and whose outputs as
 * attributes. The class field decides which rules hold for the port being edited: an attribute
 * needs names of its own, a token does not. The text methods turn a port into what the list and
 * the fields show, checkNames() judges what was typed, and writeTypeAndFlags() carries type and
 * class back into a port. An integer is stored as a float plus integerFlag, so reading and writing
 * must both honour that flag.
 */
#include "editors/KvRenderTimeScriptDlg.h"

#include "blocks/TRenderTimeBlock.h"
#include "editors/ChoiceBox.h"
#include "editors/NameRules.h"
#include "editors/PortKinds.h"
#include "editors/TypeModifier.h"

#include <QGroupBox>
#include <QLineEdit>

KvRenderTimeScriptDlg::KvRenderTimeScriptDlg(TRenderTimeBlock* block, bool fullEditing, QWidget* parent,
                                             const char* name)
    : KvShaderRenderTimeDlg(block, parent, name)
{
    // A damaged file may have left the block without its link, and the first new attribute would be taken for it.
    if (workingCopy()->outputs.empty())
        workingCopy()->addOutput(TRenderTimeBlock::linkOutputName, TDataType::Variable, TRenderTimeBlock::linkFlags);

    fixedNewPorts = fullEditing;
    listOutputs = fullEditing;
    setWindowTitle("Tinctor : RenderTime Script Editor");
    setNameMask(fname, NameMask::Token);
    setNameMask(m_portName, NameMask::Variable);
    // `activated` is emitted only when the user picks an entry, so filling fclass from code clears
    // nothing. showPort() calls classChanged() itself where that is wanted.
    connect(fclass, qOverload<int>(&QComboBox::activated), this, &KvRenderTimeScriptDlg::classChanged);
    // Runs in this constructor, after both switches are set, because virtual calls made from a
    // base constructor would not reach the overrides below.
    load();
}

QStringList KvRenderTimeScriptDlg::rowTexts(const TShaderInOutBase& port) const
{
    const QString type = port.has(TRenderTimeBlock::integerFlag) ? IntegerType : port.getTypeName(true);
    const QString kind = isOutput(port) ? AttributeClass : TokenClass;
    return {type + ' ' + kind, port.label, port.name, port.variable, port.defaultValue};
}

QString KvRenderTimeScriptDlg::typeText(const TShaderInOutBase& port) const
{
    return port.has(TRenderTimeBlock::integerFlag) ? IntegerType : port.getTypeName();
}

QString KvRenderTimeScriptDlg::classText(const TShaderInOutBase& port) const
{
    // An input that carries the Output flag counts as an attribute here, too.
    return isOutput(port) || port.has(TPortFlag::Output) ? AttributeClass : TokenClass;
}

bool KvRenderTimeScriptDlg::isOutputChosen() const
{
    return fclass->value() == AttributeClass;
}

void KvRenderTimeScriptDlg::showPort()
{
    KvShaderRenderTimeDlg::showPort();
    // A token has no names of its own: it takes those of the user parameter that feeds it.
    if (isOutputChosen())
        shaderAttribs_2->setEnabled(true);
    else
        classChanged();
}

void KvRenderTimeScriptDlg::classChanged()
{
    shaderAttribs_2->setEnabled(isOutputChosen());
    for (QLineEdit* field : {m_portName, fname, fdefault})
        field->clear();
}

bool KvRenderTimeScriptDlg::checkNames(const TShaderInOutBase* port) const
{
    const TShaderBlock* block = workingCopy();
    // The null block limits the first test to spelling. The token is then compared with the
    // variables of the outputs alone.
    if (isOutputChosen() && (!validateVariableName(nullptr, m_portName->text(), port, "Attribute Name", nullptr) ||
                             isDuplicateVariableName(block, fname->text(), port, "Token Name", nullptr, true)))
        return false;
    // For an output this cast gives null, so the first search covers all inputs and the second the
    // other outputs. A label must be unique in both lists.
    const auto* input = dynamic_cast<const TShaderInput*>(port);
    return !isDuplicateLabel(block, flabel->text(), input, "Label", nullptr, false) &&
           !isDuplicateLabel(block, flabel->text(), port, "Label", nullptr, true);
}

QString KvRenderTimeScriptDlg::nameNewPort()
{
    return m_portName->text();
}

QString KvRenderTimeScriptDlg::chosenLabel(const TShaderInOutBase& /*port*/) const
{
    return flabel->text().isEmpty() ? fname->text() : flabel->text();
}

void KvRenderTimeScriptDlg::writeTypeAndFlags(TShaderInOutBase& port) const
{
    const bool isInteger = ftype->value() == IntegerType;
    // "int" becomes Float with integerFlag set; "color" goes through dataTypeFromName() and has
    // the flag cleared.
    port.type = isInteger ? TDataType::Float : dataTypeFromName(ftype->value());
    port.flags &= ~(TypeModifierFlags | TPortFlag::Required);
    port.flags.setFlag(TRenderTimeBlock::integerFlag, isInteger).setFlag(TPortFlag::Output, isOutputChosen());
}
