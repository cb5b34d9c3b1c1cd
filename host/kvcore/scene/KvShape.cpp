/*
 * Keeps a count in each material of the shapes that use it; the shape that brings it to zero hands
 * the material to the collector.
 */
#include "kvcore/scene/KvShape.h"

#include "kvcore/KvApp.h"
#include "kvcore/scene/KvScene.h"

KvShape::KvShape(KvShapeKind kind, KvMaterial* material, const glm::mat4& transform)
    : m_kind(kind), m_transform(transform), m_material(material)
{
    ++m_material->m_shapeCount;
}

KvShape::~KvShape()
{
    dropMaterial();
}

bool KvShape::replaceMaterial(KvMaterial* old, KvMaterial* replacement)
{
    if (old != m_material || !replacement)
        return false;
    // Without this return, a material on a single shape would drop to 0 and be released while
    // still in use.
    if (replacement == old)
        return true;
    dropMaterial();
    m_material = replacement;
    ++m_material->m_shapeCount;
    emit kvScene->materialListChanged();
    if (old->isSelected())
        replacement->select(true);
    kvScene->notifyChanged();
    return true;
}

bool KvShape::replaceMaterial(KvMaterial* old, std::unique_ptr<KvMaterial> replacement)
{
    // On a mismatch `release` is not reached, so the unique pointer deletes the replacement.
    return old == m_material && replaceMaterial(old, replacement.release());
}

void KvShape::dropMaterial()
{
    if (--m_material->m_shapeCount == 0)
        kvApp->getCollector().release(m_material);
}
