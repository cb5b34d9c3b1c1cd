#pragma once

#include "rsl/Texture.h"

#include <QImage>

#include <memory>
#include <vector>

namespace preview {

/// An image prepared for filtered look-ups. Any number of threads may read it.
class TextureMap final : public rsl::Texture {
public:
    /// Reads an image of any format that Qt knows, whatever the file is called. Null when it cannot be read.
    static std::shared_ptr<const TextureMap> load(const QString& path);

    /// Writes an image as an environment map of latitudes and longitudes.
    [[nodiscard]] static bool saveAsEnvironment(QImage image, const QString& path);

    explicit TextureMap(const QImage& image);

    glm::ivec2 resolution() const override { return {m_levels.front().width(), m_levels.front().height()}; }
    int channels() const override { return m_channels; }
    bool isEnvironment() const override { return m_isEnvironment; }

    /// (0, 0) is the top left corner, and the image repeats.
    glm::vec4 sample(glm::vec2 st, glm::vec2 width) const override;
    /// Takes the image for a map of latitudes and longitudes, with +z at its top and +x at its left edge.
    glm::vec4 sampleDirection(glm::vec3 direction, float angle) const override;

private:
    enum class Poles { Repeat, Clamp };

    static glm::vec4 bilinear(const QImage& level, glm::vec2 point, Poles poles);
    glm::vec4 trilinear(glm::vec2 point, float widthInTexels, Poles poles) const;

    /// Each half as large as the one before, down to one texel.
    std::vector<QImage> m_levels;
    int m_channels;
    bool m_isEnvironment;
};

} // namespace preview
