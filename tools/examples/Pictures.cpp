/*
 * Turns rendered pictures and measured networks into thumbnails, a contact sheet and drawings. The
 * thumbnail and the sheet shrink pictures through one shared helper, which keeps their
 * proportions. The drawing of a network takes its size from the layout, so the blocks must have
 * their places before it is made.
 */
#include "examples/Pictures.h"

#include "blocks/TBlockList.h"
#include "designer/CanvasPainter.h"
#include "examples/Layout.h"

#include <QBuffer>
#include <QPainter>

namespace {

QImage reduced(const QImage& picture, int size)
{
    return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QByteArray thumbnailOf(const QImage& picture)
{
    constexpr int thumbnailSize = 91;
    QBuffer png;
    reduced(picture, thumbnailSize).save(&png, "PNG");
    return png.data();
}

QImage contactSheet(const std::vector<Photograph>& photographs)
{
    constexpr int columns = 7;
    constexpr int size = 152;
    constexpr int gap = 10;
    constexpr int captionHeight = 22;
    // A cell is 162 wide and 179 high: the picture, its caption and the space to the next cell.
    constexpr QSize cell(size + gap, size + captionHeight + gap / 2);

    // Rounds up, so that 8 photographs get (8 + 6) / 7 = 2 rows.
    const int rows = (int(photographs.size()) + columns - 1) / columns;
    QImage sheet(columns * cell.width() + gap, rows * cell.height() + gap, QImage::Format_RGB32);
    sheet.fill(0x101216);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(0xd0d4dc));
    for (int index = 0; const auto& [name, picture] : photographs) {
        const QPoint corner(gap + index % columns * cell.width(), gap + index / columns * cell.height());
        painter.drawImage(corner, reduced(picture, size));
        // The caption reaches one gap past the picture on both sides, which leaves room for longer
        // names.
        painter.drawText(QRect(corner + QPoint(-gap, size), QSize(size + 2 * gap, captionHeight)), Qt::AlignCenter,
                         name);
        ++index;
    }
    return sheet;
}

QImage drawNetwork(const TBlockList& network, const QImage& thumbnail)
{
    const QRect bounds = networkBounds(network);
    // Adding the left and top offsets again leaves about the same margin on the right and below.
    QImage picture(bounds.right() + bounds.left(), bounds.bottom() + bounds.top(), QImage::Format_RGB32);
    picture.fill(QApplication::palette().window().color());
    QPainter painter(&picture);
    DrawingCache cache;
    CanvasPainter canvas(painter, QApplication::palette(), cache);
    // The first pass goes over all blocks before the second begins, so whatever it draws lies
    // beneath.
    for (const bool wiresPass : {true, false}) {
        for (const auto& block : network) {
            const bool showsThumbnail = block->blockClass == TBlockClass::Root && !thumbnail.isNull();
            block->paint(canvas, wiresPass, showsThumbnail ? &thumbnail : nullptr, false);
        }
    }
    return picture;
}
