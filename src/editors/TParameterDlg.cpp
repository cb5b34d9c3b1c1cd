/*
 * Runs the list of parameters and the buttons that change it, working on the outputs of the
 * working copy. Each change that goes through sets `modified` and then rebuilds the list, which
 * fillList() derives afresh from the outputs. A map companion is an output like the others but
 * appears under the parameter that names it, so moves have to step over companions. destination()
 * decides where a move leads, both for enabling the buttons and for doMove().
 */
#include "editors/TParameterDlg.h"

#include "blocks/TShaderBlock.h"
#include "common/MessageBoxes.h"
#include "editors/KvNewParameterDlg.h"
#include "editors/NameRules.h"
#include "editors/PortKinds.h"

#include <QPushButton>
#include <QSet>
#include <QTreeWidget>

#include <algorithm>

namespace {

QStringList rowTexts(const TShaderOutput& parameter)
{
    return {parameter.group,    parameter.name,
            parameter.label,    parameter.getPropertyClassName(),
            parameter.value,    parameter.getTypeName(true, true),
            parameter.variable, parameter.defaultValue};
}

// Null unless the parameter can be mapped and also names a map variable, which is then looked up
// among the outputs of its own block.
TShaderOutput* companionOf(const TShaderOutput& parameter)
{
    const bool mapped = parameter.mapMode != TMapMode::NotMappable && !parameter.mapVariable.isEmpty();
    return mapped ? parameter.owner->findOutput(parameter.mapVariable, true) : nullptr;
}

/// The index of the nearest output before (step -1) or after (step 1) `from` that is not a map companion.
std::optional<int> neighbour(const TShaderBlock& block, int from, int step)
{
    for (int index = from + step; index >= 0 && index < std::ssize(block.outputs); index += step)
        if (!block.outputs[index]->has(TPortFlag::MapCompanion))
            return index;
    return std::nullopt;
}

} // namespace

TParameterDlg::TParameterDlg(TShaderBlock* parameterBlock, QWidget* parent, const char* name)
    : PgShaderPropertiesDlg(parameterBlock, parent, name)
{
    connect(m_moveToTop, &QPushButton::clicked, this, [this] { doMove(Move::Top); });
    connect(m_moveUp, &QPushButton::clicked, this, [this] { doMove(Move::Up); });
    connect(m_moveDown, &QPushButton::clicked, this, [this] { doMove(Move::Down); });
    connect(m_moveToBottom, &QPushButton::clicked, this, [this] { doMove(Move::Bottom); });
    connect(m_updateAttribs, &QPushButton::clicked, this, &TParameterDlg::doModify);
    connect(m_newProperty, &QPushButton::clicked, this, &TParameterDlg::doNew);
    connect(m_removeProperty, &QPushButton::clicked, this, &TParameterDlg::doDelete);
    // Called here because fillList() and showPort() are virtual: while the base constructor runs,
    // the overrides of this class are not yet in force.
    refresh(nullptr);
}

TShaderOutput* TParameterDlg::currentParameter() const
{
    // The cast holds because fillList() makes rows for outputs only.
    return static_cast<TShaderOutput*>(currentPort());
}

void TParameterDlg::fillList()
{
    // Has to be gathered before clear() destroys the rows. Childless rows count as collapsed, so a
    // parameter that gains its first companion starts closed, while one that had no row before
    // starts open.
    QSet<const TShaderInOutBase*> collapsed;
    for (QTreeWidgetItemIterator row(m_propertiesLV); *row; ++row)
        if (!(*row)->isExpanded() || (*row)->childCount() == 0)
            collapsed.insert(portOf(*row));
    m_propertiesLV->clear();

    QSet<const TShaderOutput*> placed;
    for (const auto& parameter : workingCopy()->outputs) {
        // Flagged companions wait for their parameter's turn, wherever they stand in the outputs.
        // `placed` also keeps an unflagged output from getting a second row once an earlier
        // parameter has claimed it.
        if (parameter->has(TPortFlag::MapCompanion) || placed.contains(parameter.get()))
            continue;
        QTreeWidgetItem* row = addRow(parameter.get(), rowTexts(*parameter));
        placed.insert(parameter.get());
        if (TShaderOutput* companion = companionOf(*parameter)) {
            addRow(companion, rowTexts(*companion), row);
            placed.insert(companion);
            row->setExpanded(!collapsed.contains(parameter.get()));
        }
    }
}

void TParameterDlg::showPort()
{
    m_attributes->setParameter(workingCopy(), currentParameter(), false);
    if (!currentParameter())
        m_attributes->reset();
    enableButtons();
}

