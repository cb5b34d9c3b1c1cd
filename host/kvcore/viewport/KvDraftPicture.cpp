#include "kvcore/viewport/KvDraftPicture.h"

#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/scene/KvScene.h"
#include "kvcore/script/KvScriptHost.h"
#include "kvcore/viewport/Kv3DViewport.h"

#include <algorithm>
#include <cmath>

namespace {

/// What the first pass after a change should take.
constexpr double firstPassMs = 40;
/// How long a first pass may go on once it is out of date. Stopping it at once would show nothing during a drag.
constexpr int patienceMs = 150;
/// Edges are smoothed by a last pass at twice the size, if a pass at full size takes less than this.
constexpr double smoothingLimitMs = 250;
constexpr double smallestScale = 0.125;
constexpr double smoothingScale = 2;

} // namespace

KvDraftPicture::KvDraftPicture(Kv3DViewport& view) : m_view(view)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &KvDraftPicture::onTimeout);
    connect(kvApp->getRenderMgr(), &KvRenderMgr::rendererRemoving, this, &KvDraftPicture::onRendererRemoving);
}

KvDraftPicture::~KvDraftPicture()
{
    m_worker = {};
    if (m_renderer)
        m_renderer->endRender();
}

void KvDraftPicture::invalidate()
{
    m_stale = true;
    if (!m_timer.isActive())
        m_timer.start(m_rendering && !m_refining ? patienceMs : 0);
}

void KvDraftPicture::replace(const QImage& image, const QStringList& warnings)
{
    m_timer.stop();
    m_worker.request_stop();
    m_stale = false;
    m_superseded = true;
    m_image = image;
    m_warnings = warnings;
    emit changed();
}

void KvDraftPicture::onTimeout()
{
    if (m_rendering)
        m_worker.request_stop();
    else if (kvApp->getScriptHost().isRunning())
        m_timer.start(patienceMs); // it waits in a dialog, and would be blamed for a render-time script that fails
    else if (m_view.isVisible() && !m_view.size().isEmpty())
        beginRender();
}

void KvDraftPicture::onRendererRemoving(const KvRenderer* renderer)
{
    if (renderer != m_renderer)
        return;
    m_worker = {};
    m_superseded = true;
    endRender();
}

void KvDraftPicture::beginRender()
{
    m_renderer = kvApp->getRenderMgr()->getActiveRenderer();
    if (!m_renderer)
        return;
    m_stale = m_refining = m_superseded = false;
    // Set first: whoever listens to the renderer may run an event loop.
    m_rendering = true;
    m_snapshot = std::make_shared<KvSceneSnapshot>(m_renderer->beginRender(*m_view.getCamera(), kvScene->getTime()));
    startPass(std::max(std::sqrt(firstPassMs / std::max(m_fullPassMs, firstPassMs)), smallestScale));
}

void KvDraftPicture::startPass(double scale)
{
    const QSize fullSize = m_view.size() * m_view.devicePixelRatioF();
    const QSize size = (fullSize * scale).expandedTo({1, 1});
    const KvRenderOptions options{KvRenderOptions::Quality::Draft, m_view.getBackground()};
    m_passClock.start();
    m_worker = std::jthread([=, this, renderer = m_renderer.data(), snapshot = m_snapshot](std::stop_token stop) {
        QStringList warnings;
        QImage image = renderer->renderSnapshot(*snapshot, size, options, std::move(stop), warnings);
        if (!image.isNull())
            image = image.scaled(fullSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QMetaObject::invokeMethod(
            this, [=, this] { finishPass(image, warnings, scale); }, Qt::QueuedConnection);
    });
}

void KvDraftPicture::finishPass(const QImage& image, const QStringList& warnings, double scale)
{
    const double measured = static_cast<double>(m_passClock.elapsed()) / (scale * scale);
    // A pass that was stopped tells only how long it would have taken at least.
    m_fullPassMs = image.isNull() ? std::max(m_fullPassMs, measured) : measured;

    const bool usable = !image.isNull() && !m_superseded;
    if (usable) {
        m_image = image;
        m_warnings = warnings;
        emit changed();
    }
    const double nextScale = scale < 1 || m_fullPassMs >= smoothingLimitMs ? 1 : smoothingScale;
    if (usable && !m_stale && m_renderer && nextScale > scale) {
        m_refining = true;
        startPass(nextScale);
    } else {
        endRender();
    }
}

void KvDraftPicture::endRender()
{
    m_rendering = false;
    m_snapshot.reset();
    if (KvRenderer* renderer = std::exchange(m_renderer, nullptr))
        renderer->endRender();
    if (m_stale)
        m_timer.start(0);
}
