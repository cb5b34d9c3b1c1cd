/*
 * Builds a small viewport with its own camera inside a widget, and takes both down again. Setup
 * needs an active viewport, from which it copies the camera and the look once. The camera belongs
 * to the scene and the viewport to the widget, so the destructor handles them separately.
 */
#include "designer/KvShaderPreview.h"

#include "kvcore/KvApp.h"
#include "kvcore/interface/KvMainWindow.h"
#include "kvcore/scene/KvScene.h"
#include "kvcore/viewport/Kv3DViewport.h"
#include "kvcore/viewport/KvCameraCube.h"
#include "kvcore/viewport/KvViewport.h"

#include <QMenu>
#include <QVBoxLayout>

namespace {

/// The look of `model`, without anything that would cover so small a picture.
void makePlain(Kv3DViewport& view, const Kv3DViewport& model)
{
    view.setAspectFrameOn(false);
    view.setThirdsGuideOn(false);
    view.setPoseToolOn(false);
    view.setBackground(model.getBackground());
    view.setToolBarMode(model.getToolBarMode());
    view.getCameraCube()->setCubeShown(false);
    view.getCameraCube()->setViewOptionsAutoHidden(true);
    view.getCameraCube()->setViewControlsAutoHidden(true);
}

} // namespace

KvViewport* activeViewport()
{
    const KvMainWindow* window = kvApp->getInterface();
    return window ? window->getViewportMgr()->getActiveViewport() : nullptr;
}

KvShaderPreview::KvShaderPreview(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : TGraphicControl(parent, name, flags)
{
}

KvShaderPreview::~KvShaderPreview()
{
    // The viewport goes first, so that it never shows a camera that has left the scene. Deleting
    // null is harmless if setup never ran, and the QPointer reads null if the camera was deleted
    // elsewhere.
    delete viewport;
    if (camera)
        kvScene->removeNode(camera);
}

void KvShaderPreview::setupViewport()
{
    const KvViewport* active = activeViewport();
    // A second call stops here, so there is only one camera, viewport and layout.
    if (viewport || !active)
        return;

    camera = new KvBasicCamera(KvBasicCamera::Perspective, false);
    camera->setName("TinctorCam");
    camera->setLabel("Designer Camera");
    kvScene->addNode(camera);
    camera->copyFrom(active->get3DViewport()->getCamera());

    // The window needs no null test here, since an active viewport was found through it.
    KvViewportMgr* manager = kvApp->getInterface()->getViewportMgr();
    viewport = new KvViewport(manager, "ShaderPreviewViewport");
    viewport->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Kv3DViewport* view = viewport->get3DViewport();
    view->setCamera(camera);
    makePlain(*view, *active->get3DViewport());
    connect(view, &Kv3DViewport::contextMenuAboutToShow, manager, &KvViewportMgr::viewportContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(viewport, 1);
}
