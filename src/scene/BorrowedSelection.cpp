/*
 * Works as a scope guard: the constructor notes the selection and clears it, and the destructor
 * clears whatever was selected meanwhile and restores the notes. The notes are QPointers, so nodes
 * deleted in between turn null and are passed over.
 */
#include "scene/BorrowedSelection.h"

#include "kvcore/scene/KvScene.h"

BorrowedSelection::BorrowedSelection(bool includeMaterials)
    : m_includeMaterials(includeMaterials), m_primary(kvScene->getPrimarySelection())
{
    for (KvNode* node : kvScene->getSelectedNodeList())
        m_nodes << node;
    // Nodes and primary selection have to be noted before this call empties them.
    kvScene->selectAllNodes(false);

    if (!m_includeMaterials)
        return;
    for (KvMaterial* material : kvScene->getMaterialList())
        if (material->isSelected())
            m_materials << material;
    kvScene->selectAllMaterials(false);
}

BorrowedSelection::~BorrowedSelection()
{
    kvScene->selectAllNodes(false);
    for (KvNode* node : std::as_const(m_nodes))
        if (node)
            node->select(true);
    kvScene->setPrimarySelection(m_primary);

    // Only the scene's present materials are asked: one that was replaced meanwhile stays unselected.
    if (m_includeMaterials)
        for (KvMaterial* material : kvScene->getMaterialList())
            material->select(m_materials.contains(material));
}
