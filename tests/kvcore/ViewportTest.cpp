/*
 * Drives a real main window with a renderer whose pictures are flat colours, so that one pixel
 * tells which render is on show. Painting the first ball changes the scene, the viewport starts a
 * draft in answer, and the tests wait in the event loop until the expected colour appears. Black
 * makes a draft hang until it is stopped, which lets a test act while one is under way. Other
 * tests send mouse and menu events to the view and check selection, highlighting and the camera.
 */
#include "SceneFixtures.h"

#include "kvcore/interface/KvMainWindow.h"
#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/viewport/Kv3DViewRenderHandler.h"
#include "kvcore/viewport/Kv3DViewport.h"
#include "kvcore/viewport/KvViewport.h"
#include "support/Dialogs.h"
#include "support/FakeRenderer.h"
#include "support/Files.h"
#include "support/HostScripts.h"
#include "support/Menus.h"

#include <QStatusBar>
#include <QTest>

#include <glm/geometric.hpp>

#include <thread>

namespace {

/// Fills a draft with the colour of the first surface, except that black holds it until it is stopped. Its full
/// renders are yellow. It warns of blue.
class FlatRenderer : public FakeRenderer {
public:
    FlatRenderer() : FakeRenderer("Flat", "flat") {}

    // The snapshot must have at least one surface, since the colour is taken from the first. A
    // stopped draft returns a null image, and stuck is cleared just before that, so a test can see
    // that the call has ended.
    QImage renderSnapshot(const KvSceneSnapshot& snapshot, QSize size, const KvRenderOptions& options,
                          std::stop_token stop, QStringList& warnings) override
    {
        const glm::vec3 color = snapshot.surfaces.front().color;
        if (color == glm::vec3(0, 0, 1))
            warnings = QStringList{"Render warning: blue", "Render warning: so blue"};
        if (color == glm::vec3(0)) {
            stuck = true;
            while (!stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stuck = false;
            return {};
        }
        QImage picture(size, QImage::Format_RGB32);
        const bool draft = options.quality == KvRenderOptions::Quality::Draft;
        picture.fill(draft ? QColor::fromRgbF(color.r, color.g, color.b) : Qt::yellow);
        return picture;
    }

    // Atomic because it is written during a render and read by the test while that render may
    // still be running.
    std::atomic<bool> stuck = false;
};

/// Two balls side by side in the main window's viewport. The first is red, and in the middle.
struct Viewport : testing::Test {
    Viewport()
    {
        kvApp->getRenderMgr()->setActiveRenderer(&renderer);
        // With the camera ten units away, this offset puts the second ball under onSecond(), 100
        // pixels to the right of the middle.
        second->setPosition({2.5F, 0, 0});
        paint(Qt::red);
        kvScene->getCurrentCamera()->lookAt({0, 0, 10}, {});
        window->resize(400, 320);
        window->show();
    }

    ~Viewport() override
    {
        // The window goes first, because its viewport may still have a draft running on the
        // renderer that is removed next.
        window.reset();
        kvApp->getRenderMgr()->removeRenderer(&renderer);
    }

    static KvMaterial& surfaceOf(const KvNode* node) { return *node->getMaterials().first(); }
    void paint(const QColor& color) const { surfaceOf(first).getDiffuseProperty()->setColorValue(color); }
    [[nodiscard]] QPoint onFirst() const { return view->rect().center(); }
    [[nodiscard]] QPoint onSecond() const { return onFirst() + QPoint(100, 0); }
    // Grabs the widget as it is painted, so outlines and tints drawn over the picture are
    // included.
    [[nodiscard]] QColor shownAt(QPoint point) const { return view->grab().toImage().pixelColor(point); }

