/*
 * Checks the scene's bookkeeping and the geometry beneath it: selection, cameras, shared
 * materials, change signals, loading, saved data and picking. Most tests act on the global kvScene
 * and watch it through signals or QPointers, which turn null when their object is deleted.
 * Removing a node only takes it out of the scene; its memory goes later, by a sweep of the
 * collector or on return to the event loop, and several tests rely on that gap.
 */
#include "SceneFixtures.h"
#include "kvcore/scene/KvPicker.h"

#include <QSignalSpy>
#include <QTimer>

#include <glm/geometric.hpp>

using testing::ElementsAre;

namespace {

/// Runs an event loop until `action`, and what it posts, are done.
void inEventLoop(const std::function<void()>& action)
{
    // The action runs from a timer and so inside the loop, as a user's command would. The second
    // timer leaves time for what the action posted before the loop quits. Calls may be nested.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        action();
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
    });
    loop.exec();
}

// Scene data with one number of its own. It also writes a section 99 that no loader knows, ahead
// of its real section 7, so loading works only if the unknown one is skipped to its exact end.
class CountingData : public KvSimpleSceneData {
public:
    using KvSimpleSceneData::KvSimpleSceneData;

    void save(KvOutFile* file) const override
    {
        KvSimpleSceneData::save(file);
        for (const short id : {99, 7}) {
            file->startSection(id);
            // The id is added to tell the sections apart: a count of 42 is stored as 141 in
            // section 99 and as 49 in section 7, and 49 - 7 gives 42 again.
            file->writeInt(count + id);
            file->endSection();
        }
    }

    void loadSection(KvInFile* file, short sectionId) override
    {
        if (sectionId == 7)
            count = file->readInt() - 7;
        else
            KvSimpleSceneData::loadSection(file, sectionId);
    }

    int count = 0;
};

} // namespace

TEST(Scene, PrimarySelectionFollowsTheSelection)
{
    KvNode* ball = addShapeNode("Ball");
    KvNode* light = kvScene->addNode(std::make_unique<KvSpotLight>());
    KvNode* camera = kvScene->addNode(std::make_unique<KvBasicCamera>());
    light->select(true);
    camera->select(true);
    // Also selects the ball, which joins the end of the list. When it is removed, the last one
    // left, the camera, takes over.
    kvScene->setPrimarySelection(ball);
    EXPECT_THAT(kvScene->getSelectedNodeList(), ElementsAre(light, camera, ball));
    EXPECT_EQ(kvScene->getNumSelectedLights(), 1);
    EXPECT_EQ(kvScene->getNumSelectedCameras(), 1);

    kvScene->removeNode(ball);
    EXPECT_EQ(kvScene->getPrimarySelection(), camera);
    kvScene->selectAllNodes(false);
    // The removed ball still exists, but a node outside the scene can be neither primary nor
    // selected.
    kvScene->setPrimarySelection(ball);
    ball->select(true);
    EXPECT_EQ(kvScene->getPrimarySelection(), nullptr);
    EXPECT_TRUE(kvScene->getSelectedNodeList().isEmpty());
}

TEST(Scene, RemovingTheCurrentCameraFallsBackToTheViewCamera)
{
    KvCamera* camera = kvScene->addNode(std::make_unique<KvBasicCamera>());
    kvScene->setCurrentCamera(camera);
    EXPECT_EQ(kvScene->getCurrentCamera(), camera);
    kvScene->removeNode(camera);
    EXPECT_TRUE(kvScene->getCurrentCamera()->isViewCamera());
    // The view camera is not a node of the scene, and adding it is refused.
    EXPECT_FALSE(kvScene->addNode(kvScene->getViewCamera()));
}

TEST(Scene, ASharedMaterialIsFreedWithItsLastUse)
{
    const QPointer<KvMaterial> shared = new KvDefaultMaterial;
    KvShape* first = addShapeNode("A", KvShapeKind::Box, shared)->getShapes()[0];
    KvNode* second = addShapeNode("B", KvShapeKind::Box, shared);
    // Both shapes use the one material, and no default was made beside it.
    EXPECT_EQ(KvMaterial::getNumMaterials(), 1);
    shared->select(true);

    ASSERT_TRUE(first->replaceMaterial(shared, std::make_unique<KvDefaultMaterial>()));
    // The replacement takes over the selection of the material whose place it takes.
    EXPECT_TRUE(first->getMaterial()->isSelected());
    // The shape no longer has the shared material, so there is nothing to replace.
    EXPECT_FALSE(first->replaceMaterial(shared, std::make_unique<KvDefaultMaterial>()));
    kvApp->getCollector().sweep();
    EXPECT_TRUE(shared);

    kvScene->removeNode(second);
    kvApp->getCollector().sweep();
    EXPECT_FALSE(shared);
}

