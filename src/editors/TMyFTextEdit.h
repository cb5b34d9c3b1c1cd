#pragma once

#include "editors/PlainTextEdit.h"

#include <memory>

class QMenu;
class TShaderBlock;

/// A code field whose context menu inserts the placeholders, such as %3%, that stand for a block's ports. The inputs
/// count from 1 and the outputs after the first follow them.
class TMyFTextEdit : public PlainTextEdit {
    Q_OBJECT

public:
    explicit TMyFTextEdit(QWidget* parent = nullptr);

    /// The standard menu with the block's ports, as they are now, below it.
    [[nodiscard]] std::unique_ptr<QMenu> createPopupMenu(const QPoint& pos);

    /// Borrowed; to be set before the field is shown.
    const TShaderBlock* block = nullptr;

public slots:
    /// Inserts the placeholder of a port, given by its position in the inputs followed by all the outputs.
    void insertVariable(int idx);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
