#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <thread>

class Kv3DViewport;
class KvRenderer;
struct KvSceneSnapshot;

/// Keeps the picture of a 3D view up to date without ever making the window wait for it.
///
/// Each change is rendered from a snapshot on another thread: first at whatever size can be had at once, then sharper
/// for as long as nothing else changes.
class KvDraftPicture : public QObject {
    Q_OBJECT

public:
    explicit KvDraftPicture(Kv3DViewport& view);
    ~KvDraftPicture() override;

    [[nodiscard]] const QImage& image() const { return m_image; }
    /// What the renderer warned of while making that image.
    [[nodiscard]] const QStringList& warnings() const { return m_warnings; }

    /// Has the picture made anew as soon as the view is visible. A burst of calls costs one render.
    void invalidate();

    /// Takes a picture that was made elsewhere, and drops the drafts that are under way.
    void replace(const QImage& image, const QStringList& warnings);

signals:
    void changed();

private:
    void onTimeout();
    /// Waits for the pass that uses the renderer, and shows nothing of it.
    void onRendererRemoving(const KvRenderer* renderer);
    void beginRender();
    void startPass(double scale);
    void finishPass(const QImage& image, const QStringList& warnings, double scale);
    void endRender();

    Kv3DViewport& m_view;
    QImage m_image;
    QStringList m_warnings;
    QTimer m_timer;
    QElapsedTimer m_passClock;
    QPointer<KvRenderer> m_renderer;
    std::shared_ptr<const KvSceneSnapshot> m_snapshot;
    /// What a pass at the view's own size is expected to take.
    double m_fullPassMs = 0;
    bool m_stale = false;
    bool m_rendering = false;
    bool m_refining = false;
    bool m_superseded = false;
    std::jthread m_worker;
};