TEST(Scene, RemovedNodesOutliveANestedEventLoopAndCanBePutBack)
{
    const QPointer<KvNode> gone = addShapeNode("Gone");
    const QPointer<KvNode> back = addShapeNode("Back");
    inEventLoop([&] {
        kvScene->removeNode(gone);
        kvScene->removeNode(back);
        // A dialog opened during a command runs such an inner loop. It must not free what the
        // outer command has removed but may still use or put back.
        inEventLoop([] {});
        EXPECT_TRUE(gone);
        kvScene->addNode(back);
    });
    // No sweep is called here: the end of the outer command is enough.
    EXPECT_FALSE(gone);
    EXPECT_TRUE(back);
}

TEST(Scene, TellsWhenThePictureWouldChange)
{
    KvNode* ball = addShapeNode("Ball");
    KvDefaultMaterial unused;
    QSignalSpy changes(kvScene, &KvScene::changed);
    // No shape uses this material, so it cannot alter the picture. Selection and highlight do not
    // count as changes either.
    unused.getOpacityProperty()->setValue(0.5);
    ball->select(true);
    ball->getMaterials()[0]->startDrawHighlight();
    EXPECT_TRUE(changes.isEmpty());

    // Removing the ball comes last, since the other edits need it in the scene. A failure prints
    // the index of its edit.
    const std::function<void()> edits[] = {
        [&] { ball->getMaterials()[0]->getOpacityProperty()->setValue(0.5); },
        [&] { ball->getShapes()[0]->replaceMaterial(ball->getMaterials()[0], std::make_unique<KvShaderMaterial>()); },
        [&] {
            ball->setScale({1, 2, 1});
        },
        [&] { kvScene->getViewCamera()->setFieldOfView(20); },
        [&] { kvScene->removeNode(ball); },
    };
    for (const auto& edit : edits) {
        changes.clear();
        edit();
        EXPECT_FALSE(changes.isEmpty()) << &edit - edits;
    }
}

TEST(Scene, ALoadBracketsAClear)
{
    addShapeNode("Old");
    kvScene->addDataItem(std::make_unique<KvSimpleSceneData>("Marker", true));
    // Set beforehand so that clearing has a range to reset and "range" is signalled.
    kvScene->setPlayRange({0, 320});
    QStringList events;
    // Context of the connections. Declared after `events`, it is destroyed first and cuts them
    // before the list they write to is gone.
    const QObject listener;
    const auto record = [&](auto signal, const char* name) {
        QObject::connect(kvScene, signal, &listener, [&events, name] { events.append(name); });
    };
    record(&KvScene::sceneLoadStarting, "load");
    record(&KvScene::sceneClearStarting, "clear");
    record(&KvScene::playbackStarted, "play");
    record(&KvScene::playbackFinished, "stop");
    record(&KvScene::nodeListChanged, "nodes");
    record(&KvScene::playRangeChanged, "range");
    record(&KvScene::sceneCleared, "cleared");
    record(&KvScene::sceneLoaded, "loaded");

    kvScene->setPlaying(true);
    kvScene->load([] { addShapeNode("New"); });
    // The first "nodes" is the old node leaving, the second the new one arriving. Playback stops
    // only once the clear has begun.
    EXPECT_EQ(events.join(' '), "play load clear stop nodes range cleared nodes loaded");
    EXPECT_EQ(kvScene->findNode("Old"), nullptr);
    EXPECT_EQ(kvScene->findDataItem("Marker"), nullptr);
}

