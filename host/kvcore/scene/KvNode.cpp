/*
 * Gives a node its place, its shapes and its parent. Position, rotation and scale live in nine
 * float properties, so edits to them are reported like those of any other property. World
 * transforms are computed afresh on each call by walking up the parents, and `setNodeParent` keeps
 * that walk finite. Scene membership, selection and the search for children all go through the
 * scene's lists.
 */
#include "kvcore/scene/KvNode.h"

#include "kvcore/scene/KvScene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

glm::vec3 valuesOf(const std::array<KvFloatProperty*, 3>& axes)
{
    return {axes[0]->getValue(), axes[1]->getValue(), axes[2]->getValue()};
}

void assign(const std::array<KvFloatProperty*, 3>& axes, const glm::vec3& values)
{
    for (int axis = 0; axis < 3; ++axis)
        axes[axis]->setValue(values[axis]);
}

} // namespace

KvNode::KvNode(const QString& name)
    : m_position(createAxes("Translate", 0)), m_rotation(createAxes("Rotate", 0)), m_scale(createAxes("Scale", 1))
{
    setName(name);
}

KvNode::Axes KvNode::createAxes(const QString& name, double defaultValue)
{
    // Yields names such as "X Translate", by which `KvElement::copyFrom` pairs the axes of two
    // nodes.
    const auto axis = [&](const char* prefix) { return createFloat(prefix + name, "Transform", defaultValue); };
    return {axis("X "), axis("Y "), axis("Z ")};
}

bool KvNode::isInScene() const
{
    // The cast only suits the list's element type; the node isn't changed.
    return kvScene && kvScene->getNodeList().contains(const_cast<KvNode*>(this));
}

bool KvNode::isSelected() const
{
    return kvScene->getSelectedNodeList().contains(const_cast<KvNode*>(this));
}

void KvNode::select(bool selected)
{
    kvScene->selectNode(this, selected);
}

KvShape* KvNode::addShape(KvShapeKind kind, KvMaterial* material, const glm::mat4& transform)
{
    // The first shape brings the object and the "Cast Shadows" property with it, so a node without
    // shapes has neither.
    if (!m_object) {
        m_object = new KvObject;
        m_object->setParent(this);
        m_castsShadows = createProperty<KvBoolProperty>("Cast Shadows", "Rendering");
        m_castsShadows->setDefaultValue(1);
    }
    if (!material) {
        material = new KvDefaultMaterial;
        material->setName(getName());
    }
    auto* shape = new KvShape(kind, material, transform);
    shape->setParent(m_object);
    m_object->m_shapes.append(shape);
    // Outside the scene, the node's materials don't count among the scene's.
    if (isInScene())
        emit kvScene->materialListChanged();
    notifyChanged();
    return shape;
}

QList<KvMaterial*> KvNode::getMaterials() const
{
    QList<KvMaterial*> materials;
    for (const KvShape* shape : getShapes()) {
        if (!materials.contains(shape->getMaterial()))
            materials.append(shape->getMaterial());
    }
    return materials;
}

bool KvNode::castsShadows() const
{
    return m_castsShadows && m_castsShadows->getBoolValue();
}

void KvNode::setCastsShadows(bool casts)
{
    if (m_castsShadows)
        m_castsShadows->setBoolValue(casts);
}

QList<KvNode*> KvNode::getNodeChildren() const
{
    QList<KvNode*> children;
    // Children are looked up among the scene's nodes, so one that has this parent but isn't in the
    // scene is left out.
    for (KvNode* node : kvScene->getNodeList()) {
        if (node->m_nodeParent == this)
            children.append(node);
    }
    return children;
}

bool KvNode::setNodeParent(KvNode* parent)
{
    // The walk starts at the new parent itself, so a node can't be its own parent either. A loop
    // would make `getWorldTransform` recurse without end. Null skips the walk and is accepted.
    for (const KvNode* ancestor = parent; ancestor; ancestor = ancestor->m_nodeParent) {
        if (ancestor == this)
            return false;
    }
    m_nodeParent = parent;
    notifyChanged();
    return true;
}

glm::vec3 KvNode::getPosition() const
{
    return valuesOf(m_position);
}

void KvNode::setPosition(const glm::vec3& position)
{
    assign(m_position, position);
}

glm::vec3 KvNode::getRotation() const
{
    return valuesOf(m_rotation);
}

void KvNode::setRotation(const glm::vec3& degrees)
{
    assign(m_rotation, degrees);
}

glm::vec3 KvNode::getScale() const
{
    return valuesOf(m_scale);
}

void KvNode::setScale(const glm::vec3& scale)
{
    assign(m_scale, scale);
}

glm::mat4 KvNode::getWorldTransform() const
{
    const glm::vec3 angles = glm::radians(getRotation());
    // A parent that has been destroyed reads as null here, since `QPointer` clears itself, and the
    // node then counts as a root.
    glm::mat4 transform = m_nodeParent ? m_nodeParent->getWorldTransform() : glm::mat4(1);
    // Each glm call multiplies on the right, so the last one acts on a point first: scale, then Z,
    // X and Y, then the move.
    transform = glm::translate(transform, getPosition());
    transform = glm::rotate(transform, angles.y, {0, 1, 0});
    transform = glm::rotate(transform, angles.x, {1, 0, 0});
    transform = glm::rotate(transform, angles.z, {0, 0, 1});
    return glm::scale(transform, getScale());
}

void KvNode::lookAt(const glm::vec3& position, const glm::vec3& target)
{
    // Since the node looks along -Z, its +Z must point from the target back to it. From (-3, 6, 4)
    // to the origin, pitch is atan2(-6, 5), about -50 degrees, and yaw is atan2(-3, 4), about -37.
    // Both points are in the parent's space, as the results are stored as local values.
    const glm::vec3 back = position - target;
    const float pitch = std::atan2(-back.y, std::hypot(back.x, back.z));
    setPosition(position);
    setRotation(glm::degrees(glm::vec3(pitch, std::atan2(back.x, back.z), 0)));
}

void KvNode::copyFrom(KvElement* source)
{
    KvShaderOwner::copyFrom(source);
    // A coordinate of zero is as much a choice as any other.
    if (const auto* node = qobject_cast<const KvNode*>(source)) {
        // The coordinates are relative to the parent, so they mean the same place only under the
        // same one.
        setNodeParent(node->getNodeParent());
        setPosition(node->getPosition());
        setRotation(node->getRotation());
        setScale(node->getScale());
    }
}
