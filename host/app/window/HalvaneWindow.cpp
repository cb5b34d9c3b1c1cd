#include "app/window/HalvaneWindow.h"

#include "app/window/PropertyPane.h"
#include "app/window/ScenePane.h"
#include "kvcore/interface/KvPaneDock.h"
#include "kvcore/plugin/KvPluginLoader.h"

#include <QApplication>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>

namespace {

constexpr QSize preferredSize(1640, 960);
/// The room that the window manager needs for its frame and title bar.
constexpr QSize frameAllowance(0, 32);
/// The first arrangement, as shares of the window. When the window is resized the panes keep their shares, which the
/// user may have changed since.
constexpr double pluginPaneWidth = 0.57;
constexpr double scenePaneWidth = 0.17;
constexpr double lowerPanesHeight = 0.43;
/// What the viewport needs to be of use; the panes say what they need themselves.
constexpr QSize viewportMinimum(320, 160);

int share(int extent, double fraction)
{
    return static_cast<int>(extent * fraction);
}

} // namespace

HalvaneWindow::HalvaneWindow()
    : m_sceneDock(addPane(std::make_unique<ScenePane>(), Qt::BottomDockWidgetArea)),
      m_propertyDock(addPane(std::make_unique<PropertyPane>(), Qt::BottomDockWidgetArea))
{
    setWindowTitle(tr("Halvane"));
    centralWidget()->setMinimumSize(viewportMinimum);
    resize(preferredSize.boundedTo(screen()->availableSize() - frameAllowance));
    m_sceneDock->installEventFilter(this);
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
    const double lowerWidth = pluginDock() ? 1 - pluginPaneWidth : 1;
    arrange({1 - lowerWidth, scenePaneWidth / lowerWidth, lowerPanesHeight});
}

bool HalvaneWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The user drags the edge of a pane. Other changes of its size come from the layout, and are no choice of theirs.
    if (event->type() == QEvent::Resize && size() == m_arrangedSize && QApplication::mouseButtons() != Qt::NoButton)
        m_shares = currentShares();
    return KvMainWindow::eventFilter(watched, event);
}

void HalvaneWindow::resizeEvent(QResizeEvent* event)
{
    KvMainWindow::resizeEvent(event);
    // Left to itself the window would take all of a change from the viewport, and then from the panes below it.
    if (m_arranged)
        arrange(m_shares);
}

KvPaneDock* HalvaneWindow::pluginDock() const
{
    for (KvPaneDock* dock : findChildren<KvPaneDock*>())
        if (dockWidgetArea(dock) == Qt::LeftDockWidgetArea && dock->isVisibleTo(this))
            return dock;
    return nullptr;
}

HalvaneWindow::Shares HalvaneWindow::currentShares() const
{
    const KvPaneDock* plugin = pluginDock();
    const int lowerWidth = m_sceneDock->width() + m_propertyDock->width();
    return {plugin ? 1.0 * plugin->width() / width() : 0,
            lowerWidth > 0 ? 1.0 * m_sceneDock->width() / lowerWidth : scenePaneWidth,
            1.0 * m_sceneDock->height() / height()};
}

void HalvaneWindow::arrange(const Shares& shares)
{
    m_shares = shares;
    m_arrangedSize = size();
    const int lowerMinimum = m_sceneDock->minimumSizeHint().width() + m_propertyDock->minimumSizeHint().width();
    const int rightMinimum = std::max(viewportMinimum.width(), lowerMinimum);
    int rest = width();
    if (KvPaneDock* plugin = pluginDock()) {
        const int pluginWidth = std::max(std::min(share(width(), shares.pluginWidth), width() - rightMinimum),
                                         plugin->minimumSizeHint().width());
        resizeDocks({plugin}, {pluginWidth}, Qt::Horizontal);
        plugin->installEventFilter(this);
        rest = width() - pluginWidth;
    }
    // The property form needs its room the more, and the scene list gives way first.
    const int sceneWidth =
        std::max(std::min(share(rest, shares.sceneWidth), rest - m_propertyDock->minimumSizeHint().width()),
                 m_sceneDock->minimumSizeHint().width());
    resizeDocks({m_sceneDock, m_propertyDock}, {sceneWidth, rest - sceneWidth}, Qt::Horizontal);
    resizeDocks({m_sceneDock}, {share(height(), shares.lowerHeight)}, Qt::Vertical);
}
