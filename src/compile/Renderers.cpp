/*
 * Finds the host's renderer that handles RSL and queries it for its tools.
 */
#include "compile/Renderers.h"

#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"

bool isActiveRendererRenderManCompliant()
{
    const KvRenderer* active = kvApp->getRenderMgr()->getActiveRenderer();
    return active && active->getRendererMode().isRenderManCompliant();
}

KvRenderer* getRenderManRenderer()
{
    const KvRenderMgr* manager = kvApp->getRenderMgr();
    // A compliant active renderer is never null, so only the lookup by name can give null here.
    return isActiveRendererRenderManCompliant() ? manager->getActiveRenderer()
                                                : manager->findRenderer("KvDelightRenderer");
}

bool isGlimmora(const KvRenderer* renderer)
{
    return renderer && renderer->getName() == "Glimmora";
}

const GlimmoraToolInfo* getGlimmoraToolInfo(KvRenderer* renderer)
{
    GlimmoraToolInfo* info = nullptr;
    // The renderer gets the address of `info` to fill in; if it writes nothing, the result stays
    // null.
    if (isGlimmora(renderer))
        renderer->setPointer(nullptr, glimmoraToolQuery, glimmoraToolQuery, static_cast<void*>(&info));
    return info;
}
