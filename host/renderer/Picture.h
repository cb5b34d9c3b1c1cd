#pragma once

#include <QImage>

namespace preview {

class Stage;

/// Renders a stage on the threads of the global pool and the calling one. Null when a stop was requested.
QImage renderPicture(Stage& stage);

} // namespace preview
