#include "editors/KvNewParameterDlg.h"

#include "blocks/TShaderBlock.h"

namespace {

using UseTest = bool (KvParameterAttributesBox::*)(const QString&) const;

/// The base itself if it is free, otherwise the base with the lowest free number from 2 on.
QString unusedName(const KvParameterAttributesBox* box, UseTest isUsed, const QString& base, QChar separator)
{
    QString name = base;
    for (int number = 2; (box->*isUsed)(name); ++number)
        name = base + separator + QString::number(number);
    return name;
}

} // namespace

KvNewParameterDlg::KvNewParameterDlg(QWidget* parent, const TShaderBlock* parameterBlock, const TShaderOutput* source)
    : KvBasicDialog(parent, "KvNewParameterDlg"), m_attributes(new KvParameterAttributesBox)
{
    setWindowTitle("Tinctor : New User Parameter");
    addWidget(m_attributes);
    m_attributes->setParameter(parameterBlock, source, true);
    // An image maps one parameter only, so the source's own is not on offer for its copy.
    m_attributes->fillMapChoices(nullptr, parameterBlock->outputs);
    proposeNames(source);
    resize(minimumSizeHint());
}

void KvNewParameterDlg::accept()
{
    if (m_attributes->checkVariableName() && m_attributes->checkPropertyName() && m_attributes->checkPropertyLabel())
        KvBasicDialog::accept();
}

void KvNewParameterDlg::proposeNames(const TShaderOutput* source)
{
    using Box = KvParameterAttributesBox;
    m_attributes->setPropertyName(
        unusedName(m_attributes, &Box::isPropertyNameUsed, source ? source->name : "New Parameter", '_'));
    m_attributes->setPropertyLabel(
        unusedName(m_attributes, &Box::isPropertyLabelUsed, source ? source->label : "New Parameter", ' '));
    m_attributes->setShaderVariableName(
        unusedName(m_attributes, &Box::isVariableNameUsed, source ? source->variable : "NewParameter", '_'));
}
