#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/scene/KvScene.h"
#include "renderer/KvDelightRenderer.h"
#include "support/Dialogs.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

/// Gives every test an empty home folder, an empty scene and a watch over its dialogs.
class FreshSurroundings : public testing::EmptyTestEventListener {
public:
    explicit FreshSurroundings(const TemporaryHome& home) : m_home(home) {}

    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        m_home.wipe();
        m_watcher.emplace();
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override
    {
        m_watcher.reset();
        kvScene->clear();
        kvApp->getCollector().sweep();
    }

private:
    const TemporaryHome& m_home;
    std::optional<DialogWatcher> m_watcher;
};

/// The offscreen platform remarks on every window operation that it cannot carry out.
void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

/// LeakSanitizer calls this. QtScript and the offscreen platform each keep a few blocks until the process ends.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libQt5Script.so\nleak:libqoffscreen.so\n";
}

int main(int argc, char** argv)
{
    const TemporaryHome home;
    testing::InitGoogleMock(&argc, argv);
    qInstallMessageHandler(dropPlatformChatter);
    const KvApp app(argc, argv);
    kvApp->getRenderMgr()->addRenderer(std::make_unique<KvDelightRenderer>());
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSurroundings(home));
    return RUN_ALL_TESTS();
}
