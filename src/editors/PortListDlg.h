#pragma once

#include "editors/WorkingCopy.h"
#include "kvcore/widgets/KvBasicDialog.h"

class QTreeWidget;
class QTreeWidgetItem;

/// A dialog that lists the ports of a block and shows one of them in its fields.
///
/// Every edit goes to a working copy. The block itself changes only when a dialog that ended accepted is destroyed,
/// and all its ports are then replaced: read `modified`, destroy the dialog, and keep no pointer to a port across it.
class PortListDlg : public KvBasicDialog {
    Q_OBJECT

public:
    ~PortListDlg() override;

    /// Settles the pending edits first, and leaves the dialog open when they are to be applied but are refused.
    void done(int result) override;

    /// Whether the working copy was changed. False once the dialog has been cancelled.
    bool modified = false;

protected:
    PortListDlg(TShaderBlock* block, QWidget* parent, const char* name);

    /// Replaces the rows of the list, with addRow().
    virtual void fillList() = 0;
    /// Fills the fields of a port from the current one, which is null when the list is empty.
    virtual void showPort() = 0;
    /// Fills the fields that belong to the block as a whole.
    virtual void showBlock() {}
    /// Whether there are pending edits: fields that differ from the working copy.
    [[nodiscard]] virtual bool isModified() const = 0;
    /// Asks whether the pending edits are to be applied or dropped.
    [[nodiscard]] virtual bool askToApply() const = 0;
    /// Writes the fields into the working copy. Writes nothing and returns false when a check or the user refuses.
    [[nodiscard]] virtual bool applyChanges() = 0;

    [[nodiscard]] TShaderBlock* workingCopy() const { return m_workingCopy.block(); }

    /// The port that the fields show. After a refused apply it is not the one that the list marks.
    [[nodiscard]] TShaderInOutBase* currentPort() const { return m_currentPort; }
    /// For a port that takes the current one's place; the fields stay as they are.
    void replaceCurrentPort(TShaderInOutBase* port) { m_currentPort = port; }

    /// Refills the list and leaves the fields alone.
    void refreshList();
    /// Refills the list and shows a port, or the first one when given null.
    void refresh(TShaderInOutBase* port);
    /// Has the user apply or drop the pending edits, if there are any. False when they were refused and remain.
    [[nodiscard]] bool settleEdits();

    QTreeWidgetItem* addRow(TShaderInOutBase* port, const QStringList& texts, QTreeWidgetItem* parentRow = nullptr);
    [[nodiscard]] static TShaderInOutBase* portOf(const QTreeWidgetItem* row);

    [[nodiscard]] static bool askYesNo(const QString& title, const QString& text);

    QTreeWidget* const m_propertiesLV;

private:
    void doAccept();
    void doReject();
    void currentChanged();
    void showRow(TShaderInOutBase* port);
    void markCurrentRow();
    [[nodiscard]] QTreeWidgetItem* rowOf(const TShaderInOutBase* port) const;

    WorkingCopy m_workingCopy;
    TShaderInOutBase* m_currentPort = nullptr;
    bool m_accepted = false;
    bool m_leavingRow = false;
};
