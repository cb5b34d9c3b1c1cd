#include "renderer/Picture.h"

#include "renderer/Stage.h"
#include "renderer/TileRenderer.h"

#include <QFutureSynchronizer>
#include <QtConcurrentRun>

namespace preview {
namespace {

std::vector<QRect> tilesOf(const QRect& frame)
{
    constexpr QSize size = TileRenderer::tileSize;
    std::vector<QRect> tiles;
    for (int y = 0; y < frame.height(); y += size.height()) {
        for (int x = 0; x < frame.width(); x += size.width())
            tiles.push_back(QRect({x, y}, size) & frame);
    }
    return tiles;
}

void renderTiles(Stage& stage, QImage& picture)
{
    const std::vector<QRect> tiles = tilesOf(picture.rect());
    auto* const pixels = reinterpret_cast<QRgb*>(picture.bits());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        TileRenderer renderer(stage, pixels);
        for (size_t tile = next++; tile < tiles.size() && !stage.settings().stop.stop_requested(); tile = next++)
            renderer.render(tiles[tile]);
    };

    QFutureSynchronizer<void> helpers;
    for (int thread = 1; thread < QThreadPool::globalInstance()->maxThreadCount(); ++thread)
        helpers.addFuture(QtConcurrent::run(work));
    work();
    helpers.waitForFinished();
}

} // namespace

QImage renderPicture(Stage& stage)
{
    QImage picture(stage.settings().size, QImage::Format_RGB32);
    if (picture.isNull())
        return {};

    // A shader that runs away is switched off while some tiles are done and others are not. Which ones is a matter
    // of chance, so all are done again without it; but once the time is up, that would only lose what was done.
    for (;;) {
        const size_t switchedOff = stage.runawayCount();
        renderTiles(stage, picture);
        if (stage.settings().stop.stop_requested())
            return {};
        if (stage.runawayCount() == switchedOff || stage.isOutOfTime())
            return picture;
    }
}

} // namespace preview
