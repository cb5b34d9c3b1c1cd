#pragma once

#include <QColor>

struct KvRenderOptions {
    enum class Quality {
        Draft, ///< for viewports: one sample a pixel and few rays
        Full
    };

    Quality quality = Quality::Full;
    /// What shows where nothing covers the picture.
    QColor background{46, 49, 56};
};
