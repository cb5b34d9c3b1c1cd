/*
 * Runs the tests inside one application and one temporary home folder, with a listener that resets
 * the shared state around each test.
 */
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
        // The watcher ends before the scene is cleared, so it does not span the cleanup.
        m_watcher.reset();
        kvScene->clear();
        kvApp->getCollector().sweep();
    }

private:
    const TemporaryHome& m_home;
    std::optional<DialogWatcher> m_watcher;
};

} // namespace

int main(int argc, char** argv)
{
    // Made first and so destroyed last: the home outlives the application.
    const TemporaryHome home;
    testing::InitGoogleMock(&argc, argv);
    const KvApp app(argc, argv);
    kvApp->getRenderMgr()->addRenderer(std::make_unique<KvDelightRenderer>());
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSurroundings(home));
    return RUN_ALL_TESTS();
}
