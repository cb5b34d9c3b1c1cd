#pragma once

#include "kvcore/scene/KvShaderOwner.h"

/// What a surface looks like. Shapes share materials, and the collector frees one that no shape carries any more.
class KvMaterial : public KvShaderOwner {
    Q_OBJECT

public:
    /// The materials of the scene's shapes, each once, in the order of nodes and shapes.
    static int getNumMaterials();
    static KvMaterial* getMaterial(int index);

    /// The kind of material, such as the name of its shader. `getName` is the name of the surface.
    Q_INVOKABLE QString getMaterialName() const { return m_materialName; }
    Q_INVOKABLE void setMaterialName(const QString& name) { m_materialName = name; }

    /// The surface's Cs and Os.
    Q_INVOKABLE KvColorProperty* getDiffuseProperty() const { return m_diffuse; }
    Q_INVOKABLE KvFloatProperty* getOpacityProperty() const { return m_opacity; }

    Q_INVOKABLE bool isSelected() const { return m_selected; }
    Q_INVOKABLE void select(bool selected);

    /// Viewports tint a highlighted surface.
    bool isHighlighted() const { return m_highlighted; }
    void startDrawHighlight() { setHighlighted(true); }
    void stopDrawHighlight() { setHighlighted(false); }

    /// Also hands on the surface's own colour, which is the default colour that its plain material had. That shows
    /// again whenever no shader brings a colour.
    void copyFrom(KvElement* source) override;

    bool isInUse() const override { return m_shapeCount > 0; }

protected:
    KvMaterial();

    QString getScriptName() const override { return QStringLiteral("Material"); }

private:
    friend class KvShape;

    void setHighlighted(bool highlighted);

    QString m_materialName;
    QColor m_ownColor;
    KvColorProperty* m_diffuse;
    KvFloatProperty* m_opacity;
    int m_shapeCount = 0;
    bool m_selected = false;
    bool m_highlighted = false;
};

/// The host's plain plastic.
class KvDefaultMaterial : public KvMaterial {
    Q_OBJECT

public:
    KvDefaultMaterial();
};

/// A material whose shaders a definition script adds.
class KvShaderMaterial : public KvMaterial {
    Q_OBJECT

public:
    explicit KvShaderMaterial(const QString& definitionFile = {});

    /// Surfaces of a higher priority reach the renderer first; the priorities are `KvRenderMgr::RenderPriority`.
    Q_INVOKABLE int getRenderPriority() const;
    Q_INVOKABLE void setRenderPriority(int priority);
    Q_INVOKABLE KvEnumProperty* getRenderPriorityControl() const { return m_priority; }

    /// Whether the priority holds for every surface of the nodes that carry this material.
    Q_INVOKABLE bool propagatesRenderPriorityToNodes() const { return m_propagatePriority->getBoolValue(); }
    Q_INVOKABLE void enablePropagateRenderPriorityToNodes(bool enable) { m_propagatePriority->setBoolValue(enable); }
    Q_INVOKABLE KvBoolProperty* getPropagateRenderPriorityControl() const { return m_propagatePriority; }

private:
    KvEnumProperty* m_priority;
    KvBoolProperty* m_propagatePriority;
};
