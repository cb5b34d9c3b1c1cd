/*
 * Receives the scene's signals, keeps a copy of the node list and calls the virtual hooks. While
 * m_refreshBlocked is set, news of nodes and of the primary selection is dropped, not queued;
 * unblockRefresh makes up for it by reading the scene afresh. Hooks for nodes, selection and
 * ranges run inside droppingExceptions.
 */
#include "plugin/TPlugIn.h"

#include "kvcore/scene/KvScene.h"

namespace {

/// What a hook throws must not reach the host, which is in the middle of changing its scene.
template <class Work>
void droppingExceptions(Work work)
{
    try {
        work();
    } catch (...) { // NOLINT(bugprone-empty-catch)
    }
}

int frameOf(KvTime time)
{
    return time / KvScene::getTimeStep();
}

} // namespace

TPlugIn::TPlugIn() : m_animRange(kvScene->getAnimRange())
{
    connect(kvScene, &KvScene::nodeListChanged, this, &TPlugIn::nodeListChanged);
    connect(kvScene, &KvScene::primarySelectionChanged, this, &TPlugIn::primarySelectionChanged);
    connect(kvScene, &KvScene::sceneLoadStarting, this, &TPlugIn::doStartLoading);
    connect(kvScene, &KvScene::sceneClearStarting, this, &TPlugIn::blockRefresh);
    connect(kvScene, &KvScene::sceneLoaded, this, &TPlugIn::doSceneLoaded);
    connect(kvScene, &KvScene::sceneCleared, this, &TPlugIn::doSceneCleared);
    connect(kvScene, &KvScene::playbackFinished, this, &TPlugIn::doPlaybackFinished);
    connect(kvScene, &KvScene::playbackStarted, this, &TPlugIn::doPlaybackStarted);
    connect(kvScene, &KvScene::animRangeChanged, this, &TPlugIn::doAnimRangeChanged);
    connect(kvScene, &KvScene::playRangeChanged, this, &TPlugIn::doPlayRangeChanged);
}

void TPlugIn::onShow()
{
    // m_refreshPending starts true and is used up by the first showing, so later ones read
    // nothing. If refreshing is blocked at that moment, nodeListChanged returns at once and
    // unblockRefresh does the reading.
    if (!std::exchange(m_visible, true) && std::exchange(m_refreshPending, false))
        nodeListChanged();
}

void TPlugIn::onHide()
{
    m_visible = false;
}

void TPlugIn::nodeListChanged()
{
    if (m_refreshBlocked)
        return;
    droppingExceptions([this] {
        // The list is renewed before the hooks run, so nodes() is current in both. If
        // onNodeListChanged throws, the selection hook is skipped for this refresh.
        m_nodes = kvScene->getNodeList();
        onNodeListChanged();
        primarySelectionChanged(kvScene->getPrimarySelection());
    });
}

void TPlugIn::primarySelectionChanged(KvNode* node)
{
    if (!m_refreshBlocked)
        droppingExceptions([this, node] { onPrimarySelectionChanged(node); });
}

void TPlugIn::doStartLoading()
{
    blockRefresh();
    m_loading = true;
    onStartLoading();
}

void TPlugIn::blockRefresh()
{
    m_refreshBlocked = true;
}

void TPlugIn::unblockRefresh()
{
    // Must be cleared first, or nodeListChanged would return without reading.
    m_refreshBlocked = false;
    nodeListChanged();
}

void TPlugIn::doSceneLoaded()
{
    // Cleared ahead of the hooks, so that onSceneReset(true) already sees isLoading() as false.
    m_loading = false;
    onSceneLoaded();
    onSceneReset(true);
    unblockRefresh();
}

void TPlugIn::doSceneCleared()
{
    // Refreshing is still blocked here, so items that the hook adds cause no refresh of their own;
    // the next line does one for all.
    onSceneReset(false);
    unblockRefresh();
}

void TPlugIn::doPlaybackFinished()
{
    onPlaybackFinished();
}

void TPlugIn::doPlaybackStarted()
{
    onPlaybackStarted();
}

void TPlugIn::doAnimRangeChanged(const KvTimeRange& range)
{
    droppingExceptions([this, range] {
        // Both ends count: frames 10 to 20 are 20 - 10 + 1 = 11 frames.
        onAnimRangeChanged(frameOf(range.end) - frameOf(range.start) + 1);
        if (const KvTimeRange play = kvScene->getPlayRange(); play.end == m_animRange.end)
            kvScene->setPlayRange({play.start, range.end});
        // Stored last because the comparison above needs the former range. With an animation of 0
        // to 100 that grows to 150, a play range of 20 to 100 becomes 20 to 150, while one of 20
        // to 80 stays.
        m_animRange = range;
    });
}

void TPlugIn::doPlayRangeChanged(const KvTimeRange& range)
{
    droppingExceptions([this, range] { onPlayRangeChanged(frameOf(range.start), frameOf(range.end)); });
}
