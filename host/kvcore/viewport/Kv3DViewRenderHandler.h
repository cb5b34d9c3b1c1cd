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
    void takeWarnings(const QStringList& warnings) override { m_warnings = warnings; }
    bool finish(const QImage& picture) override;

    /// What the renderer warned of while making the picture.
    [[nodiscard]] const QStringList& getWarnings() const { return m_warnings; }

private:
    QPointer<Kv3DViewport> m_view;
    QSize m_size;
    KvTime m_time;
    QString m_filePath;
    QStringList m_warnings;
};
