#include "app/window/HalvaneWindow.h"

#include "app/window/PropertyPane.h"
#include "app/window/ScenePane.h"
#include "kvcore/interface/KvPaneDock.h"
#include "kvcore/plugin/KvPluginLoader.h"

#include <QMessageBox>
#include <QScreen>

namespace {

constexpr QSize preferredSize(1640, 960);
/// The room that the window manager needs for its frame and title bar.
constexpr QSize frameAllowance(0, 32);
// The first arrangement, as shares of the window.
constexpr double pluginPaneWidth = 0.57;
constexpr double scenePaneWidth = 0.17;
constexpr double lowerPanesHeight = 0.43;

} // namespace

HalvaneWindow::HalvaneWindow()
    : m_sceneDock(addPane(std::make_unique<ScenePane>(), Qt::BottomDockWidgetArea)),
      m_propertyDock(addPane(std::make_unique<PropertyPane>(), Qt::BottomDockWidgetArea))
{
    setWindowTitle(tr("Halvane"));
    resize(preferredSize.boundedTo(screen()->availableSize() - frameAllowance));
}

bool HalvaneWindow::openPlugin(const QString& path)
{
    const auto [plugin, error] = loadPlugin(path);
    if (plugin) {
        addPlugin(*plugin);
        return true;
    }
    QMessageBox box(QMessageBox::Critical, tr("Plug-in Error"), error, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

void HalvaneWindow::showEvent(QShowEvent* event)
{
    KvMainWindow::showEvent(event);
    if (std::exchange(m_arranged, true))
        return;
    const auto share = [](int extent, double fraction) { return static_cast<int>(extent * fraction); };
    int rest = width();
    for (KvPaneDock* dock : findChildren<KvPaneDock*>()) {
        if (dockWidgetArea(dock) == Qt::LeftDockWidgetArea) {
            resizeDocks({dock}, {share(width(), pluginPaneWidth)}, Qt::Horizontal);
            rest = share(width(), 1 - pluginPaneWidth);
        }
    }
    const int sceneWidth = share(width(), scenePaneWidth);
    resizeDocks({m_sceneDock, m_propertyDock}, {sceneWidth, rest - sceneWidth}, Qt::Horizontal);
    resizeDocks({m_sceneDock}, {share(height(), lowerPanesHeight)}, Qt::Vertical);
}
