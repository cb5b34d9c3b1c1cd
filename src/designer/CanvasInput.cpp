/*
 * Turns mouse, key, tooltip and context menu events into block moves, wires, selections and
 * dialogs. A left press goes through beginGesture, which chooses a mouseMode from what lies under
 * mousePoint; moves act on that mode, and the release completes a wire or rubber band and calls
 * endGesture. The handlers share mousePoint, dragStart and the current block and ports. Positions
 * are in canvas coordinates, and mousePoint has to be set before a helper is called.
 */
#include "designer/BlockGeometry.h"
#include "designer/BlockToolTip.h"
#include "designer/CanvasMenu.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

/// A press at most this far below the top of a block takes hold of it.
constexpr int TitleBand = 24;
/// Leaves room for the wires that arrive at the leftmost block.
constexpr int MinBlockX = 24;

// Corners alone count, so a band that crosses only the middle of a block misses it. A block at x
// 100 with width 80 is tested at 100 and 180.
bool hasCornerIn(const TShaderBlock& block, const QRect& area)
{
    const int right = block.x + block.width;
    const int bottom = block.y + block.height;
    return area.contains(block.x, block.y) || area.contains(right, block.y) || area.contains(block.x, bottom) ||
           area.contains(right, bottom);
}

// Leaves out the block's top and right edges, so the point must already be known to lie in the
// block.
bool isInAnnotationCorner(const TShaderBlock& block, QPoint point)
{
    return point.y() < block.y + RowHeight && point.x() >= block.x + block.width - AnnotationCornerWidth;
}

} // namespace

bool KvShaderEditorClient::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return TGraphicControl::event(event);
    const auto* request = static_cast<QHelpEvent*>(event);
    const QPoint point = toCanvas(request->pos());
    const TShaderBlock* block = blockAt(point);
    showPlainToolTip(request->globalPos(), block ? block->toolTipText(point) : QString(), this);
    return true;
}

void KvShaderEditorClient::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mousePoint = toCanvas(event->pos());
        beginGesture(event->modifiers() != Qt::NoModifier || event->buttons() != Qt::LeftButton);
        update();
    } else if (event->button() == Qt::MiddleButton) {
        mousePoint = toCanvas(event->pos());
        mouseMode = MouseMode::MiddleButton;
    }
}

void KvShaderEditorClient::mouseMoveEvent(QMouseEvent* event)
{
    if (mouseMode == MouseMode::None)
        return;
    const QPoint previous = std::exchange(mousePoint, toCanvas(event->pos()));
    if (mouseMode == MouseMode::MoveBlocks)
        moveSelection(mousePoint - previous);
    if (mouseMode != MouseMode::MiddleButton)
        update();
}

// mousePoint is set first, because dropWire and rubberBand read it; endGesture comes last, because
// they still need the ports and the start of the drag.
void KvShaderEditorClient::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mousePoint = toCanvas(event->pos());
        if (mouseMode == MouseMode::DragWire)
            dropWire();
        else if (mouseMode == MouseMode::RubberBand)
            selectInRubberBand();
        endGesture();
    } else if (event->button() == Qt::MiddleButton) {
        mousePoint = toCanvas(event->pos());
        mouseMode = MouseMode::None;
    }
    editor->updateScrollRanges();
    update();
}

void KvShaderEditorClient::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click is a press too, which finds the block.
    mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !currentBlock)
        return;
    // With no mode set, mouse moves change nothing while a dialog is open.
    mouseMode = MouseMode::None;
    openCurrentBlock();
    endGesture();
}

void KvShaderEditorClient::keyReleaseEvent(QKeyEvent* event)
{
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    if (event->key() == Qt::Key_C && control && !selection.empty()) {
        copyBlocks();
    } else if (event->key() == Qt::Key_Delete) {
        removeBlocks();
    } else {
        if (event->key() == Qt::Key_V && control && !blockClipboard().empty())
            pasteBlocks();
        // Ctrl+V ends here even after a paste, so Qt offers the event to the parent widget as
        // well.
        event->ignore();
    }
}

