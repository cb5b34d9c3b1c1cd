/*
 * Draws boxes, text, images, ports and wires given in canvas coordinates, and fits outlines and
 * stamps to whole device pixels. Such a shape is placed with m_toDevice and mapped back with
 * m_toCanvas, so that the painter's own transform lands it on those pixels. Text and stamps come
 * from the cache, which the constructor adapts to font and scale before anything is drawn. Methods
 * that switch on antialiasing or smooth scaling switch it off again for the next one.
 */
#include "designer/CanvasPainter.h"

#include "designer/BlockGeometry.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QtMath>

#include <array>
#include <cmath>

namespace {

constexpr int WireWidth = 2;
constexpr int ArrowLength = 4;
/// How far the ink of a wire, a port or an arrow head can lie from the point that it is drawn at.
constexpr int InkReach = 6;
constexpr QRectF stampBounds(-InkReach, -InkReach, 2 * InkReach, 2 * InkReach);

QPen wirePen(const QColor& color, Qt::PenStyle style)
{
    return {color, WireWidth, style, Qt::SquareCap, Qt::BevelJoin};
}

/// The four points of the cubic Bezier curve.
std::array<QPoint, 4> wireCurve(QPoint start, QPoint end)
{
    const QPoint span = end - start;
    // Both handles are half as long as the distance between the ends, and level with them. From
    // (0, 0) to (30, 40) the distance is 50, so the inner points are (25, 0) and (5, 40).
    const float bend = std::hypot(static_cast<float>(span.x()), static_cast<float>(span.y())) / 2;
    return {start, QPoint(static_cast<int>(start.x() + bend), start.y()),
            QPoint(static_cast<int>(end.x() - bend), end.y()), end};
}

// A Bezier curve stays within the hull of its four points, so their box is enough. The inner
// points share the heights of the ends, so two values settle top and bottom.
QRect inkBounds(const std::array<QPoint, 4>& curve)
{
    const auto [left, right] = std::minmax({curve[0].x(), curve[1].x(), curve[2].x(), curve[3].x()});
    const auto [top, bottom] = std::minmax({curve[0].y(), curve[3].y()});
    return {QPoint(left - InkReach, top - InkReach), QPoint(right + InkReach, bottom + InkReach)};
}

} // namespace

// Members are initialised in the order of their declaration, and m_toCanvas and m_visibleArea need
// the ones before them. At scale 2 with the canvas moved by -50, a device 800 pixels wide shows x
// from 50 to 450.
CanvasPainter::CanvasPainter(QPainter& painter, QPalette palette, DrawingCache& cache)
    : m_painter(painter), m_palette(std::move(palette)), m_cache(cache), m_toDevice(painter.deviceTransform()),
      m_toCanvas(m_toDevice.inverted()),
      m_visibleArea(
          m_toCanvas.mapRect(QRectF(0, 0, painter.device()->width(), painter.device()->height())).toAlignedRect()),
      m_titleHeight(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight))
{
    m_cache.adaptTo(painter.font(), m_toDevice.m11());
    // drawOutline relies on this: with a brush set, drawRect would fill the box.
    m_painter.setBrush(Qt::NoBrush);
}

void CanvasPainter::fill(const QRect& box, const QColor& color)
{
    m_painter.fillRect(box, color);
}

void CanvasPainter::hatch(const QRect& box, const QColor& color, Qt::BrushStyle pattern)
{
    const QPoint corner = m_toDevice.map(box.topLeft());
    QBrush brush(color, pattern);
    // The painter applies m_toDevice after this transform, which cancels m_toCanvas and leaves
    // just the shift to the corner.
    brush.setTransform(QTransform::fromTranslate(corner.x(), corner.y()) * m_toCanvas);
    m_painter.fillRect(box, brush);
}

