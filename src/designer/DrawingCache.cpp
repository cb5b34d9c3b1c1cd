/*
 * Keeps laid-out texts and rasterised shapes for one font and scale at a time. adaptTo sets both
 * and has to precede text and stamp, which look an entry up and build it only on a miss.
 */
#include "designer/DrawingCache.h"

#include <QPainter>

void DrawingCache::adaptTo(const QFont& font, qreal scale)
{
    if (font == m_font && scale == m_scale)
        return;
    m_font = font;
    m_scale = scale;
    // The keys name neither font nor scale, so entries kept from before would be served as if they
    // fitted.
    m_texts.clear();
    m_stamps.clear();
}

const QStaticText& DrawingCache::text(const QString& content)
{
    QStaticText* text = m_texts.object(content);
    if (!text) {
        text = new QStaticText(content);
        text->setTextFormat(Qt::PlainText);
        text->prepare(QTransform::fromScale(m_scale, m_scale), m_font);
        m_texts.insert(content, text);
    }
    return *text;
}

const DrawingCache::Stamp& DrawingCache::stamp(Shape shape, const QColor& color, const QRectF& bounds,
                                               const std::function<void(QPainter&)>& draw)
{
    Stamp& stamp = m_stamps[{static_cast<int>(shape), color.rgba()}];
    if (stamp.image.isNull()) {
        // Rounds outwards to whole pixels: at scale 1.5, bounds of (-3, -3) sized 6x6 give (-5,
        // -5) sized 10x10.
        const QRect pixels = QTransform::fromScale(m_scale, m_scale).mapRect(bounds).toAlignedRect();
        stamp.offset = pixels.topLeft();
        stamp.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        stamp.image.fill(Qt::transparent);
        QPainter painter(&stamp.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-stamp.offset);
        painter.scale(m_scale, m_scale);
        draw(painter);
    }
    return stamp;
}
