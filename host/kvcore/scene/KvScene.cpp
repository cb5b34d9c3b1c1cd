/*
 * Keeps the scene's nodes, selection, cameras, time and data items, and signals when nodes,
 * selection, camera or time change. The selection and the current camera point into the node list,
 * so a node has to leave them before it leaves the list. State is changed before its signal goes
 * out, so listeners read the new value. Changes to the node list and the time also go through
 * `notifyChanged`, which is silent while a render captures.
 */
#include "kvcore/scene/KvScene.h"

#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"

KvScene* kvScene = nullptr;

namespace {

// 30 * 160 = 4800, which is thirty steps, or one second at thirty frames per second.
constexpr KvTimeRange defaultRange{0, KvScene::framesPerSecond* KvScene::getTimeStep()};

template <class Kind>
QList<Kind*> nodesOfKind(const QList<KvNode*>& nodes)
{
    QList<Kind*> found;
    for (KvNode* node : nodes) {
        if (auto* match = qobject_cast<Kind*>(node))
            found.append(match);
    }
    return found;
}

} // namespace

KvScene::KvScene()
    : m_viewCamera(std::make_unique<KvBasicCamera>(KvBasicCamera::Perspective, true)), m_animRange(defaultRange),
      m_playRange(defaultRange)
{
    m_viewCamera->setName(tr("Perspective View"));
    // The camera has both a smart pointer and a parent, yet is deleted once: members are destroyed
    // before the base class deletes its children, and a destroyed `QObject` takes itself off its
    // parent.
    m_viewCamera->setParent(this);
}

KvScene::~KvScene() = default;

bool KvScene::addNode(KvNode* node)
{
    const auto* camera = qobject_cast<const KvCamera*>(node);
    if (!node || m_nodes.contains(node) || (camera && camera->isViewCamera()))
        return false;
    node->setParent(this);
    m_nodes.append(node);
    announceNodeList(*node);
    return true;
}

bool KvScene::removeNode(KvNode* node)
{
    if (!m_nodes.contains(node))
        return false;
    // `selectNode` ignores nodes outside the list, so this has to come before `removeOne`.
    selectNode(node, false);
    if (node == m_currentCamera)
        setCurrentCamera(nullptr);
    for (KvNode* child : node->getNodeChildren())
        child->setNodeParent(nullptr);
    m_nodes.removeOne(node);
    node->setParent(nullptr);
    kvApp->getCollector().release(node);
    announceNodeList(*node);
    return true;
}

void KvScene::announceNodeList(const KvNode& addedOrRemoved)
{
    emit nodeListChanged();
    if (addedOrRemoved.getObject())
        emit materialListChanged();
    notifyChanged();
}

KvNode* KvScene::findNode(const QString& name) const
{
    const auto found = std::ranges::find(m_nodes, name, &KvNode::getName);
    return found == m_nodes.end() ? nullptr : *found;
}

QList<KvLight*> KvScene::getLightList() const
{
    return nodesOfKind<KvLight>(m_nodes);
}

QList<KvCamera*> KvScene::getCameraList() const
{
    return nodesOfKind<KvCamera>(m_nodes);
}

QList<KvMaterial*> KvScene::getMaterialList() const
{
    QList<KvMaterial*> materials;
    for (const KvNode* node : m_nodes) {
        for (KvMaterial* material : node->getMaterials()) {
            if (!materials.contains(material))
                materials.append(material);
        }
    }
    return materials;
}

QList<KvLight*> KvScene::getSelectedLightList() const
{
    return nodesOfKind<KvLight>(m_selection);
}

QList<KvCamera*> KvScene::getSelectedCameraList() const
{
    return nodesOfKind<KvCamera>(m_selection);
}

void KvScene::selectAllNodes(bool selected)
{
    const QList<KvNode*> selection = selected ? m_nodes : QList<KvNode*>();
    // The selection holds nodes of the scene without duplicates, so equal sizes mean equal sets:
    // with 3 of 3 selected there is nothing to do.
    if (selection.size() == m_selection.size())
        return;
    m_selection = selection;
    // A primary node that is still selected stays primary. Otherwise the first node takes over, or
    // null when the selection is empty.
    if (!m_selection.contains(m_primarySelection))
        changePrimarySelection(m_selection.value(0));
    emit selectionChanged();
}

