#pragma once

#include "kvcore/interface/KvMainWindow.h"

/// The host's one window: the viewport above the scene list and the property form, with room for plug-ins beside them.
class HalvaneWindow : public KvMainWindow {
    Q_OBJECT

public:
    HalvaneWindow();

    /// Loads a module and opens its panes. The user is told when it cannot be used, and the host goes on without it.
    bool openPlugin(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    KvPaneDock* m_sceneDock;
    KvPaneDock* m_propertyDock;
    bool m_arranged = false;
};
