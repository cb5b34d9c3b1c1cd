/*
 * Fills a plain widget with one 3D view and no margins, so the layout gives the view the whole
 * area.
 */
#include "kvcore/viewport/KvViewport.h"

#include "kvcore/viewport/Kv3DViewport.h"

#include <QVBoxLayout>

KvViewport::KvViewport(KvViewportMgr* manager, const QString& name) : m_manager(manager), m_view(new Kv3DViewport(this))
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_view);
}
