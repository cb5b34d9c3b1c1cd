/*
 * Paints the canvas into a back buffer and then copies that to the widget in one go. Sizes that
 * are out of date are computed first, because drawing depends on them; wires come before blocks,
 * so that blocks lie on top, and the wire or band being dragged comes last. The back buffer and
 * the drawing cache outlast a paint.
 */
#include "blocks/TRootBlock.h"
#include "designer/CanvasPainter.h"
#include "designer/KvShaderEditorClient.h"

#include <QPainter>
#include <QSet>

#include <cmath>

void KvShaderEditorClient::paint(QPainter* painter, int /*x*/, int /*y*/, int /*width*/, int /*height*/)
{
    const qreal density = devicePixelRatioF();
    // Rounded up, so that a fractional density leaves no edge bare: 401 at 1.5 gives 602 pixels.
    if (const QSize pixels = QRectF({}, QSizeF(size()) * density).toAlignedRect().size(); m_backBuffer.size() != pixels)
        m_backBuffer = QPixmap(pixels);
    m_backBuffer.setDevicePixelRatio(density);
    m_backBuffer.fill(palette().window().color());

    QPainter buffer(&m_backBuffer);
    buffer.setFont(font());
    // Comes before the scaling, so that calcSize measures the same at every zoom.
    layOutBlocks(buffer);
    buffer.scale(zoom, zoom);
    // Shifts by whole canvas units: an offset of 75 at zoom 2 gives -37, not -37.5.
    buffer.translate(std::trunc(-scrollOffset.x() / zoom), std::trunc(-scrollOffset.y() / zoom));

    CanvasPainter canvas(buffer, palette(), m_drawingCache);
    paintWires(canvas);
    paintBlocks(canvas);
    if (mouseMode == MouseMode::DragWire)
        drawRubberWire(canvas);
    else if (mouseMode == MouseMode::RubberBand)
        drawRubberBand(canvas);
    buffer.end();

    painter->drawPixmap(0, 0, m_backBuffer);
}

void KvShaderEditorClient::layOutBlocks(QPainter& painter)
{
    const TShaderBlock* mainRoot = mainRootBlock();
    bool changed = false;
    for (const auto& block : blocks) {
        if (block->sizeDirty) {
            block->calcSize(block.get() == mainRoot ? shownThumbnail() : nullptr, &painter);
            changed = true;
        }
    }
    if (changed)
        emit extentsUpdated();
}

void KvShaderEditorClient::paintWires(CanvasPainter& painter) const
{
    for (const auto& block : blocks)
        block->paint(painter, true, nullptr, false);
}

void KvShaderEditorClient::paintBlocks(CanvasPainter& painter) const
{
    const TShaderBlock* mainRoot = mainRootBlock();
    const QSet<TShaderBlock*> selected(selection.begin(), selection.end());
    for (const auto& block : blocks)
        block->paint(painter, false, block.get() == mainRoot ? shownThumbnail() : nullptr,
                     selected.contains(block.get()));
}

void KvShaderEditorClient::drawRubberBand(CanvasPainter& painter) const
{
    painter.drawOutline(rubberBand(), painter.color(QPalette::Highlight), Qt::DashLine);
}

void KvShaderEditorClient::drawRubberWire(CanvasPainter& painter) const
{
    QColor color = painter.color(QPalette::Highlight);
    // These are the tests that dropWire makes, so green means that letting go here will connect.
    if (const auto wire = draggedConnection())
        color = canConnect(*wire->output, *wire->input) ? Qt::green : Qt::red;
    // drawWire puts the arrow at its second point, which has to be the input.
    if (currentInput)
        painter.drawWire(mousePoint, dragStart, color, Qt::DashLine);
    else
        painter.drawWire(dragStart, mousePoint, color, Qt::DashLine);
}