void KvScene::selectAllMaterials(bool selected)
{
    for (KvMaterial* material : getMaterialList())
        material->select(selected);
}

void KvScene::setPrimarySelection(KvNode* node)
{
    if (!m_nodes.contains(node))
        return;
    selectNode(node, true);
    // `selectNode` returns early for a node that is already selected, so it has to be made primary
    // here.
    changePrimarySelection(node);
}

void KvScene::selectNode(KvNode* node, bool selected)
{
    if (!m_nodes.contains(node) || m_selection.contains(node) == selected)
        return;
    if (selected)
        m_selection.append(node);
    else
        m_selection.removeOne(node);
    // With A, B and C selected and C primary, deselecting C makes B primary, while deselecting A
    // leaves C. When nothing is left, `value(-1)` gives null.
    if (selected || node == m_primarySelection)
        changePrimarySelection(m_selection.value(m_selection.size() - 1));
    emit selectionChanged();
}

void KvScene::changePrimarySelection(KvNode* node)
{
    if (std::exchange(m_primarySelection, node) != node)
        emit primarySelectionChanged(node);
}

void KvScene::setCurrentCamera(KvCamera* camera)
{
    if (!m_nodes.contains(camera))
        camera = nullptr;
    // Listeners get the view camera here, not null, when no scene camera is chosen.
    if (std::exchange(m_currentCamera, camera) != camera)
        emit currentCameraChanged(getCurrentCamera());
}

void KvScene::setTime(KvTime time)
{
    if (std::exchange(m_time, time) != time)
        notifyChanged();
}

void KvScene::setAnimRange(const KvTimeRange& range)
{
    if (std::exchange(m_animRange, range) != range)
        emit animRangeChanged(range);
}

void KvScene::setPlayRange(const KvTimeRange& range)
{
    if (std::exchange(m_playRange, range) != range)
        emit playRangeChanged(range);
}

void KvScene::setPlaying(bool playing)
{
    if (std::exchange(m_playing, playing) == playing)
        return;
    if (playing)
        emit playbackStarted();
    else
        emit playbackFinished();
}

KvSimpleSceneData* KvScene::addDataItem(std::unique_ptr<KvSimpleSceneData> item)
{
    return item ? m_dataItems.emplace_back(std::move(item)).get() : nullptr;
}

KvSimpleSceneData* KvScene::findDataItem(const QString& name) const
{
    const auto found = std::ranges::find(m_dataItems, name, &KvSimpleSceneData::getName);
    return found == m_dataItems.end() ? nullptr : found->get();
}

std::unique_ptr<KvSimpleSceneData> KvScene::removeDataItem(KvSimpleSceneData* item)
{
    const auto found = std::ranges::find(m_dataItems, item, &std::unique_ptr<KvSimpleSceneData>::get);
    if (found == m_dataItems.end())
        return nullptr;
    // Moved out before the erase, which would otherwise delete the item.
    std::unique_ptr<KvSimpleSceneData> removed = std::move(*found);
    m_dataItems.erase(found);
    return removed;
}

// Nodes go through `removeNode` one by one, so listeners hear of each. The view camera object is
// kept and only copies a default camera, so pointers to it stay valid.
void KvScene::clear()
{
    emit sceneClearStarting();
    setPlaying(false);
    while (!m_nodes.isEmpty())
        removeNode(m_nodes.last());
    m_dataItems.clear();
    KvBasicCamera home;
    m_viewCamera->copyFrom(&home);
    setTime(defaultRange.start);
    setAnimRange(defaultRange);
    setPlayRange(defaultRange);
    emit sceneCleared();
}

// Listeners see load starting, clear starting, cleared and loaded, in that order, with the signals
// of `fill` between the last two. If `fill` throws, `sceneLoaded` is not emitted.
void KvScene::load(const std::function<void()>& fill)
{
    emit sceneLoadStarting();
    clear();
    fill();
    emit sceneLoaded();
}

void KvScene::notifyChanged()
{
    if (!kvApp->getRenderMgr()->isCapturing())
        emit changed();
}
