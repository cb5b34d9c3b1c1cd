/*
 * Adds the ports of `block` to the standard context menu and inserts the marker of the chosen one
 * as text. The menu and insertVariable() share one index, which runs through the inputs and then
 * all the outputs.
 */
#include "editors/TMyFTextEdit.h"

#include "blocks/TShaderBlock.h"
#include "common/Text.h"

#include <QContextMenuEvent>
#include <QMenu>

TMyFTextEdit::TMyFTextEdit(QWidget* parent) : PlainTextEdit(parent) {}

std::unique_ptr<QMenu> TMyFTextEdit::createPopupMenu(const QPoint& pos)
{
    const auto offer = [this](QMenu* submenu, const TShaderInOutBase& port, int idx) {
        QString text = QString("%1 (%2)").arg(port.name, port.variable);
        // Doubled because a menu takes a single & as the mark of a shortcut key.
        submenu->addAction(text.replace('&', "&&"), this, [this, idx] { insertVariable(idx); });
    };
    const int inputCount = static_cast<int>(block->inputs.size());
    const int outputCount = static_cast<int>(block->outputs.size());

    std::unique_ptr<QMenu> menu(createStandardContextMenu(pos));
    menu->addSeparator();
    QMenu* inputMenu = menu->addMenu(tr("Insert Input"));
    for (int index = 0; index < inputCount; ++index)
        offer(inputMenu, *block->inputs[index], index);
    if (outputCount > 1) {
        QMenu* outputMenu = menu->addMenu(tr("Insert Output"));
        // With two inputs, the output at position 1 gets index 3 and marker 3.
        for (int index = 1; index < outputCount; ++index)
            offer(outputMenu, *block->outputs[index], inputCount + index);
    }
    return menu;
}

void TMyFTextEdit::insertVariable(int idx)
{
    // The first output has no number, so the numbers of the others are their positions.
    insertPlainText(portMarker(idx < std::ssize(block->inputs) ? idx + 1 : idx));
}

void TMyFTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The temporary pointer keeps the menu alive until exec() returns.
    createPopupMenu(event->pos())->exec(event->globalPos());
}
