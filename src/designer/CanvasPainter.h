#pragma once

#include "designer/DrawingCache.h"

#include <QPalette>
#include <QTransform>

class QPainter;

/// Draws the elements of a network, in canvas coordinates. It lives for one paint.
class CanvasPainter {
public:
    /// `painter` already maps canvas coordinates to its device, by scaling and moving them.
    CanvasPainter(QPainter& painter, QPalette palette, DrawingCache& cache);

    /// From the current colour group.
    [[nodiscard]] QColor color(QPalette::ColorRole role) const { return m_palette.color(role); }
    [[nodiscard]] int titleHeight() const { return m_titleHeight; }

    /// Whether anything drawn in the area would reach the device.
    [[nodiscard]] bool isVisible(const QRect& area) const { return m_visibleArea.intersects(area); }

    void fill(const QRect& box, const QColor& color);
    /// The pattern moves with the box and is as fine as the device, at every zoom.
    void hatch(const QRect& box, const QColor& color, Qt::BrushStyle pattern);
    /// The line runs along the top and left pixels of the box, and just outside its bottom and right ones.
    void drawOutline(const QRect& box, const QColor& color, Qt::PenStyle style = Qt::SolidLine);
    /// One line of text, centred vertically in the box.
    void drawText(const QRect& box, Qt::AlignmentFlag horizontal, const QString& text, const QColor& color);
    void drawImage(QPoint topLeft, const QImage& image);
    void drawPort(QPoint centre, const QColor& color);
    /// A curve that leaves `start` and reaches `end` heading right, with an arrow head at the end.
    void drawWire(QPoint start, QPoint end, const QColor& color, Qt::PenStyle style = Qt::SolidLine);

private:
    void drawStamp(QPoint origin, const DrawingCache::Stamp& stamp);

    QPainter& m_painter;
    QPalette m_palette;
    DrawingCache& m_cache;
    QTransform m_toDevice;
    QTransform m_toCanvas;
    QRect m_visibleArea;
    int m_titleHeight;
};