    [[nodiscard]] bool comesToShow(const QColor& color) const
    {
        // Events are handled between the tries, so drafts can arrive meanwhile. The result is
        // false when the colour has not come after 30 seconds.
        return QTest::qWaitFor([&] { return shownAt(onFirst()) == color; }, 30'000);
    }

    // The members are initialized in this order: the renderer is registered and the nodes are
    // added before the window is made, and viewport and view are then taken from that window.
    FlatRenderer& renderer =
        static_cast<FlatRenderer&>(*kvApp->getRenderMgr()->addRenderer(std::make_unique<FlatRenderer>()));
    KvNode* first = addShapeNode("First");
    KvNode* second = addShapeNode("Second");
    std::unique_ptr<KvMainWindow> window = std::make_unique<KvMainWindow>();
    KvViewport* viewport = window->getViewportMgr()->getActiveViewport();
    Kv3DViewport* view = viewport->get3DViewport();
};

TEST_F(Viewport, FollowsChangesAndNeverWaitsForASlowDraft)
{
    EXPECT_TRUE(comesToShow(Qt::red));
    paint(Qt::black);
    ASSERT_TRUE(QTest::qWaitFor([this] { return renderer.stuck.load(); }, 30'000));
    // The black draft would hold for ever, so green can come to show only if the viewport does not
    // wait for it.
    paint(Qt::green);
    EXPECT_TRUE(comesToShow(Qt::green));

    // Cleared by hand so that the wait below is met by a new draft and not by the earlier one. The
    // test then ends with that draft still held, and the fixture's destructor has to get past it.
    renderer.stuck = false;
    paint(Qt::black);
    EXPECT_TRUE(QTest::qWaitFor([this] { return renderer.stuck.load(); }, 30'000)) << "the window is closed meanwhile";
}

TEST_F(Viewport, IsDoneWithARendererThatIsTakenAwayMidDraft)
{
    paint(Qt::black);
    ASSERT_TRUE(QTest::qWaitFor([this] { return renderer.stuck.load(); }, 30'000));
    const std::unique_ptr<KvRenderer> removed = kvApp->getRenderMgr()->removeRenderer(&renderer);
    // The renderer clears the flag on its way out of the draft, so false here means that
    // removeRenderer() did not return before the draft had ended.
    EXPECT_FALSE(renderer.stuck) << "the draft still runs on a renderer that its owner may delete";
}

TEST_F(Viewport, ShowsAFullRenderUntilTheSceneChanges)
{
    QApplication::processEvents();
    const QString path = homeFile("render.png");
    Kv3DViewRenderHandler handler(viewport, 0, path);
    ASSERT_TRUE(renderer.render(handler, *view->getCamera()));
    EXPECT_EQ(QImage(path).size(), view->size());

    // Leaves time for a late draft, which would be red, to replace the yellow picture of the full
    // render.
    QTest::qWait(50);
    EXPECT_EQ(shownAt(onFirst()), QColor(Qt::yellow)) << "the draft that was under way is dropped";
    paint(Qt::blue);
    EXPECT_TRUE(comesToShow(Qt::blue));

    // The picture cannot be written into a folder that is missing, and render() has to report
    // that.
    Kv3DViewRenderHandler lost(viewport, 0, homeFile("missing/render.png"));
    EXPECT_FALSE(renderer.render(lost, *view->getCamera()));
}

TEST_F(Viewport, TheWindowShowsWhatTheRendererWarnedOfWhileThatPictureIsOnShow)
{
    const QStatusBar* status = window->statusBar();
    paint(Qt::blue);
    ASSERT_TRUE(comesToShow(Qt::blue));
    // The warnings are joined by two spaces in the status bar and by a line break in the tool tip.
    EXPECT_EQ(status->currentMessage(), "Render warning: blue  Render warning: so blue");
    EXPECT_EQ(status->toolTip(), "Render warning: blue\nRender warning: so blue");
    paint(Qt::red);
    ASSERT_TRUE(comesToShow(Qt::red));
    EXPECT_EQ(status->currentMessage(), "");
}

TEST_F(Viewport, ADraftDoesNotFailTheScriptThatWaitsInADialog)
{
    putHostScript("broken.hvs", "throw 'broken';");
    surfaceOf(first).getShader(0)->setRenderTimeFile("broken.hvs");
    // The script is held in its message box while the drafts run the broken render-time script.
    // The 50 milliseconds give them time to fail, and that failure must not be charged to the
    // waiting script.
    expectDialog<QMessageBox>([](QMessageBox& box) {
        QTest::qWait(50);
        box.accept();
    });
    EXPECT_TRUE(runHostScript("MessageBox.information('Wait');"));
    EXPECT_TRUE(comesToShow(Qt::red));
}

TEST_F(Viewport, AClickSelectsTheSurfaceUnderIt)
{
    QTest::mouseClick(view, Qt::LeftButton, {}, onFirst());
    QTest::mouseClick(view, Qt::LeftButton, {}, onSecond());
    EXPECT_FALSE(surfaceOf(first).isSelected());
    EXPECT_TRUE(surfaceOf(second).isSelected());

    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, onFirst());
    // Control adds to the selection, and the list keeps the order of the clicks.
    EXPECT_EQ(kvScene->getSelectedNodeList(), (QList{second, first}));

    // No ball lies at this point near the left edge. Such a click leaves the selection alone while
    // the pose tool is off and clears it while the tool is on.
    view->setPoseToolOn(false);
    QTest::mouseClick(view, Qt::LeftButton, {}, {5, 200});
    EXPECT_TRUE(surfaceOf(first).isSelected());
    view->setPoseToolOn(true);
    QTest::mouseClick(view, Qt::LeftButton, {}, {5, 200});
    EXPECT_FALSE(surfaceOf(first).isSelected() || second->isSelected());
}

TEST_F(Viewport, OutlinesTheSelectedSurfaceAndTintsTheHighlightedOne)
{
    ASSERT_TRUE(comesToShow(Qt::red));
    QPoint edge = onFirst();
    // Goes up from the middle until nothing is picked, which leaves edge at the first point above
    // the ball, where the outline is drawn.
    while (view->pickOnMaterial(edge))
        --edge.ry();

    surfaceOf(first).select(true);
    surfaceOf(second).startDrawHighlight();
    EXPECT_NE(shownAt(edge), QColor(Qt::red));
    EXPECT_EQ(shownAt(onFirst()), QColor(Qt::red));
    EXPECT_NE(shownAt(onSecond()), QColor(Qt::red));
    surfaceOf(second).stopDrawHighlight();
    EXPECT_EQ(shownAt(onSecond()), QColor(Qt::red));
}

TEST_F(Viewport, ADragOrbitsTheCameraAndSelectsNothing)
{
    // Dragging by half the height of the view turns the camera by a quarter circle, from (0, 0,
    // 10) to (-10, 0, 0).
    const QPoint end = onFirst() + QPoint(view->height() / 2, 0);
    QTest::mousePress(view, Qt::LeftButton, {}, onFirst());
    // Built by hand so that the event carries the pressed left button, which marks it as a drag.
    QMouseEvent move(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view, &move);
    // The release is where the press was, so the two points alone would look like a click. The
    // move between them must keep the ball from being selected.
    QTest::mouseRelease(view, Qt::LeftButton, {}, onFirst());

    EXPECT_LT(glm::distance(view->getCamera()->getPosition(), {-10, 0, 0}), 0.1F);
    EXPECT_FALSE(first->isSelected());
}

TEST_F(Viewport, ItsMenuChoosesTheCurrentCamera)
{
    KvCamera* top = kvScene->addNode(std::make_unique<KvBasicCamera>(KvBasicCamera::Top));
    top->setName("Above");
    useContextMenu(view, onFirst(), "Above");
    EXPECT_EQ(kvScene->getCurrentCamera(), top);

    // The view was using this camera, so removing it has to send the view back to the scene's view
    // camera.
    kvScene->removeNode(top);
    EXPECT_EQ(view->getCamera(), kvScene->getViewCamera());
}

} // namespace
