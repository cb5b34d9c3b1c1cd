#pragma once

#include <QImage>

class KvCamera;

/// What a view lays over its picture: an outline around the selected surfaces, and a tint on the highlighted one.
/// Null when there are none of either.
[[nodiscard]] QImage drawSurfaceMarks(const KvCamera& camera, QSize size);
