/*
 * A render reads the scene into a snapshot, makes the picture from that copy alone, and then
 * reports the end. A null picture skips the handler, but the cursor is still restored and
 * `renderFinished` still sent.
 */
#include "kvcore/render/KvRenderer.h"

#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"
#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/render/KvSceneCapture.h"
#include "kvcore/render/RenderWait.h"

#include <QScopedValueRollback>

bool KvRenderer::render(KvRenderHandler& handler, KvCamera& camera, const KvRenderOptions& options)
{
    kvApp->setBusyCursor();
    const KvSceneSnapshot snapshot = beginRender(camera, handler.getTime());
    QStringList warnings;
    // The handler is asked for its size as the lambda is made, not inside the task.
    const QImage picture = waitForRender([&, size = handler.getSize()](std::stop_token stop) {
        return renderSnapshot(snapshot, size, options, std::move(stop), warnings);
    });
    if (!picture.isNull())
        handler.takeWarnings(warnings);
    const bool kept = !picture.isNull() && handler.finish(picture);
    kvApp->clearBusyCursor();
    endRender();
    return kept;
}

KvSceneSnapshot KvRenderer::beginRender(KvCamera& camera, KvTime time)
{
    KvRenderMgr& manager = *kvApp->getRenderMgr();
    const KvCollector::Hold hold(kvApp->getCollector());
    const QScopedValueRollback capturing(manager.m_capturing, true);
    const QScopedValueRollback currentNode(manager.m_currentNode);
    kvApp->getImageMgr()->beginRender();
    emit aboutToRender(this);
    // The capture writes through this reference into the manager's pointer, which is how
    // `getCurrentNode` can answer while scripts run.
    return KvSceneCapture(getShaderExtension(), manager.m_currentNode).capture(camera, time);
}

KvNode* KvRenderer::getCurrentNode() const
{
    // Scripts ask the active renderer, whichever one it is that renders.
    return kvApp->getRenderMgr()->m_currentNode;
}
