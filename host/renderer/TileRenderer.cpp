#include "renderer/TileRenderer.h"

#include "renderer/Sampling.h"
#include "renderer/Stage.h"
#include "renderer/StageWorld.h"

#include <glm/glm.hpp>

namespace preview {
namespace {

using rsl::Scalar;
using rsl::Triple;

/// Where a sample lies, seen from the middle of its pixel. The samples thin out towards the edge of a tent that
/// reaches into the neighbouring pixels, so their plain average is filtered and no tile needs another's samples.
glm::vec2 sampleOffset(int sample, int count)
{
    constexpr float tentRadius = 0.85F;
    const glm::vec2 centred = 2.0F * spreadPoint(sample, count) - 1.0F;
    return tentRadius * glm::sign(centred) * (1.0F - glm::sqrt(1.0F - glm::abs(centred)));
}

glm::vec2 middleOf(QPoint pixel)
{
    return glm::vec2(pixel.x(), pixel.y()) + 0.5F;
}

std::uint32_t seedOf(QPoint pixel, int sample)
{
    return mixSeed(mixSeed(pixel.x(), pixel.y()), sample);
}

float coverageOf(const glm::vec3& opacity)
{
    return (opacity.r + opacity.g + opacity.b) / 3;
}

int toByte(float value)
{
    return value > 0 ? qRound(std::min(value, 1.0F) * 255) : 0;
}

} // namespace

void TileRenderer::render(const QRect& tile)
{
    m_pixels.clear();
    for (int y = tile.top(); y <= tile.bottom(); ++y) {
        for (int x = tile.left(); x <= tile.right(); ++x)
            m_pixels.push_back({{x, y}});
    }

    const Stage::Settings& settings = m_stage.settings();
    for (int sample = 0; sample < settings.quality.pixelSamples && !settings.stop.stop_requested(); ++sample)
        addSample(sample);
    if (m_stage.imager())
        runImager();

    for (const Pixel& pixel : m_pixels) {
        const glm::vec3 color = pixel.color + (1.0F - pixel.opacity) * settings.background;
        m_picture[ptrdiff_t(pixel.place.y()) * settings.size.width() + pixel.place.x()] =
            qRgb(toByte(color.r), toByte(color.g), toByte(color.b));
    }
}

void TileRenderer::addSample(int sample)
{
    const int count = m_stage.settings().quality.pixelSamples;
    const glm::vec2 offset = sampleOffset(sample, count);
    m_rays.clear();
    for (const Pixel& pixel : m_pixels) {
        m_rays.push_back(
            {.direction = m_stage.view().directionThrough(middleOf(pixel.place) + offset),
             .seed = seedOf(pixel.place, sample),
             .pixelSample = PixelSample{seedOf(pixel.place, 0), std::uint16_t(sample), std::uint16_t(count)}});
    }
    m_hits.assign(m_rays.size(), {});
    m_tracer.trace(m_rays, {}, m_hits);

    for (size_t i = 0; i < m_pixels.size(); ++i) {
        // A sample far brighter than white would make its edge jagged; but an imager may want to dim it.
        const glm::vec3 color = m_stage.imager() ? m_hits[i].color : glm::clamp(m_hits[i].color, 0.0F, 1.0F);
        m_pixels[i].color += color / float(count);
        m_pixels[i].opacity += m_hits[i].opacity / float(count);
    }
}

void TileRenderer::runImager()
{
    rsl::Batch& batch = m_imagerBatch;
    const bool withNeighbours = m_stage.imager()->program().usesDerivatives();
    batch.reset(int(m_pixels.size()), withNeighbours);
    batch.attach(rsl::Role::Imager, m_stage.imager());

    rsl::Globals globals = batch.globals();
    globals.fill(Scalar::du, 1 / float(m_stage.view().size().width()));
    globals.fill(Scalar::dv, 1 / float(m_stage.view().size().height()));
    globals.fill(Scalar::time, m_stage.snapshot().time);
    for (int point = 0; point < batch.points(); ++point) {
        const Pixel& pixel = m_pixels[point];
        batch.setSeed(point, seedOf(pixel.place, -1));
        setUpImagerLane(point, pixel, {0, 0});
        if (withNeighbours) {
            setUpImagerLane(batch.uNeighbour(point), pixel, {1, 0});
            setUpImagerLane(batch.vNeighbour(point), pixel, {0, 1});
        }
    }

    StageWorld world(m_stage);
    batch.run(rsl::Role::Imager, world);

    for (int point = 0; point < batch.points(); ++point) {
        Pixel& pixel = m_pixels[point];
        // An imager says how much of the background is left by alpha or by Oi, whichever it changes.
        const float alpha = globals.get(Scalar::alpha, point);
        const glm::vec3 opacity =
            alpha == coverageOf(pixel.opacity) ? globals.get(Triple::Oi, point) : glm::vec3(alpha);
        pixel.opacity = glm::clamp(opacity, 0.0F, 1.0F);
        pixel.color = globals.get(Triple::Ci, point);
    }
}

/// To an imager P is the place in the raster, and s and t run from 0 to 1 across the picture.
void TileRenderer::setUpImagerLane(int lane, const Pixel& pixel, glm::vec2 offset)
{
    const QSize size = m_stage.view().size();
    const glm::vec2 place = middleOf(pixel.place) + offset;
    const glm::vec2 st = place / glm::vec2(size.width(), size.height());

    rsl::Globals globals = m_imagerBatch.globals();
    globals.set(Triple::P, lane, {place, 0});
    globals.set(Triple::Ci, lane, pixel.color);
    globals.set(Triple::Oi, lane, pixel.opacity);
    globals.set(Scalar::alpha, lane, coverageOf(pixel.opacity));
    globals.set(Scalar::s, lane, st.x);
    globals.set(Scalar::t, lane, st.y);
    globals.set(Scalar::u, lane, st.x);
    globals.set(Scalar::v, lane, st.y);
}

} // namespace preview
