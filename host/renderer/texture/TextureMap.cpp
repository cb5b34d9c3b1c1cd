/*
 * Loads images, halves them level by level, and answers look-ups from the levels that suit the
 * width asked for. `sample` splits a long footprint into several round probes and
 * `sampleDirection` turns a direction into a point of the map. Both go through `trilinear`, which
 * picks two levels, and `bilinear`, which reads four texels of one.
 */
#include "renderer/texture/TextureMap.h"

#include <QImageReader>
#include <QSaveFile>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace preview {
namespace {

constexpr auto kindKey = "MapKind";
constexpr auto latLongKind = "latlong";

/// A stretched footprint is averaged from up to this many round ones along its length.
constexpr float maxProbes = 8;
/// A file of a few kilobytes can stand for more texels than the memory holds.
constexpr qint64 maxTexels = qint64{16384} * 8192;

/// Averages blocks of two by two texels. QImage::scaled would weigh by alpha, which is plain data in a texture.
QImage halved(const QImage& image)
{
    // Rounds up: 5 texels become 3, and a side of 1 stays 1. The last row or column of an odd side
    // is paired with itself.
    QImage half((image.width() + 1) / 2, (image.height() + 1) / 2, image.format());
    for (int y = 0; y < half.height(); ++y) {
        const uchar* upper = image.constScanLine(2 * y);
        const uchar* lower = image.constScanLine(std::min(2 * y + 1, image.height() - 1));
        uchar* out = half.scanLine(y);
        for (int x = 0; x < half.width(); ++x) {
            // Byte offsets: two texels of four bytes each for every texel of the result.
            const int left = 8 * x;
            const int right = 4 * std::min(2 * x + 1, image.width() - 1);
            for (int c = 0; c < 4; ++c)
                *out++ = uchar((upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
        }
    }
    return half;
}

} // namespace

std::shared_ptr<const TextureMap> TextureMap::load(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Checked before the pixels are decoded. A format that does not tell its size gives -1 by -1,
    // whose product of 1 lets the image through to be read.
    if (const QSize size = reader.size(); qint64(size.width()) * size.height() > maxTexels)
        return nullptr;
    auto texture = std::make_shared<TextureMap>(reader.read());
    // An image is also null when there was no memory for it.
    return texture->m_levels.back().isNull() ? nullptr : texture;
}

bool TextureMap::saveAsEnvironment(QImage image, const QString& path)
{
    image.setText(kindKey, latLongKind);
    // Writes to a temporary file that replaces the target at the commit, so a failure leaves an
    // existing target as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.flush() && file.commit();
}

// The channels are counted on the image as given, since the converted one has four in any case.
// Eight-bit grey counts 1, and colour with alpha 4.
TextureMap::TextureMap(const QImage& image)
    : m_levels{image.convertToFormat(QImage::Format_RGBA8888)},
      m_channels((image.depth() <= 16 && image.isGrayscale() ? 1 : 3) + (image.hasAlphaChannel() ? 1 : 0)),
      m_isEnvironment(image.text(kindKey) == latLongKind)
{
    // A null image measures 0 by 0, so the loop also ends when memory runs out, with a null level
    // at the back for `load` to find.
    while (m_levels.back().width() > 1 || m_levels.back().height() > 1)
        m_levels.push_back(halved(m_levels.back()));
}

glm::vec4 TextureMap::sample(glm::vec2 st, glm::vec2 width) const
{
    const glm::vec2 extent = glm::clamp(width, 0.0F, 1.0F);
    // At least one texel each way, which also keeps the division below from meeting zero.
    const glm::vec2 texels = glm::max(extent * glm::vec2(resolution()), 1.0F);
    const float longer = std::max(texels.x, texels.y);
    // A footprint of 16 by 4 texels takes 4 probes, each 4 wide. Beyond a ratio of 8 the probes
    // grow wider than the short side, which blurs but leaves no gaps.
    const float probes = std::min(std::round(longer / std::min(texels.x, texels.y)), maxProbes);
    const glm::vec2 axis = texels.x > texels.y ? glm::vec2(extent.x, 0) : glm::vec2(0, extent.y);

    glm::vec4 sum(0);
    // Probes sit at the middle of equal parts: four of them at -0.375, -0.125, 0.125 and 0.375 of
    // the length.
    for (int i = 0; i < int(probes); ++i)
        sum += trilinear(st + axis * ((float(i) + 0.5F) / probes - 0.5F), longer / probes, Poles::Repeat);
    return sum / probes;
}

glm::vec4 TextureMap::sampleDirection(glm::vec3 direction, float angle) const
{
    constexpr float pi = std::numbers::pi_v<float>;
    // Runs from -pi to pi; `bilinear` wraps the negative half to the right half of the image. The
    // direction need not be of unit length.
    const float longitude = std::atan2(direction.y, direction.x);
    const float fromTop = std::atan2(std::hypot(direction.x, direction.y), direction.z);
    // The rows span pi, so an angle of pi / 64 covers 8 of 512 rows.
    return trilinear({longitude / (2 * pi), fromTop / pi}, angle / pi * float(resolution().y), Poles::Clamp);
}

glm::vec4 TextureMap::trilinear(glm::vec2 point, float widthInTexels, Poles poles) const
{
    // Written as a negation so that a NaN width also ends here, before it could become an index.
    if (!(widthInTexels > 1))
        return bilinear(m_levels.front(), point, poles);

    const float level = std::log2(widthInTexels);
    // Also keeps `finer + 1` below within the levels.
    if (level >= float(m_levels.size() - 1))
        return bilinear(m_levels.back(), point, poles);
    const auto finer = size_t(level);
    // A width of 6 texels gives level 2.58: levels 2 and 3, with 0.58 of the coarser.
    return glm::mix(bilinear(m_levels[finer], point, poles), bilinear(m_levels[finer + 1], point, poles),
                    level - float(finer));
}

glm::vec4 TextureMap::bilinear(const QImage& level, glm::vec2 point, Poles poles)
{
    const glm::ivec2 count(level.width(), level.height());
    // A clamped y is not wrapped, or the bottom pole at 1 would turn into the top at 0.
    const glm::vec2 inside(glm::fract(point.x), poles == Poles::Clamp ? point.y : glm::fract(point.y));
    // Texel centres lie at halves: in a row of 4, the point 0.5 gives position 1.5, an even mix of
    // texels 1 and 2.
    const glm::vec2 position = inside * glm::vec2(count) - 0.5F;
    const glm::ivec2 corner(glm::floor(position));
    const glm::vec2 weight = position - glm::vec2(corner);

    const auto texel = [&](int x, int y) {
        // The corner can be -1, and `%` would keep it negative, so the count is added first.
        const int row = poles == Poles::Clamp ? std::clamp(y, 0, count.y - 1) : (y + count.y) % count.y;
        const uchar* bytes = level.constScanLine(row) + ptrdiff_t(4) * ((x + count.x) % count.x);
        return glm::vec4(bytes[0], bytes[1], bytes[2], bytes[3]);
    };
    const auto alongRow = [&](int y) { return glm::mix(texel(corner.x, y), texel(corner.x + 1, y), weight.x); };
    return glm::mix(alongRow(corner.y), alongRow(corner.y + 1), weight.y) / 255.0F;
}

} // namespace preview
