#pragma once

namespace preview {

/// How much work a picture gets.
struct Quality {
    /// A power of two. A single sample lies in the middle of its pixel.
    int pixelSamples;
    /// The most rays that one call of a shader function sends from one sample.
    int maxRays;
    /// The points of an area light that shine on one sample.
    int areaLightSamples;
};

inline constexpr Quality draftQuality{.pixelSamples = 1, .maxRays = 8, .areaLightSamples = 8};
inline constexpr Quality fullQuality{.pixelSamples = 16, .maxRays = 64, .areaLightSamples = 4};

} // namespace preview
