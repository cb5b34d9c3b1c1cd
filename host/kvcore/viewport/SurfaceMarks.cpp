/*
 * Finds which marked material each pixel shows and turns the borders between them into a
 * translucent overlay. The image is walked in cells: the map is filled for all of them first, and
 * only cells that can hold an outline or a tint are drawn afterwards. Drawing reads pixels of
 * neighbouring cells, so the two passes can't be merged.
 */
#include "kvcore/viewport/SurfaceMarks.h"

#include "kvcore/scene/KvPicker.h"
#include "kvcore/scene/KvScene.h"

#include <algorithm>

namespace {

/// A square of this many pixels whose corners show one surface is taken to show nothing else.
constexpr int cellSize = 6;
// The top byte stays zero so that each pixel's alpha can be or-ed in.
constexpr QRgb markColor = 0xffb040;
constexpr int tintAlpha = 110;
constexpr int alphaPerNeighbour = 85;

bool isMarked(const KvMaterial* material)
{
    return material && (material->isSelected() || material->isHighlighted());
}

/// Which marked surface each pixel shows. Rays are cast for single pixels only near outlines.
class MarkMap {
public:
    MarkMap(const KvCamera& camera, QSize size)
        : m_picker(camera, size), m_size(size), m_pixels(static_cast<size_t>(size.width()) * size.height())
    {
    }

    /// Fills one cell in, and tells whether anything is to be drawn in it.
    bool fillCell(const QRect& cell)
    {
        // The corners lie one pixel outside the cell, so a border that runs exactly between two
        // cells is noticed from both sides. A 6 by 6 cell is thus judged by an 8 by 8 square.
        const QRect reach = cell.adjusted(-1, -1, 1, 1);
        const KvMaterial* first = pick(reach.topLeft());
        const bool uniform =
            pick(reach.topRight()) == first && pick(reach.bottomLeft()) == first && pick(reach.bottomRight()) == first;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                m_pixels[indexOf(x, y)] = uniform ? first : pick({x, y});
        // A uniform cell that is selected but not highlighted has no outline inside it, so it is
        // skipped.
        return !uniform || (first && first->isHighlighted());
    }

    [[nodiscard]] int alphaAt(int x, int y) const
    {
        const KvMaterial* own = m_pixels[indexOf(x, y)];
        int others = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                others += m_pixels[indexOf(x + dx, y + dy)] != own ? 1 : 0;
        // One differing neighbour gives 85, two give 170 and three or more give 255. On a
        // highlighted surface the lower bound is 110, so a single differing neighbour doesn't show
        // beyond the tint.
        return std::clamp(others * alphaPerNeighbour, own && own->isHighlighted() ? tintAlpha : 0, 255);
    }

private:
    [[nodiscard]] const KvMaterial* pick(QPoint pixel) const
    {
        const KvMaterial* material = m_picker.pick(pixel).material;
        return isMarked(material) ? material : nullptr;
    }

    [[nodiscard]] size_t indexOf(int x, int y) const
    {
        // Coordinates beyond the image repeat its edge pixels, so a surface that is cut off by the
        // image gets no outline there.
        return static_cast<size_t>(std::clamp(y, 0, m_size.height() - 1)) * m_size.width() +
               std::clamp(x, 0, m_size.width() - 1);
    }

    KvPicker m_picker;
    QSize m_size;
    std::vector<const KvMaterial*> m_pixels;
};

} // namespace

QImage drawSurfaceMarks(const KvCamera& camera, QSize size)
{
    if (size.isEmpty() || std::ranges::none_of(kvScene->getMaterialList(), isMarked))
        return {};

    QImage marks(size, QImage::Format_ARGB32_Premultiplied);
    marks.fill(Qt::transparent);

    MarkMap map(camera, size);
    std::vector<QRect> cellsToDraw;
    for (int y = 0; y < size.height(); y += cellSize) {
        for (int x = 0; x < size.width(); x += cellSize) {
            const QRect cell = QRect(x, y, cellSize, cellSize) & marks.rect();
            if (map.fillCell(cell))
                cellsToDraw.push_back(cell);
        }
    }
    for (const QRect& cell : cellsToDraw)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                marks.setPixel(x, y, qPremultiply(markColor | qRgba(0, 0, 0, map.alphaAt(x, y))));
    return marks;
}
