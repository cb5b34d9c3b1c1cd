/*
 * Carries a shader's icon to a surface by filtering the events of the active 3D viewport. The
 * constructor installs the filter, `run` blocks while `eventFilter` handles enter, move, leave and
 * drop, and `stopWatching` removes the filter and the highlight. The viewport and the lit surface
 * are held by guarded pointers and may vanish during the drag; the owner and the definition are
 * plain pointers and must outlive it.
 */
#include "catalog/TMyTextDrag.h"

#include "catalog/ApplyTargets.h"
#include "catalog/CatalogTree.h"
#include "catalog/KvShaderIconView.h"
#include "catalog/KvShaderItemView.h"
#include "kvcore/KvApp.h"
#include "kvcore/interface/KvMainWindow.h"
#include "kvcore/scene/KvMaterial.h"
#include "kvcore/viewport/Kv3DViewport.h"
#include "kvcore/viewport/KvViewport.h"

#include <QDropEvent>
#include <QMimeData>

using enum ShaderDefinitionType;

TMyTextDrag::TMyTextDrag(KvShaderItemView* owner, KvShaderDefinition* definition, const QString& text,
                         KvShaderIconView* dragSource)
    : QDrag(dragSource), m_owner(owner), m_definition(definition)
{
    auto* content = new QMimeData;
    // `sourceOf` finds the drag through this parent.
    content->setParent(this);
    content->setText(text);
    setMimeData(content);

    // Without a main window `m_viewport` stays null, no filter is installed, and no drop is
    // handled here.
    if (const KvMainWindow* window = kvApp->getInterface()) {
        m_viewport = window->getViewportMgr()->getActiveViewport()->get3DViewport();
        m_viewport->installEventFilter(this);
    }
}

TMyTextDrag::~TMyTextDrag()
{
    stopWatching();
}

void TMyTextDrag::run()
{
    // `exec` runs an event loop in which this object may be deleted, so members may be touched
    // afterwards only if the guard still holds.
    const QPointer alive(this);
    exec(Qt::CopyAction);
    // Some platforms keep a finished drag for minutes, and it must not answer for the next one.
    if (alive)
        stopWatching();
}

KvShaderIconView* TMyTextDrag::sourceOf(const QDropEvent& event)
{
    // Data from another program or another kind of drag has no `TMyTextDrag` as parent, and the
    // cast then gives null.
    const auto* drag = qobject_cast<const TMyTextDrag*>(event.mimeData()->parent());
    return drag ? qobject_cast<KvShaderIconView*>(drag->source()) : nullptr;
}

bool TMyTextDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
        // Qt sends no move events after a refused enter, so the enter is accepted for any shader
        // and `dragMove` decides place by place.
        event->accept();
        [[fallthrough]];
    case QEvent::DragLeave:
        highlight(nullptr);
        return true;
    case QEvent::DragMove:
        dragMove(static_cast<QDropEvent&>(*event));
        return true;
    case QEvent::Drop:
        return drop(static_cast<QDropEvent&>(*event));
    default:
        return QDrag::eventFilter(watched, event);
    }
}

// A point light, for example, gives None and cannot be dropped. The reset item of the lights is
// let through without a look at `lightType`.
ShaderDefinitionType TMyTextDrag::droppedType() const
{
    const bool isReset = isResetItem(*m_definition);
    const ShaderDefinitionType type = isReset ? m_definition->categoryType : m_definition->type;
    const bool isAreaLight = type == Light && (isReset || m_definition->lightType == LightType::Area);
    return type == Surface || type == Displacement || type == Volume || isAreaLight ? type : None;
}

void TMyTextDrag::dragMove(QDropEvent& event)
{
    // The drop is allowed exactly while a surface is lit.
    highlight(droppedType() == None ? nullptr : m_viewport->pickOnMaterial(event.pos()));
    event.setAccepted(!m_highlighted.isNull());
}

bool TMyTextDrag::drop(QDropEvent& event)
{
    const ShaderDefinitionType type = droppedType();
    // Returning false passes the event on to the viewport; the other paths consume it.
    if (type == None)
        return false;
    highlight(nullptr);
    const MaterialList surfaces{m_viewport->pickOnMaterial(event.pos())};
    // The list holds one null entry when the cursor is over no surface.
    if (!surfaces.first())
        return true;

    event.accept();
    KvShaderDefinition* shader = isResetItem(*m_definition) ? nullptr : m_definition;
    const VolumeType volumeKind = type == Volume ? askVolumeTypeToApply() : VolumeType::Atmosphere;
    // A surface is reset by giving it a new material; the other types are taken off the material that it has.
    applyShaderToSurfaces(&surfaces, shader, true, type, m_owner->library, volumeKind, !shader && type != Surface);
    return true;
}

void TMyTextDrag::highlight(KvMaterial* surface)
{
    // Moves within one surface end here, so its highlight is not restarted at each event.
    if (surface == m_highlighted)
        return;
    if (m_highlighted)
        m_highlighted->stopDrawHighlight();
    m_highlighted = surface;
    if (surface)
        surface->startDrawHighlight();
}

void TMyTextDrag::stopWatching()
{
    // Both `run` and the destructor come here, and a second call changes nothing.
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    highlight(nullptr);
}
