#pragma once

#include "kvcore/scene/KvGeometry.h"
#include "kvcore/scene/KvMaterial.h"

#include <memory>

/// An analytic shape. It is one surface, and so has one material.
class KvShape : public KvBase {
    Q_OBJECT

public:
    /// The host owns the material from now on; it may be on other shapes too.
    KvShape(KvShapeKind kind, KvMaterial* material, const glm::mat4& transform);
    ~KvShape() override;

    KvShapeKind getKind() const { return m_kind; }
    /// From the shape's own space to that of its node.
    const glm::mat4& getTransform() const { return m_transform; }

    Q_INVOKABLE int getNumMaterials() const { return 1; }
    Q_INVOKABLE KvMaterial* getMaterial(int index = 0) const { return index == 0 ? m_material : nullptr; }

    /// Puts a material in the place of the shape's own, which goes to the collector; a selected surface stays
    /// selected. The host owns the replacement from now on. False when `old` is not the shape's material.
    Q_INVOKABLE bool replaceMaterial(KvMaterial* old, KvMaterial* replacement);
    bool replaceMaterial(KvMaterial* old, std::unique_ptr<KvMaterial> replacement);

private:
    void dropMaterial();

    KvShapeKind m_kind;
    glm::mat4 m_transform;
    KvMaterial* m_material;
};

/// The geometry of a node.
class KvObject : public KvBase {
    Q_OBJECT

public:
    const QList<KvShape*>& getShapes() const { return m_shapes; }
    Q_INVOKABLE int getNumShapes() const { return m_shapes.size(); }
    Q_INVOKABLE KvShape* getShape(int index) const { return m_shapes.value(index); }

private:
    friend class KvNode;

    QList<KvShape*> m_shapes;
};
