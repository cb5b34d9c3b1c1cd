/*
 * Draws a shader's icon, a picture above a wrapped caption, and gives its size and its place in
 * the order. The constructor measures the caption once and fixes the size; paintItem later lays
 * out the text with the same width and wrap rules, so the two must be changed together. The
 * picture is decoded on demand and kept until the definition's thumbnail data changes. Constructor
 * and destructor keep the definition's iconItem in step, which allows for one icon per definition
 * at a time.
 */
#include "catalog/KvShaderIconViewItem.h"

#include "catalog/CatalogTree.h"
#include "kvcore/widgets/KvStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTextLayout>

namespace {

constexpr int pictureExtent = 91;
constexpr int padding = 4;
constexpr int captionInset = 1;
// 91 + 2 * 4 = 99 pixels, the width of the whole icon and the side of the square that holds its
// picture.
constexpr int iconExtent = pictureExtent + 2 * padding;
/// Every caption has room for this many lines, which keeps the grid even.
constexpr int captionLines = 2;

QTextOption captionOption()
{
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

/// Lets a caption wrap after its underscores.
QString breakable(QString caption)
{
    // The zero-width space goes into a copy, so the caption itself stays free of it.
    return caption.replace('_', QStringLiteral("_\u200B"));
}

/// Under the host's style its own; otherwise what goes with the plain selection that is drawn then.
KvTextStyle captionStyle(const QStyleOption& option, const QFont& font)
{
    if (const auto* hostStyle = qobject_cast<const KvStyle*>(QApplication::style()))
        return hostStyle->getTextStyle(KvStyle::TE_ThumbnailCaption);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    return {option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), font};
}

// With a line spacing of 15, a caption of one line still gets 2 * 15 + 4 = 34 pixels, and one that
// wraps into three lines gets 49.
int captionHeight(const QWidget& view, const QString& caption)
{
    // The default option stands for an icon that is not selected; only the font matters here.
    const QFont font = captionStyle(QStyleOption(), view.font()).font;
    QTextLayout layout(breakable(caption), font);
    layout.setTextOption(captionOption());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(iconExtent - 2 * captionInset);
    layout.endLayout();
    return std::max(layout.lineCount(), captionLines) * QFontMetrics(font).lineSpacing() + padding;
}

} // namespace

// The base gets no view, as it would insert the item at once, and a sorted view would have to
// place it before its definition is set.
KvShaderIconViewItem::KvShaderIconViewItem(const QWidget& view, KvShaderDefinition* definition)
    : QListWidgetItem(definition->label, nullptr, UserType), caption(definition->label), definition(definition)
{
    // Without the drag flag Qt starts no drag of its own; the view does that in mouseMoveEvent.
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setSizeHint({iconExtent, iconExtent + captionHeight(view, caption)});
    definition->iconItem = this;
}

KvShaderIconViewItem::~KvShaderIconViewItem()
{
    definition->iconItem = nullptr;
}

KvShaderIconViewItem* KvShaderIconViewItem::from(QListWidgetItem* item)
{
    return dynamic_cast<KvShaderIconViewItem*>(item);
}

QPixmap KvShaderIconViewItem::picture() const
{
    if (!definition->pixmap.isNull())
        return definition->pixmap;
    // The data is compared on each call, so a changed thumbnail shows at the next paint without
    // being announced.
    if (m_thumbnail.isNull() || m_decodedData != definition->getThumbnailData()) {
        m_decodedData = definition->getThumbnailData();
        m_thumbnail = QPixmap::fromImage(definition->getThumbnail());
        if (m_thumbnail.isNull())
            m_thumbnail = KvStyle::missingThumbnail();
        // The placeholder passes through here too. A thumbnail of 182 by 182 becomes 91 by 91.
        if (m_thumbnail.width() != pictureExtent)
            m_thumbnail = m_thumbnail.scaledToHeight(pictureExtent, Qt::SmoothTransformation);
    }
    return m_thumbnail;
}

void KvShaderIconViewItem::paintItem(QPainter& painter, const QStyleOptionViewItem& option) const
{
    const QStyle& style = *QApplication::style();
    const QRect pictureRect(option.rect.topLeft(), QSize(iconExtent, iconExtent));
    const QRect captionRect = option.rect.adjusted(0, iconExtent, 0, 0);
    QStyleOption part = option;
    // Frame and band are told only whether the icon is selected; hover and focus are dropped.
    part.state = option.state & QStyle::State_Selected;

    painter.save();
    // The size stays fixed after a rename, so a longer caption may need more room than it has. The
    // clip keeps it off the neighbours.
    painter.setClipRect(option.rect, Qt::IntersectClip);
    // Only the host's style knows the two elements.
    if (!qobject_cast<const KvStyle*>(&style))
        style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, option.widget);
    style.drawPrimitive(KvStyle::PE_ThumbnailFrame, &part, &painter);
    style.drawItemPixmap(&painter, pictureRect, Qt::AlignCenter, picture());
    // The frame was given the whole icon; the band gets only what lies below the picture square.
    part.rect = captionRect;
    style.drawPrimitive(KvStyle::PE_ThumbnailCaptionBand, &part, &painter, option.widget);

    const KvTextStyle text = captionStyle(option, option.font);
    painter.setPen(text.color);
    painter.setFont(text.font);
    painter.drawText(captionRect.adjusted(captionInset, 0, -captionInset, 0), breakable(caption), captionOption());
    painter.restore();
}

bool KvShaderIconViewItem::operator<(const QListWidgetItem& other) const
{
    // When just one of the two is the reset item, that one comes first whatever the names are.
    // Otherwise case is ignored, so "brass" comes before "Chrome".
    const bool isReset = isResetItem(*definition);
    if (isReset != isResetItem(*static_cast<const KvShaderIconViewItem&>(other).definition))
        return isReset;
    return text().compare(other.text(), Qt::CaseInsensitive) < 0;
}