void CanvasPainter::drawOutline(const QRect& box, const QColor& color, Qt::PenStyle style)
{
    // A whole number of device pixels, so that all four sides are equally strong at every zoom.
    const qreal strength = std::max(1.0, std::floor(m_toDevice.m11()));
    const QPointF topLeft = m_toDevice.map(QPointF(box.topLeft()));
    const QPointF bottomRight = m_toDevice.map(QPointF(box.topLeft() + QPoint(box.width(), box.height())));
    const QRect pixels(QPoint(qFloor(topLeft.x()), qFloor(topLeft.y())),
                       QPoint(qFloor(bottomRight.x()), qFloor(bottomRight.y())));
    // The raster engine strokes a thin pen pixel by pixel, so that outlines took most of a paint. Four fills give the
    // same pixels, but only where a side is a line of its own.
    if (style == Qt::SolidLine && strength == 1 && pixels.width() > 2 && pixels.height() > 2) {
        for (const QRect side :
             {QRect(pixels.topLeft(), QSize(pixels.width(), 1)), QRect(pixels.bottomLeft(), QSize(pixels.width(), 1)),
              QRect(pixels.topLeft(), QSize(1, pixels.height())), QRect(pixels.topRight(), QSize(1, pixels.height()))})
            m_painter.fillRect(m_toCanvas.mapRect(QRectF(side)), color);
        return;
    }
    QPen pen(color, strength, style, Qt::SquareCap, Qt::MiterJoin);
    // The strength is already in device pixels; without this, a scale of 2.5 would widen 2 to 5.
    pen.setCosmetic(true);
    m_painter.setPen(pen);
    m_painter.drawRect(box);
}

void CanvasPainter::drawText(const QRect& box, Qt::AlignmentFlag horizontal, const QString& text, const QColor& color)
{
    const QStaticText& laidOut = m_cache.text(text);
    const QSizeF slack = QSizeF(box.size()) - laidOut.size();
    // With 40 to spare, the indent is 0 for left, 40 for right and 20 for centred text. Text wider
    // than the box gives a negative slack and sticks out.
    const qreal indent = horizontal == Qt::AlignLeft ? 0 : slack.width() / (horizontal == Qt::AlignRight ? 1 : 2);
    m_painter.setPen(color);
    m_painter.drawStaticText(box.topLeft() + QPoint(qFloor(indent), qFloor(slack.height() / 2)), laidOut);
}

void CanvasPainter::drawImage(QPoint topLeft, const QImage& image)
{
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.drawImage(topLeft, image);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void CanvasPainter::drawPort(QPoint centre, const QColor& color)
{
    drawStamp(centre, m_cache.stamp(DrawingCache::Shape::Port, color, stampBounds, [&](QPainter& painter) {
        painter.setPen(Qt::black);
        painter.setBrush(color);
        painter.drawEllipse(QPoint(), PortRadius, PortRadius);
    }));
}

void CanvasPainter::drawWire(QPoint start, QPoint end, const QColor& color, Qt::PenStyle style)
{
    const std::array<QPoint, 4> curve = wireCurve(start, end);
    if (!isVisible(inkBounds(curve)))
        return;

    QPainterPath path(start);
    path.cubicTo(curve[1], curve[2], end);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.strokePath(path, wirePen(color, style));
    m_painter.setRenderHint(QPainter::Antialiasing, false);

    // The curve arrives heading right, so the arrow needs no turning; its tip is the origin. It is
    // solid even on a dashed wire.
    drawStamp(end, m_cache.stamp(DrawingCache::Shape::ArrowHead, color, stampBounds, [&](QPainter& painter) {
        painter.setPen(wirePen(color, Qt::SolidLine));
        painter.setBrush(color);
        painter.drawPolygon(QPolygon({{-ArrowLength, ArrowLength}, {-ArrowLength, -ArrowLength}, {0, 0}}));
    }));
}

// The origin is rounded to a whole device pixel and the image keeps its own size, so its pixels
// are copied one to one.
void CanvasPainter::drawStamp(QPoint origin, const DrawingCache::Stamp& stamp)
{
    const QRect pixels(m_toDevice.map(origin) + stamp.offset, stamp.image.size());
    m_painter.drawImage(m_toCanvas.mapRect(QRectF(pixels)), stamp.image);
}
