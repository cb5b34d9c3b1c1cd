/*
 * Sets up the plug-in's content and hooks it to the renderers and the scene. Each renderer's
 * aboutToRender signal leads to the preparation of light maps and then surface maps, while the
 * base class calls onSceneReset after a scene was cleared or loaded.
 */
#include "plugin/KvTinctorPlugIn.h"

#include "catalog/VersionMarker.h"
#include "common/StandardFolders.h"
#include "content/Installers.h"
#include "content/ScriptTemplates.h"
#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/scene/KvScene.h"
#include "plugin/TPigmentorNode.h"
#include "scene/EnvironmentMaps.h"

namespace {

/// The first start of a version writes over the files that are there; later ones write only what is missing.
void installContent()
{
    const QString marker = getDataPath() + '/' + versionMarkerName;
    // Asked before the marker is written, because writing it changes the answer.
    const bool overwrite = !isVersionMarkerCurrent(marker);
    if (overwrite)
        writeVersionMarker(marker);
    installExampleFiles(overwrite);
    installDefaultScripts(overwrite);
    loadScriptTemplates();
}

} // namespace

KvTinctorPlugIn::KvTinctorPlugIn()
{
    instance = this;

    const KvRenderMgr* renderers = kvApp->getRenderMgr();
    // The signal brings renderers that are added later; the loop below handles those that exist
    // already.
    connect(renderers, &KvRenderMgr::rendererAdded, this, &KvTinctorPlugIn::rendererAdded);
    for (int index = 0; index < renderers->getNumRenderers(); ++index)
        rendererAdded(renderers->getRenderer(index));

    installContent();
}

KvTinctorPlugIn::~KvTinctorPlugIn()
{
    // A newer object may have taken over the pointer, which then has to stay.
    if (instance == this)
        instance = nullptr;
}

void KvTinctorPlugIn::rendererAdded(KvRenderer* renderer)
{
    connect(renderer, &KvRenderer::aboutToRender, this, &KvTinctorPlugIn::aboutToRender);
}

void KvTinctorPlugIn::aboutToRender()
{
    prepareLightEnvironmentMaps();
    prepareSurfaceEnvironmentMaps();
}

void KvTinctorPlugIn::onSceneReset(bool /*afterLoad*/)
{
    // The clear inside a load adds no marker, since the file may bring its own. After the load
    // isLoading() is false, and a scene still without a marker gets one.
    if (!TPigmentorNode::inScene() && !isLoading() && !kvApp->isClosing())
        kvScene->addDataItem(std::make_unique<TPigmentorNode>());
}
