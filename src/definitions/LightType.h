#pragma once

#include <QtGlobal>

/// The kind of light that a light shader is for. The codes are stored in network files.
enum class LightType : qint32 {
    None = -1, ///< Not a light, or a light whose kind was never chosen.
    Distant = 0,
    Spot = 1,
    Point = 2,
    Ambient = 3, ///< Global illumination.
    Area = 4,    ///< Attached to surfaces.
};
