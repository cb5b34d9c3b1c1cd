#pragma once

#include "renderer/Tracer.h"

#include <QRect>
#include <QRgb>

namespace preview {

/// Turns small rectangles of the picture into pixels. Each thread has its own.
class TileRenderer {
public:
    /// One sample of each pixel of a tile just fills a batch.
    static constexpr QSize tileSize{16, rsl::Batch::maxPoints / 16};

    /// `picture` is the first of all the picture's pixels, which lie row after row.
    TileRenderer(Stage& stage, QRgb* picture) : m_stage(stage), m_picture(picture), m_tracer(stage) {}

    void render(const QRect& tile);

private:
    struct Pixel {
        QPoint place;
        glm::vec3 color{}; ///< multiplied by the opacity
        glm::vec3 opacity{};
    };

    void addSample(int sample);
    void runImager();
    void setUpImagerLane(int lane, const Pixel& pixel, glm::vec2 offset);

    Stage& m_stage;
    QRgb* m_picture;
    Tracer m_tracer;
    rsl::Batch m_imagerBatch;
    std::vector<Pixel> m_pixels;
    std::vector<Ray> m_rays;
    std::vector<rsl::Hit> m_hits;
};

} // namespace preview
