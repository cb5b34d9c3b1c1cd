#pragma once

#include "kvcore/render/KvRenderer.h"

/// Owns the renderers.
class KvRenderMgr : public KvBase {
    Q_OBJECT

public:
    enum RenderPriority {
        RENDER_PRIORITY_LOWEST,
        RENDER_PRIORITY_LOW,
        RENDER_PRIORITY_NORMAL,
        RENDER_PRIORITY_HIGH,
        RENDER_PRIORITY_HIGHEST
    };
    Q_ENUM(RenderPriority)

    /// Registers a renderer under a class name, by default its own. The first one becomes the active one.
    KvRenderer* addRenderer(std::unique_ptr<KvRenderer> renderer, const QString& className = {});
    /// Gives a renderer back. If it was the active one, the first that is left takes its place.
    std::unique_ptr<KvRenderer> removeRenderer(KvRenderer* renderer);

    Q_INVOKABLE int getNumRenderers() const { return static_cast<int>(m_renderers.size()); }
    Q_INVOKABLE KvRenderer* getRenderer(int index) const;
    /// The renderer that was registered last under a class name, or null.
    Q_INVOKABLE KvRenderer* findRenderer(const QString& className) const;

    /// Null only while there is no renderer.
    Q_INVOKABLE KvRenderer* getActiveRenderer() const { return m_active; }
    void setActiveRenderer(KvRenderer* renderer);

    /// Whether a renderer is reading the scene. What plug-ins and scripts change meanwhile is part of that render.
    bool isCapturing() const { return m_capturing; }

signals:
    void rendererAdded(KvRenderer* renderer);
    /// Whoever renders with it on another thread has to be done with it on return.
    void rendererRemoving(KvRenderer* renderer);

private:
    friend class KvRenderer;

    struct Entry {
        QString className;
        std::unique_ptr<KvRenderer> renderer;
    };

    std::vector<Entry> m_renderers;
    KvRenderer* m_active = nullptr;
    KvNode* m_currentNode = nullptr;
    bool m_capturing = false;
};
