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
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// How the window is divided, as shares of its size.
    struct Shares {
        double pluginWidth;
        double sceneWidth;
        double lowerHeight;
    };

    [[nodiscard]] KvPaneDock* pluginDock() const;
    [[nodiscard]] Shares currentShares() const;
    /// Gives each pane its share of the window, and no pane less than it needs.
    void arrange(const Shares& shares);

    KvPaneDock* m_sceneDock;
    KvPaneDock* m_propertyDock;
    bool m_arranged = false;
    /// Those of the last arrangement, or of the user's since.
    Shares m_shares{};
    QSize m_arrangedSize;
};
