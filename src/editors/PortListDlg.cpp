/*
 * Keeps the marked row, the current port and the fields in step while the user edits a working
 * copy. Leaving a row runs from currentChanged() through settleEdits() to showRow(); closing runs
 * from done() to doAccept() or doReject(). Subclasses supply the rows, the fields and the writing
 * of edits. The destructor commits the copy, and only after acceptance.
 */
#include "editors/PortListDlg.h"

#include "common/MessageBoxes.h"
#include "editors/FormHelpers.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

struct TMyListViewItem : QTreeWidgetItem {
    TMyListViewItem(TShaderInOutBase* shownPort, const QStringList& texts) : QTreeWidgetItem(texts), port(shownPort) {}

    TShaderInOutBase* const port;
};

/// Keeps the texts of neighbouring columns apart, which are otherwise exactly as wide as their contents.
class PaddedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(option.fontMetrics.averageCharWidth(), 0);
    }
};

} // namespace

PortListDlg::PortListDlg(TShaderBlock* block, QWidget* parent, const char* name)
    : KvBasicDialog(parent, name), m_propertiesLV(makeNamed<QTreeWidget>("m_propertiesLV")), m_workingCopy(block)
{
    m_propertiesLV->setAllColumnsShowFocus(true);
    m_propertiesLV->setItemDelegate(new PaddedCells(m_propertiesLV));
    m_propertiesLV->setUniformRowHeights(true);
    m_propertiesLV->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_propertiesLV->header()->setSectionsMovable(false);
    // Queued, because leaving a row may ask a question and reorder the rows, and the list is still in the middle of
    // the click when it reports the change.
    connect(m_propertiesLV, &QTreeWidget::currentItemChanged, this, &PortListDlg::currentChanged, Qt::QueuedConnection);
}

PortListDlg::~PortListDlg()
{
    if (m_accepted)
        m_workingCopy.commit();
}

void PortListDlg::done(int result)
{
    if (result == Accepted)
        doAccept();
    else
        doReject();
}

void PortListDlg::doAccept()
{
    if (isModified() && !applyChanges())
        return;
    m_accepted = true;
    KvBasicDialog::done(Accepted);
}

void PortListDlg::doReject()
{
    // Agreeing to apply turns the cancel into an accept, so edits applied earlier are kept too.
    if (isModified() && askToApply()) {
        doAccept();
        return;
    }
    modified = false;
    KvBasicDialog::done(Rejected);
}

void PortListDlg::currentChanged()
{
    // Reads the row that is current now, since the queued call may arrive after further changes.
    TShaderInOutBase* chosen = portOf(m_propertiesLV->currentItem());
    // The comparison with m_currentPort also ends the calls that markCurrentRow() itself causes.
    if (m_leavingRow || !isVisible() || !chosen || chosen == m_currentPort)
        return;
    // A question can let queued calls in while it is open; the flag keeps them from asking again.
    const QScopedValueRollback leaving(m_leavingRow, true);
    if (settleEdits())
        showRow(chosen);
}

bool PortListDlg::settleEdits()
{
    if (!isModified())
        return true;
    if (askToApply()) {
        if (!applyChanges())
            return false;
        refreshList();
        // Another port may just have moved beneath this row, and should not vanish from sight.
        m_propertiesLV->expandItem(rowOf(m_currentPort));
    }
    // Reloads the fields after dropping as well as applying. The member is used because
    // applyChanges() may have put another port in its place.
    showRow(m_currentPort);
    showBlock();
    return true;
}

void PortListDlg::refreshList()
{
    const int top = m_propertiesLV->verticalScrollBar()->value();
    const int left = m_propertiesLV->horizontalScrollBar()->value();
    fillList();
    // Lays out the new rows at once, so that the scroll bar has its full range before its old
    // value is restored.
    m_propertiesLV->doItemsLayout();
    m_propertiesLV->verticalScrollBar()->setValue(top);
    markCurrentRow();
    // Restored last, because marking the row may scroll sideways.
    m_propertiesLV->horizontalScrollBar()->setValue(left);
}

void PortListDlg::refresh(TShaderInOutBase* port)
{
    m_currentPort = port;
    refreshList();
    // With an empty list there is no first row, and showPort() then runs with a null current port.
    showRow(port ? port : portOf(m_propertiesLV->topLevelItem(0)));
}

void PortListDlg::showRow(TShaderInOutBase* port)
{
    m_currentPort = port;
    markCurrentRow();
    showPort();
}

void PortListDlg::markCurrentRow()
{
    if (QTreeWidgetItem* row = rowOf(m_currentPort); row && row != m_propertiesLV->currentItem()) {
        m_propertiesLV->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_propertiesLV->scrollToItem(row);
    }
}

QTreeWidgetItem* PortListDlg::addRow(TShaderInOutBase* port, const QStringList& texts, QTreeWidgetItem* parentRow)
{
    auto* row = new TMyListViewItem(port, texts);
    (parentRow ? parentRow : m_propertiesLV->invisibleRootItem())->addChild(row);
    return row;
}

TShaderInOutBase* PortListDlg::portOf(const QTreeWidgetItem* row)
{
    // The cast is unchecked, so every row has to be created by addRow().
    return row ? static_cast<const TMyListViewItem*>(row)->port : nullptr;
}

QTreeWidgetItem* PortListDlg::rowOf(const TShaderInOutBase* port) const
{
    for (QTreeWidgetItemIterator row(m_propertiesLV); *row; ++row)
        if (portOf(*row) == port)
            return *row;
    return nullptr;
}

bool PortListDlg::askYesNo(const QString& title, const QString& text)
{
    // Button 0 is "Yes"; any other result counts as no.
    return askQuestion(title, text, {"Yes", "No"}) == 0;
}
