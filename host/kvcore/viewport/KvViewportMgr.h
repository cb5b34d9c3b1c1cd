#pragma once

#include <QObject>

class Kv3DViewport;
class KvViewport;
class QMenu;
class QPoint;

using KvMenu = QMenu;

/// Knows the viewport that the user works in, and fills the context menu of every viewport.
class KvViewportMgr : public QObject {
    Q_OBJECT

public:
    /// Makes the active viewport. The manager and that viewport are children of `window`.
    explicit KvViewportMgr(QWidget* window);

    /// The main window's viewport. Its camera is the scene's current camera.
    [[nodiscard]] KvViewport* getActiveViewport() const { return m_active; }

public slots:
    /// Adds the host's entries to the menu that the 3D view sending this is about to show.
    void viewportContextMenu(KvMenu* menu, const QPoint& position);

private:
    void addCameraEntries(KvMenu& menu, Kv3DViewport* view) const;

    KvViewport* m_active;
};
