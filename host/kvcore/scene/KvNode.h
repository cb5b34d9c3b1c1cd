#pragma once

#include "kvcore/scene/KvShape.h"

#include <array>

/// Something with a place in the scene: a holder of shapes, a light or a camera.
class KvNode : public KvShaderOwner {
    Q_OBJECT

public:
    explicit KvNode(const QString& name = {});

    Q_INVOKABLE bool isInScene() const;

    /// Only a node of the scene can be selected.
    Q_INVOKABLE bool isSelected() const;
    Q_INVOKABLE void select(bool selected);

    /// Null for a node without shapes.
    Q_INVOKABLE KvObject* getObject() const { return m_object; }

    /// Adds a shape. Without a material it gets a default material named after the node.
    KvShape* addShape(KvShapeKind kind, KvMaterial* material = nullptr, const glm::mat4& transform = glm::mat4(1));

    QList<KvShape*> getShapes() const { return m_object ? m_object->getShapes() : QList<KvShape*>(); }
    /// The materials of the node's own shapes, each once.
    Q_INVOKABLE QList<KvMaterial*> getMaterials() const;

    /// Only a node with shapes can.
    Q_INVOKABLE bool castsShadows() const;
    Q_INVOKABLE void setCastsShadows(bool casts);

    // A child moves with its parent. Each of them is added to the scene, and removed from it, on its own.
    Q_INVOKABLE KvNode* getNodeParent() const { return m_nodeParent; }
    Q_INVOKABLE int getNumNodeChildren() const { return getNodeChildren().size(); }
    Q_INVOKABLE KvNode* getNodeChild(int index) const { return getNodeChildren().value(index); }
    Q_INVOKABLE QList<KvNode*> getNodeChildren() const;
    /// Null makes the node a root. False when the node would become its own ancestor.
    Q_INVOKABLE bool setNodeParent(KvNode* parent);

    // A node is scaled, turned about Z, X and Y in that order (in degrees), and then moved.
    glm::vec3 getPosition() const;
    void setPosition(const glm::vec3& position);
    glm::vec3 getRotation() const;
    void setRotation(const glm::vec3& degrees);
    glm::vec3 getScale() const;
    void setScale(const glm::vec3& scale);
    glm::mat4 getWorldTransform() const;

    /// Moves the node and turns it, upright, so that its -Z points at the target.
    virtual void lookAt(const glm::vec3& position, const glm::vec3& target);

    /// Also takes the place of a source that is a node.
    void copyFrom(KvElement* source) override;

protected:
    QString getScriptName() const override { return QStringLiteral("Node"); }

private:
    using Axes = std::array<KvFloatProperty*, 3>;

    Axes createAxes(const QString& name, double defaultValue);

    Axes m_position;
    Axes m_rotation;
    Axes m_scale;
    KvObject* m_object = nullptr;
    KvBoolProperty* m_castsShadows = nullptr;
    QPointer<KvNode> m_nodeParent;
};
