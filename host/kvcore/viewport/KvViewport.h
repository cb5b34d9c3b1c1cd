#pragma once

#include <QWidget>

class Kv3DViewport;
class KvViewportMgr;

/// A place in a window that holds a 3D view.
class KvViewport : public QWidget {
    Q_OBJECT

public:
    /// Made without a parent. The view looks through the current camera of the scene until it is given its own.
    KvViewport(KvViewportMgr* manager, const QString& name);

    [[nodiscard]] KvViewportMgr* getViewportMgr() const { return m_manager; }
    [[nodiscard]] Kv3DViewport* get3DViewport() const { return m_view; }

private:
    KvViewportMgr* m_manager;
    Kv3DViewport* m_view;
};
