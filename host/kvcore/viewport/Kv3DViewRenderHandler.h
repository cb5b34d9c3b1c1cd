#pragma once

#include "kvcore/render/KvRenderHandler.h"

#include <QPointer>

class Kv3DViewport;
class KvViewport;

/// Has a picture rendered at the size of a viewport, shows it there and writes it to a PNG file.
class Kv3DViewRenderHandler : public KvRenderHandler {
public:
    Kv3DViewRenderHandler(KvViewport* viewport, KvTime time, QString filePath);
    ~Kv3DViewRenderHandler() override;
    Q_DISABLE_COPY_MOVE(Kv3DViewRenderHandler)

    QSize getSize() const override { return m_size; }
    KvTime getTime() const override { return m_time; }
    bool finish(const QImage& picture) override;

private:
    QPointer<Kv3DViewport> m_view;
    QSize m_size;
    KvTime m_time;
    QString m_filePath;
};