void TParameterDlg::enableButtons()
{
    const TShaderOutput* parameter = currentParameter();
    m_moveToTop->setEnabled(destination(Move::Top).has_value());
    m_moveUp->setEnabled(destination(Move::Up).has_value());
    m_moveDown->setEnabled(destination(Move::Down).has_value());
    m_moveToBottom->setEnabled(destination(Move::Bottom).has_value());
    m_updateAttribs->setEnabled(parameter != nullptr);
    m_removeProperty->setEnabled(!parameter || !isProtected(*parameter));
}

bool TParameterDlg::isModified() const
{
    return currentParameter() && m_attributes->differsFrom(*currentParameter());
}

bool TParameterDlg::askToApply() const
{
    return askQuestion("Attributes Modified",
                       "One or more attributes have been modified.\nWould you like to apply these changes?",
                       {"&Yes", "&No"}) == 0;
}

// Needs a current parameter. The name check and the question both come before the first write, so
// a refusal leaves the parameter as it was and the edits in the fields.
bool TParameterDlg::applyChanges()
{
    TShaderOutput* parameter = currentParameter();
    if (!validateVariableName(workingCopy(), m_attributes->shaderVariableName(), parameter, "Variable Name", nullptr))
        return false;

    const QString warning = R"(Changing the type of the "%1" parameter will disconnect all active connections. )"
                            "Would you like to continue?";
    // isConnected() looks at the partner in the edited block, so a parameter added in this session
    // can change its type without a question.
    const bool disconnects =
        m_attributes->shaderType() != parameter->getTypeName() && WorkingCopy::isConnected(*parameter);
    if (disconnects && !askYesNo("Type Change", warning.arg(parameter->name)))
        return false;

    m_attributes->applyToParameter(parameter, workingCopy());
    modified = true;
    return true;
}

void TParameterDlg::doModify()
{
    if (applyChanges())
        refresh(currentParameter());
}

void TParameterDlg::doNew()
{
    // Keeps the port and not its row, since rows do not outlive a rebuild of the list.
    const auto* source = static_cast<TShaderOutput*>(portOf(m_propertiesLV->currentItem()));
    if (!settleEdits())
        return;
    KvNewParameterDlg dialog(this, workingCopy(), source);
    if (dialog.exec() != Accepted)
        return;

    const KvParameterAttributesBox* attributes = dialog.attributesBox();
    // Float is only a starting type; the attributes chosen in the dialog are applied next.
    TShaderOutput* parameter = workingCopy()->addOutput(attributes->shaderVariableName(), TDataType::Float);
    attributes->applyToParameter(parameter, workingCopy());
    modified = true;
    refresh(parameter);
}

void TParameterDlg::doDelete()
{
    TShaderOutput* parameter = currentParameter();
    const QString question = R"(Really delete the "%1" property?)";
    if (!parameter || !askYesNo("Delete Property", question.arg(parameter->name)))
        return;
    workingCopy()->deleteOutput(parameter);
    modified = true;
    // The deleted parameter must not be used again, so none is passed on as the current one.
    refresh(nullptr);
}

std::optional<int> TParameterDlg::destination(Move move) const
{
    const TShaderOutput* parameter = currentParameter();
    if (!parameter || parameter->has(TPortFlag::MapCompanion))
        return std::nullopt;

    const TShaderBlock& block = *workingCopy();
    const int index = block.indexOf(parameter);
    if (move == Move::Top)
        return index > 0 ? std::optional(0) : std::nullopt;
    const std::optional<int> next = neighbour(block, index, move == Move::Up ? -1 : 1);
    // The bottom is the last index even if a companion stands there, but only if some other
    // parameter follows. In A, B, map of B, the parameter A can go down to 1 or to the bottom at
    // 2, while B can do neither.
    return move == Move::Bottom && next ? static_cast<int>(block.outputs.size()) - 1 : next;
}

void TParameterDlg::doMove(Move move)
{
    const std::optional<int> target = destination(move);
    if (!target)
        return;
    auto& outputs = workingCopy()->outputs;
    const auto from = outputs.begin() + workingCopy()->indexOf(currentParameter());
    const auto to = outputs.begin() + *target;
    // Rotating keeps the order of the others: in A, B, C, D, moving C to the top gives C, A, B, D,
    // and moving B to the bottom gives A, C, D, B. A single step swaps two parameters and leaves
    // companions between them in place, which is harmless as fillList() finds them by name.
    if (move == Move::Top)
        std::rotate(to, from, from + 1);
    else if (move == Move::Bottom)
        std::rotate(from, from + 1, to + 1);
    else
        std::iter_swap(from, to);

    modified = true;
    // The fields keep their pending edits.
    refreshList();
    // The parameter is the same but its position is not, so the possible moves have to be worked
    // out again.
    enableButtons();
}
