/*
 * Keeps the renderers in the order of their registration and tracks the active one. Removal hands
 * ownership back to the caller, and only a real change of the active renderer notifies the scene.
 */
#include "kvcore/render/KvRenderMgr.h"

#include "kvcore/scene/KvScene.h"

KvRenderer* KvRenderMgr::addRenderer(std::unique_ptr<KvRenderer> renderer, const QString& className)
{
    KvRenderer* added = renderer.get();
    added->setParent(this);
    m_renderers.push_back({className.isEmpty() ? added->metaObject()->className() : className, std::move(renderer)});
    emit rendererAdded(added);
    if (!m_active)
        setActiveRenderer(added);
    return added;
}

std::unique_ptr<KvRenderer> KvRenderMgr::removeRenderer(KvRenderer* renderer)
{
    const auto found =
        std::ranges::find(m_renderers, renderer, [](const Entry& entry) { return entry.renderer.get(); });
    if (found == m_renderers.end())
        return nullptr;
    // Sent while the renderer is still registered and owned here, so listeners can finish with it
    // first.
    emit rendererRemoving(renderer);
    std::unique_ptr<KvRenderer> removed = std::move(found->renderer);
    m_renderers.erase(found);
    // Otherwise the manager, as QObject parent, would also delete what the caller now owns.
    removed->setParent(nullptr);
    // Follows the erase, so index 0 is a renderer that stays, or null when none is left.
    if (m_active == renderer)
        setActiveRenderer(getRenderer(0));
    return removed;
}

KvRenderer* KvRenderMgr::getRenderer(int index) const
{
    return index >= 0 && index < getNumRenderers() ? m_renderers[index].renderer.get() : nullptr;
}

KvRenderer* KvRenderMgr::findRenderer(const QString& className) const
{
    const auto found = std::ranges::find(m_renderers.rbegin(), m_renderers.rend(), className, &Entry::className);
    return found == m_renderers.rend() ? nullptr : found->renderer.get();
}

void KvRenderMgr::setActiveRenderer(KvRenderer* renderer)
{
    if (std::exchange(m_active, renderer) != renderer)
        kvScene->notifyChanged();
}
