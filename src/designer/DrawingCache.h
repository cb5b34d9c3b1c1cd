#pragma once

#include <QCache>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>

#include <functional>

class QPainter;

/// What is costly to draw and comes up again and again on a canvas: texts that are laid out, and small shapes that are
/// rasterised. None of it belongs to a particular block, so no edit of a network can make it stale.
class DrawingCache {
public:
    /// A small antialiased shape, ready to be copied to the device pixel for pixel.
    struct Stamp {
        QImage image;
        QPoint offset; ///< Of the image from the shape's origin, in device pixels.
    };

    enum class Shape { Port, ArrowHead };

    /// Prepares for drawing with this font and this many device pixels to a canvas pixel.
    void adaptTo(const QFont& font, qreal scale);

    /// Valid until the next call.
    const QStaticText& text(const QString& content);

    /// Valid until the next call. A shape that is new is drawn by `draw`, within `bounds` around its origin.
    const Stamp& stamp(Shape shape, const QColor& color, const QRectF& bounds,
                       const std::function<void(QPainter&)>& draw);

private:
    static constexpr int maximumTexts = 16384;

    QFont m_font;
    qreal m_scale = 1;
    QCache<QString, QStaticText> m_texts{maximumTexts};
    QHash<QPair<int, QRgb>, Stamp> m_stamps;
};
