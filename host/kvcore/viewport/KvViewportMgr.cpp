/*
 * Creates the main viewport and connects its 3D view to the slot that extends the context menu.
 * The slot finds the view through sender() and appends checkable entries, whose state is read as
 * the menu is built and whose actions call back into the view or the scene.
 */
#include "kvcore/viewport/KvViewportMgr.h"

#include "kvcore/scene/KvScene.h"
#include "kvcore/viewport/Kv3DViewport.h"
#include "kvcore/viewport/KvViewport.h"

#include <QMenu>

namespace {

template <class Slot>
void addCheckEntry(KvMenu& menu, const QString& text, bool checked, Kv3DViewport* view, Slot slot)
{
    QAction* action = menu.addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    // The view is the connection's context, so an entry does nothing once its view is gone.
    QObject::connect(action, &QAction::triggered, view, slot);
}

} // namespace

KvViewportMgr::KvViewportMgr(QWidget* window)
    : QObject(window), m_active(new KvViewport(this, QStringLiteral("MainViewport")))
{
    m_active->setParent(window);
    connect(m_active->get3DViewport(), &Kv3DViewport::contextMenuAboutToShow, this,
            &KvViewportMgr::viewportContextMenu);
}

void KvViewportMgr::viewportContextMenu(KvMenu* menu, const QPoint& /*position*/)
{
    // A direct call has no sender, and then the menu stays as it was.
    auto* view = qobject_cast<Kv3DViewport*>(sender());
    if (!view)
        return;
    addCameraEntries(*menu, view);
    menu->addSeparator();
    addCheckEntry(*menu, tr("Aspect Frame"), view->isAspectFrameOn(), view, &Kv3DViewport::setAspectFrameOn);
    addCheckEntry(*menu, tr("Thirds Guide"), view->isThirdsGuideOn(), view, &Kv3DViewport::setThirdsGuideOn);
}

void KvViewportMgr::addCameraEntries(KvMenu& menu, Kv3DViewport* view) const
{
    // The main view switches the scene's current camera, while another view is given a camera of
    // its own.
    const bool isActive = view == m_active->get3DViewport();
    for (KvCamera* camera : QList{kvScene->getViewCamera()} + kvScene->getCameraList()) {
        addCheckEntry(menu, camera->getLabel(), camera == view->getCamera(), view, [=] {
            if (isActive)
                kvScene->setCurrentCamera(camera);
            else
                view->setCamera(camera);
        });
    }
}
