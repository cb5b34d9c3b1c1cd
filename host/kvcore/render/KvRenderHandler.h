#pragma once

#include "kvcore/scene/KvTime.h"

#include <QImage>
#include <QStringList>

/// Says which picture a render is to make, and receives it.
class KvRenderHandler {
public:
    virtual ~KvRenderHandler() = default;

    virtual QSize getSize() const = 0;
    virtual KvTime getTime() const = 0;

    /// Hears what the renderer warned of while making the picture, just before `finish`.
    virtual void takeWarnings(const QStringList& /*warnings*/) {}
    /// Shows or stores the picture. False when that failed.
    virtual bool finish(const QImage& picture) = 0;
};
