#include "kvcore/interface/KvMainWindow.h"

#include "kvcore/KvApp.h"
#include "kvcore/interface/KvAction.h"
#include "kvcore/interface/KvPane.h"
#include "kvcore/interface/KvPaneDock.h"
#include "kvcore/plugin/KvClassFactory.h"
#include "kvcore/plugin/KvPlugin.h"
#include "kvcore/viewport/Kv3DViewport.h"
#include "kvcore/viewport/KvViewport.h"
#include "kvcore/viewport/KvViewportMgr.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

namespace {

template <class Class>
bool makes(const KvClassFactory& factory)
{
    return factory.metaObject()->inherits(&Class::staticMetaObject);
}

template <class Class>
std::unique_ptr<Class> instantiate(const KvClassFactory& factory)
{
    return std::unique_ptr<Class>(qobject_cast<Class*>(factory.newInstance()));
}

bool isOfClass(const QObject& object, const QString& className)
{
    return className == QLatin1String(object.metaObject()->className());
}

QMenu* menuTitled(QMenuBar& bar, const QString& title)
{
    for (const QAction* entry : bar.actions())
        if (entry->text() == title)
            return entry->menu();
    return bar.addMenu(title);
}

} // namespace

KvMainWindow::KvMainWindow() : m_viewportMgr(new KvViewportMgr(this))
{
    setCentralWidget(m_viewportMgr->getActiveViewport());
    setContextMenuPolicy(Qt::NoContextMenu);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    menuTitled(*menuBar(), tr("&File"))->addAction(tr("&Quit"), this, &QWidget::close, QKeySequence(tr("Ctrl+Q")));
    // Made at once, so that the window keeps its layout when the first warning comes.
    statusBar();
    const Kv3DViewport* view = m_viewportMgr->getActiveViewport()->get3DViewport();
    connect(view, &Kv3DViewport::pictureChanged, this, [this, view] { showRenderWarnings(view->getRenderWarnings()); });
    kvApp->setInterface(this);
}

KvMainWindow::~KvMainWindow()
{
    // The visible panes rely on the hidden ones, and both on the interface.
    m_docks.clear();
    m_hiddenPanes.clear();
    kvApp->setInterface(nullptr);
}

void KvMainWindow::addPlugin(const KvPlugin& plugin)
{
    std::vector<KvPaneAction*> paneActions;
    for (const KvClassFactory* factory : plugin.getClassFactories()) {
        factory->registerClass(kvApp->getScriptEngine());
        if (!makes<KvAction>(*factory))
            continue;
        if (auto* paneAction = qobject_cast<KvPaneAction*>(addPluginAction(*factory)))
            paneActions.push_back(paneAction);
    }
    for (const KvClassFactory* factory : plugin.getClassFactories()) {
        if (!makes<KvPane>(*factory))
            continue;
        if (std::ranges::count(paneActions, QString(factory->className()), &KvPaneAction::getPaneClassName) > 0)
            m_paneFactories.push_back(factory);
        else
            m_hiddenPanes.push_back(instantiate<KvPane>(*factory));
    }
    for (KvPaneAction* action : paneActions)
        if (const KvPane* pane = showPane(action->getPaneClassName()))
            action->setText(pane->getLabel());
}

KvAction* KvMainWindow::addPluginAction(const KvClassFactory& factory)
{
    KvAction* action = m_actions.emplace_back(instantiate<KvAction>(factory)).get();
    menuTitled(*menuBar(), action->getActionGroup())->addAction(action);
    return action;
}

KvPaneDock* KvMainWindow::addPane(std::unique_ptr<KvPane> pane, Qt::DockWidgetArea area, bool closable)
{
    KvPaneDock* dock = m_docks.emplace_back(std::make_unique<KvPaneDock>(pane.release(), this, closable)).get();
    addDockWidget(area, dock);
    return dock;
}

KvPane* KvMainWindow::showPane(const QString& className)
{
    KvPaneDock* dock = findPaneDock(className);
    if (!dock) {
        const auto factory = std::ranges::find_if(
            m_paneFactories, [&](const KvClassFactory* each) { return className == QLatin1String(each->className()); });
        if (factory == m_paneFactories.end())
            return nullptr;
        dock = addPane(instantiate<KvPane>(**factory), Qt::LeftDockWidgetArea, true);
    }
    dock->show();
    dock->raise();
    return dock->getPane();
}

KvPaneDock* KvMainWindow::findPaneDock(const QString& className) const
{
    const auto dock =
        std::ranges::find_if(m_docks, [&](const auto& each) { return isOfClass(*each->getPane(), className); });
    return dock == m_docks.end() ? nullptr : dock->get();
}

KvAction* KvMainWindow::findAction(const QString& className) const
{
    const auto action = std::ranges::find_if(m_actions, [&](const auto& each) { return isOfClass(*each, className); });
    return action == m_actions.end() ? nullptr : action->get();
}

void KvMainWindow::showRenderWarnings(const QStringList& warnings)
{
    // A shader that goes wrong often shows only as a dark surface, so the viewport's picture says why.
    statusBar()->setToolTip(warnings.join('\n'));
    if (warnings.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(warnings.join("  "));
}

void KvMainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(std::ranges::all_of(m_docks, [](const auto& dock) { return dock->getPane()->mayClose(); }));
}
