#pragma once

#include "common/ShaderDefinitionType.h"

#include <QDrag>
#include <QPointer>

class Kv3DViewport;
class KvMaterial;
class KvShaderDefinition;
class KvShaderIconView;
class KvShaderItemView;
class QDropEvent;

/// The drag of a shader's icon. It watches the active viewport, lights up the surface under the cursor, and applies
/// the shader to the surface that it is dropped on.
class TMyTextDrag : public QDrag {
    Q_OBJECT

public:
    /// `definition` is a shader or the "Reset Shader" item. Other programs see only the text.
    TMyTextDrag(KvShaderItemView* owner, KvShaderDefinition* definition, const QString& text,
                KvShaderIconView* dragSource);
    ~TMyTextDrag() override;

    /// Carries the drag out. Afterwards the object is the drag system's to delete, and watches nothing any more.
    void run();

    /// The icon view that the event's drag comes from; null for any other drag.
    [[nodiscard]] static KvShaderIconView* sourceOf(const QDropEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The type of shader that a drop puts on a surface or takes off it; None when it does neither.
    [[nodiscard]] ShaderDefinitionType droppedType() const;
    void dragMove(QDropEvent& event);
    bool drop(QDropEvent& event);
    void highlight(KvMaterial* surface);
    void stopWatching();

    QPointer<Kv3DViewport> m_viewport;
    KvShaderItemView* m_owner;
    QPointer<KvMaterial> m_highlighted;
    KvShaderDefinition* m_definition;
};
