#pragma once

#include <QDockWidget>

#include <optional>

class KvMainWindow;
class KvPane;
class QMenu;

/// The frame of a pane in the main window: a title bar with the pane's label and its options menu. A pane that an
/// action can bring back also has a button that hides it.
class KvPaneDock : public QDockWidget {
    Q_OBJECT

public:
    /// Adopts the pane.
    KvPaneDock(KvPane* pane, KvMainWindow* window, bool closable);

    [[nodiscard]] KvPane* getPane() const { return m_pane; }
    [[nodiscard]] QMenu* getOptionsMenu() const { return m_optionsMenu; }

private:
    QWidget* createTitleBar();
    void updateOptionsMenu();

    KvPane* m_pane;
    KvMainWindow* m_window;
    QMenu* m_optionsMenu;
    std::optional<int> m_optionsMenuVersion;
};
