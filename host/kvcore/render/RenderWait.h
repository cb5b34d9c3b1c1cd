#pragma once

#include <QImage>

#include <functional>
#include <stop_token>

/// Runs a render on another thread and waits for its picture. A shader that ends can still take hours, and the user's
/// unsaved work is in this process: so after a moment a modal dialog offers to cancel, which gives a null image.
[[nodiscard]] QImage waitForRender(const std::function<QImage(std::stop_token)>& render);