TEST(Scene, DataItemsSkipUnknownSectionsAndNoticeDamage)
{
    CountingData saved("Counter", false);
    saved.count = 42;
    KvOutFile out;
    saved.save(&out);

    // Starts with another name and the opposite flag, so both must come from the data.
    CountingData loaded("", true);
    KvInFile in(out.getData());
    ASSERT_TRUE(loaded.load(&in));
    EXPECT_EQ(loaded.getName(), "Counter");
    EXPECT_FALSE(loaded.isPersistent());
    EXPECT_EQ(loaded.count, 42);

    // One byte short, one byte too many, and four bytes overwritten within. The copy is there
    // because replace() alters the array it is called on.
    for (const QByteArray& damaged :
         {out.getData().chopped(1), out.getData() + 'x', QByteArray(out.getData()).replace(6, 4, "\xff\xff\xff\x7f")}) {
        KvInFile file(damaged);
        EXPECT_FALSE(loaded.load(&file));
    }
}

TEST(Scene, ACameraCopiesAnotherOnesWholeView)
{
    KvBasicCamera source;
    source.lookAt({0, 0, -4}, {1, 2, 3});
    KvShaderCamera copy;
    copy.setFieldOfView(90);
    copy.copyFrom(&source);
    EXPECT_EQ(copy.getLens().fieldOfView, source.getLens().fieldOfView);
    EXPECT_EQ(copy.getPosition(), source.getPosition());
    // Only nearly equal, unlike the position, as the target may be recomputed from the view
    // direction.
    EXPECT_LT(glm::distance(copy.getTarget(), {1, 2, 3}), 1e-4);
}

TEST(Geometry, RaysMeetShapesWhereTheyShould)
{
    using enum KvShapeKind;
    const struct {
        KvShapeKind kind;
        KvRay ray;
        // Counted in lengths of the direction vector, empty for a miss. The first ray meets the
        // sphere at z = 0.8, 4.2 away, and its direction is 2 long: 2.1.
        std::optional<float> distance;
    } cases[] = {
        {Sphere, {{0, 0.6, 5}, {0, 0, -2}}, 2.1},     {Sphere, {{0, 0, 0}, {1, 0, 0}}, 1},
        {Sphere, {{0, 0, 5}, {0, 0, 1}}, {}},         {Plane, {{0.9, -3, 0}, {0, 1, 0}}, 3},
        {Plane, {{1.1, 3, 0}, {0, -1, 0}}, {}},       {Plane, {{-5, 0, 0}, {1, 0, 0}}, {}},
        {Box, {{3, 0.9, 0.9}, {-1, 0, 0}}, 2},        {Box, {{3, 0, 0}, {-1, 1, 0}}, {}},
        {Cylinder, {{0.5, 4, 0}, {0, -1, 0}}, 3},     {Cylinder, {{0.9, 4, 0.9}, {0, -1, 0}}, {}},
        {Cylinder, {{0.6, 0.9, 2}, {0, 0, -1}}, 1.2},
    };
    // A miss becomes -1 on both sides, which no hit can equal, as hits lie ahead of the ray.
    for (const auto& item : cases)
        EXPECT_NEAR(intersectShape(item.kind, item.ray).value_or(-1), item.distance.value_or(-1), 1e-5)
            << &item - cases;
}

TEST(Geometry, PickingFindsTheNearestSurfaceThroughParentTransforms)
{
    KvNode* wall = addShapeNode("Wall", KvShapeKind::Box);
    wall->setPosition({0, 0, -3});
    KvNode* ball = addShapeNode("Ball");
    ASSERT_TRUE(ball->setNodeParent(wall));
    // Refused, since the wall would become its own ancestor.
    EXPECT_FALSE(wall->setNodeParent(ball));
    // Relative to the wall, so the ball's centre is at (1, 1, -1) in the world, 4 in front of the
    // camera.
    ball->setPosition({1, 1, 2});
    ball->setScale(glm::vec3(0.5));
    // Squashed to no thickness, its transform has no inverse; it must neither be hit nor upset the
    // other picks.
    addShapeNode("Flat")->setScale({9, 9, 0});

    KvBasicCamera camera;
    camera.lookAt({0, 0, 3}, {0, 0, 0});
    camera.setFieldOfView(90);
    const KvPicker picker(camera, {400, 200});
    EXPECT_EQ(picker.pick({200, 100}).node, wall);
    // At 90 degrees, 100 pixels from the centre are 1 unit per unit of depth. This pixel is 19 off
    // both ways: 0.95 at the wall's face, 5 away, so the wall is hit too, but the ball is nearer.
    // The pixel below is 22 off, 1.1 there, and misses the wall's edge at 1.
    EXPECT_EQ(picker.pick({219, 81}).material, ball->getMaterials()[0]);
    EXPECT_EQ(picker.pick({222, 122}).node, nullptr);
}