void KvShaderEditorClient::contextMenuEvent(QContextMenuEvent* event)
{
    mousePoint = toCanvas(event->pos());
    menuPosition = event->globalPos();
    mouseMode = MouseMode::None;
    const PortHit hit = portAt(mousePoint);
    currentBlock = blockAt(mousePoint);
    currentInput = hit.input;
    currentOutput = hit.output;
    update();

    // exec returns after the chosen command has run, so the command still finds the current block
    // and ports.
    CanvasMenu(*this).exec(menuPosition);
    endGesture();
}

void KvShaderEditorClient::beginGesture(bool extendSelection)
{
    endGesture();
    currentBlock = blockAt(mousePoint);
    if (currentBlock && mousePoint.y() <= currentBlock->y + TitleBand) {
        mouseMode = MouseMode::MoveBlocks;
        // A block that is already selected keeps the selection, so that dragging one of several
        // moves them all.
        if (!extendSelection && !isSelected(currentBlock))
            selection.clear();
        select(currentBlock);
        return;
    }

    selection.clear();
    if (currentBlock) {
        beginWire();
    } else {
        mouseMode = MouseMode::RubberBand;
        dragStart = mousePoint;
    }
}

void KvShaderEditorClient::beginWire()
{
    const PortHit hit = portAt(mousePoint);
    if (!hit.block)
        return;
    currentInput = hit.input;
    currentOutput = hit.output;
    mouseMode = MouseMode::DragWire;
    // A hit with a block must carry one of the two ports.
    dragStart = hit.input ? wireAnchor(*hit.input) : wireAnchor(*hit.output);
}

// The limits apply to each block by itself, so distances can shrink at the edge: with a step of
// -10, blocks at x 30 and 100 go to 24 and 90.
void KvShaderEditorClient::moveSelection(QPoint delta)
{
    for (TShaderBlock* block : selection) {
        block->x = std::max(block->x + delta.x(), MinBlockX);
        block->y = std::max(block->y + delta.y(), 0);
        modified = true;
    }
}

// Puts the output first, whichever end the drag began at. The result is empty over the block that
// the wire came from, over no port, and between two ports of the same direction.
std::optional<Connection> KvShaderEditorClient::draggedConnection() const
{
    const PortHit hit = portAt(mousePoint);
    if (hit.block == currentBlock)
        return std::nullopt;
    if (currentInput && hit.output)
        return Connection{hit.output, currentInput};
    if (currentOutput && hit.input)
        return Connection{currentOutput, hit.input};
    return std::nullopt;
}

void KvShaderEditorClient::dropWire()
{
    if (const auto wire = draggedConnection(); wire && canConnect(*wire->output, *wire->input))
        connectPorts(*wire->output, *wire->input);
}

// The size is never negative: from (50, 80) to (20, 100) gives the corner (20, 80) and the size 30
// by 20. Without movement the rectangle is empty and contains no point, so a click on bare canvas
// leaves nothing selected.
QRect KvShaderEditorClient::rubberBand() const
{
    const QPoint span = mousePoint - dragStart;
    return {std::min(dragStart.x(), mousePoint.x()), std::min(dragStart.y(), mousePoint.y()), std::abs(span.x()),
            std::abs(span.y())};
}

void KvShaderEditorClient::selectInRubberBand()
{
    const QRect band = rubberBand();
    selection.clear();
    for (const auto& block : blocks) {
        if (hasCornerIn(*block, band))
            selection.push_back(block.get());
    }
}

// Needs a current block. The annotation corner is tested before the class, so it works on blocks
// of every class.
void KvShaderEditorClient::openCurrentBlock()
{
    if (isInAnnotationCorner(*currentBlock, mousePoint))
        doAnnotateDlg();
    else if (currentBlock->blockClass == TBlockClass::Variable)
        doUserParametersDlg();
    else if (currentBlock->blockClass == TBlockClass::Macro)
        doMacroParametersDlg();
    else if (currentBlock->blockClass == TBlockClass::RenderTime)
        doRenderTimeScriptDlg();
}
