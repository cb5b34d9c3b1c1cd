#pragma once

#include <QColor>

#include <chrono>

struct KvRenderOptions {
    enum class Quality {
        Draft, ///< for viewports: one sample a pixel and few rays
        Full
    };

    Quality quality = Quality::Full;
    /// What shows where nothing covers the picture.
    QColor background{46, 49, 56};
    /// How long the shaders of a render may run in all. Those that still run then are switched off, with a warning,
    /// and the picture is finished without them; the rest of a render takes a small part of this.
    std::chrono::milliseconds shadingTimeLimit = std::chrono::seconds(45);
};
