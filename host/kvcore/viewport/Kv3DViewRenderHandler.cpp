/*
 * Fixes the size of a render up front, then hands the finished picture to the view and to a file.
 */
#include "kvcore/viewport/Kv3DViewRenderHandler.h"

#include "kvcore/viewport/Kv3DViewport.h"
#include "kvcore/viewport/KvViewport.h"

#include <QSaveFile>

Kv3DViewRenderHandler::Kv3DViewRenderHandler(KvViewport* viewport, KvTime time, QString filePath)
    : m_view(viewport->get3DViewport()),
      // A view that was never laid out has no size worth the name.
      m_size(m_view->isVisible() ? m_view->size() * m_view->devicePixelRatioF() : m_view->sizeHint()), m_time(time),
      m_filePath(std::move(filePath))
{
}

Kv3DViewRenderHandler::~Kv3DViewRenderHandler() = default;

bool Kv3DViewRenderHandler::finish(const QImage& picture)
{
    // The view may be gone by now; the file is written all the same.
    if (m_view)
        m_view->showRender(picture, m_warnings);
    // An existing file is replaced only by the commit, so a failed write leaves it intact.
    QSaveFile file(m_filePath);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.flush() && file.commit();
}
