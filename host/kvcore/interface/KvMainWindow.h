#pragma once

#include <QMainWindow>

#include <memory>
#include <vector>

class KvAction;
class KvClassFactory;
class KvPane;
class KvPaneDock;
class KvPlugin;
class KvViewportMgr;

/// The host's window: the active viewport, with panes around it, the actions of the plug-ins in its menus and what the
/// renderer warned of in its status bar.
///
/// It is `kvApp->getInterface()` for as long as it lives.
class KvMainWindow : public QMainWindow {
    Q_OBJECT

public:
    KvMainWindow();
    ~KvMainWindow() override;

    [[nodiscard]] KvViewportMgr* getViewportMgr() const { return m_viewportMgr; }

    /// Registers the plug-in's classes with the script engine and makes its actions and panes. The panes that no
    /// pane action names are made first, and stay hidden.
    void addPlugin(const KvPlugin& plugin);

    KvPaneDock* addPane(std::unique_ptr<KvPane> pane, Qt::DockWidgetArea area, bool closable = false);

    /// Shows the pane of a plug-in's class, making it when there is none. Null for an unknown class.
    KvPane* showPane(const QString& className);

    [[nodiscard]] KvPaneDock* findPaneDock(const QString& className) const;
    [[nodiscard]] KvAction* findAction(const QString& className) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    KvAction* addPluginAction(const KvClassFactory& factory);
    /// In the status bar, for as long as the active viewport's picture is the one that they came with.
    void showRenderWarnings(const QStringList& warnings);

    KvViewportMgr* m_viewportMgr;
    std::vector<const KvClassFactory*> m_paneFactories;
    std::vector<std::unique_ptr<KvAction>> m_actions;
    std::vector<std::unique_ptr<KvPane>> m_hiddenPanes;
    std::vector<std::unique_ptr<KvPaneDock>> m_docks;
};
