#include "kvcore/render/RenderWait.h"

#include "kvcore/KvApp.h"

#include <QProgressDialog>

#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// A render that is done by then shows no dialog and lets no event in.
constexpr auto momentOfPatience = 1500ms;
constexpr auto pollInterval = 15ms;

void offerToCancel(const std::future<QImage>& picture, std::jthread& worker)
{
    QProgressDialog dialog(KvApp::tr("Rendering..."), KvApp::tr("Cancel"), 0, 0, kvApp->getDialogParent());
    dialog.setWindowTitle(KvApp::tr("Render"));
    dialog.setModal(true);
    dialog.show();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // The button, Escape and the close box all hide the dialog.
    while (dialog.isVisible() && picture.wait_for(pollInterval) != std::future_status::ready)
        QCoreApplication::processEvents();
    QGuiApplication::restoreOverrideCursor();
    worker.request_stop();
}

} // namespace

QImage waitForRender(const std::function<QImage(std::stop_token)>& render)
{
    std::packaged_task<QImage(std::stop_token)> task(render);
    std::future<QImage> picture = task.get_future();
    std::jthread worker(std::move(task));
    if (picture.wait_for(momentOfPatience) != std::future_status::ready)
        offerToCancel(picture, worker);
    picture.wait();
    // What the render has logged is announced before its end is.
    QCoreApplication::sendPostedEvents(kvApp, QEvent::MetaCall);
    return picture.get();
}
