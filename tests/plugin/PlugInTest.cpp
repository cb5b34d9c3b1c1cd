/*
 * Exercises the plug-in inside the running application: scene changes go through kvScene, and the
 * tests look at the hooks that fire, the files that appear on disk, the markers in the scene and
 * the classes a script engine can build. A KvTinctor pane on the stack switches the plug-in's work
 * on for as long as it lives, so what a test does before, during and after that lifetime matters.
 * The scene and the support folder are shared state: a test empties or rewrites what it is about
 * to check, and counting markers also takes them out.
 */
#include "common/StandardFolders.h"
#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"
#include "kvcore/plugin/KvClassFactory.h"
#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/scene/KvScene.h"
#include "plugin/KvTinctor.h"
#include "plugin/Module.h"
#include "plugin/TPigmentorNode.h"
#include "support/FakeRenderer.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QScriptEngine>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// A marker file counts as current when it begins with these bytes. Extra bytes behind them do no
// harm, while a shorter file does not match.
const QByteArray currentMarker = QByteArray::fromHex("0f001801");

/// Takes the scene's markers out, and counts them.
int removeMarkers()
{
    int count = 0;
    // The marker is looked up afresh in each pass, so duplicates are found one after the other:
    // two markers give 2, and a scene without one gives 0.
    for (; TPigmentorNode::inScene(); ++count)
        kvScene->removeDataItem(TPigmentorNode::inScene());
    return count;
}

/// Writes down the hooks that are called.
struct Recorder : TPlugIn {
    void onNodeListChanged() override
    {
        // The call is written down before the throw, so a hook that fails still shows up in the
        // list.
        calls << QString("nodes %1").arg(nodes().size());
        if (throwing)
            throw std::runtime_error("hook");
    }
    void onPrimarySelectionChanged(KvNode* node) override { calls << "selected " + (node ? node->getName() : "none"); }
    void onStartLoading() override { calls << "loading"; }
    void onSceneLoaded() override { calls << "loaded"; }
    void onSceneReset(bool afterLoad) override { calls << (afterLoad ? "reset by load" : "reset by clear"); }
    void onPlaybackStarted() override { calls << "playing"; }
    void onPlaybackFinished() override { calls << "stopped"; }
    void onAnimRangeChanged(int frames) override { calls << QString("frames %1").arg(frames); }
    void onPlayRangeChanged(int start, int end) override { calls << QString("play %1-%2").arg(start).arg(end); }

    // Leaves an empty list behind, so each expectation sees only the calls made since the one
    // before it.
    QStringList take() { return std::exchange(calls, {}); }

    QStringList calls;
    bool throwing = false;
};

TEST(PlugInBase, TurnsSceneSignalsIntoHooks)
{
    Recorder plugIn;
    plugIn.onShow();
    plugIn.onHide();
    plugIn.onShow();
    EXPECT_THAT(plugIn.take(), ElementsAre("nodes 0", "selected none")) << "only the first showing reads the scene";

    // Adding the node reports the list and an unchanged empty selection; selecting it then reports
    // the selection alone.
    kvScene->addNode(std::make_unique<KvNode>("Ball"))->select(true);
    kvScene->setPlaying(true);
    kvScene->setPlaying(false);
    EXPECT_THAT(plugIn.take(), ElementsAre("nodes 1", "selected none", "selected Ball", "playing", "stopped"));

    kvScene->clear();
    EXPECT_THAT(plugIn.take(), ElementsAre("reset by clear", "nodes 0", "selected none"));
    kvScene->load([] {});
    // A load clears the scene on its way, which is why the node list and the selection are
    // reported twice: once for the empty scene and once after the content is in.
    EXPECT_THAT(plugIn.take(), ElementsAre("loading", "reset by clear", "nodes 0", "selected none", "loaded",
                                           "reset by load", "nodes 0", "selected none"));

    // The exception must not get out of addNode(), or the test would fail here. It does end the
    // run of hooks: "selected none", which otherwise follows "nodes 1", is not called.
    plugIn.throwing = true;
    kvScene->addNode(std::make_unique<KvNode>());
    EXPECT_THAT(plugIn.take(), ElementsAre("nodes 1"));
}

TEST(PlugInBase, KeepsAPlayRangeThatEndsWithTheAnimationDoingSo)
{
    constexpr KvTime frame = KvScene::getTimeStep();
    kvScene->setAnimRange({0, 10 * frame});
    kvScene->setPlayRange({2 * frame, 10 * frame});
    // Created after the ranges are set, so the list holds only the change below. The range hooks
    // work without onShow().
    Recorder plugIn;
    kvScene->setAnimRange({0, 30 * frame});
    // Both ends of the range count, so 0 to 30 makes 31 frames. The play range ended at 10
    // together with the animation and moves along to 30, while its start stays at 2.
    EXPECT_THAT(plugIn.take(), ElementsAre("frames 31", "play 2-30"));

    // Now the play range ends at 20, before the animation's end at 30, so lengthening the
    // animation to 40 must leave it alone.
    kvScene->setPlayRange({0, 20 * frame});
    kvScene->setAnimRange({0, 40 * frame});
    EXPECT_EQ(kvScene->getPlayRange().end, 20 * frame);
}

TEST(StartUp, OverwritesTheContentOnlyWithoutACurrentMarker)
{
    const QString marker = getDataPath() + "/version.kv";
    const QString edited = getSupportPath() + "/kvdefaultDef.hvs";
    const QString removed = getSupportPath() + "/kvdefaultSurf.hvs";
    // The pane is built and destroyed within the call, so whatever it does to the files is
    // finished when start() returns.
    const auto start = [] { const KvTinctor pane; };

    putFile(edited, "mine");
    start();
    EXPECT_EQ(fileContent(marker), currentMarker);
    // What the first start wrote serves as the reference for the cases below, so the test need not
    // know the content itself.
    const QByteArray shipped = fileContent(edited);
    EXPECT_NE(shipped, "mine");

    // The second case keeps its longer marker file as it is, since nothing is rewritten when the
    // beginning matches. In the last two the content and the marker are both replaced.
    const std::pair<QByteArray, bool> markersAndOverwrites[]{{currentMarker, false},
                                                             {currentMarker + "more", false},
                                                             {currentMarker.left(3), true},
                                                             {QByteArray::fromHex("0e001801"), true}};
    for (const auto& [content, overwrites] : markersAndOverwrites) {
        putFile(marker, content);
        putFile(edited, "mine");
        // A file that is gone comes back in all four cases: the marker only decides about files
        // that exist.
        QFile::remove(removed);
        start();
        EXPECT_EQ(fileContent(edited), overwrites ? shipped : "mine") << content.toHex().data();
        EXPECT_EQ(fileContent(marker), overwrites ? currentMarker : content);
        EXPECT_TRUE(QFile::exists(removed));
    }
    EXPECT_EQ(KvTinctorPlugIn::instance, nullptr);
}

TEST(Rendering, EveryRendererGetsEnvironmentMapsOfLightsAndSurfaces)
{
    // This renderer was there before the pane and the fake one comes after it, so the pane has to
    // reach both those it finds and those added later.
    KvRenderer* early = kvApp->getRenderMgr()->getActiveRenderer();
    const KvTinctor pane;
    const ActiveFakeRenderer late;

    KvElement* light = kvScene->addNode(std::make_unique<KvShaderLight>());
    KvNode* ball = kvScene->addNode(std::make_unique<KvNode>());
    KvElement* material = ball->addShape(KvShapeKind::Sphere, new KvShaderMaterial)->getMaterial();
    QImage sky(8, 4, QImage::Format_RGB32);
    sky.fill(Qt::blue);
    QList<KvTexture*> textures;
    for (KvElement* owner : {light, material}) {
        // The count of textures so far keeps the names apart: "sky 0.png" for the light and "sky
        // 1.png" for the material.
        const QString path = homeFile(QString("sky %1.png").arg(textures.size()));
        ASSERT_TRUE(sky.save(path));
        textures << kvApp->getImageMgr()->getImage(path);
        owner->createProperty<KvImageProperty>("sky")->setValue(textures.last());
        owner->createProperty<KvFloatProperty>("sky___envlatl");
    }

    for (KvRenderer* renderer : std::initializer_list<KvRenderer*>{early, late.get()}) {
        renderer->beginRender(*kvScene->getCurrentCamera(), 0);
        // The file name is read between beginRender() and endRender(), which is when a renderer
        // would use it.
        for (const KvTexture* texture : textures)
            EXPECT_TRUE(texture->getRenderFilename().endsWith(".env")) << renderer->getName();
        renderer->endRender();
    }
}

TEST(SceneMarker, EverySceneHasOneThroughClearSaveAndLoad)
{
    const KvTinctor pane;
    kvScene->clear();
    ASSERT_NE(TPigmentorNode::inScene(), nullptr);
    KvOutFile saved;
    TPigmentorNode::inScene()->save(&saved);
    EXPECT_TRUE(saved.getData().endsWith(QByteArray::fromHex("6906 04000000 01000000")));
    // Proves that the clear added exactly one marker, and leaves the scene without any for the
    // loads below.
    EXPECT_EQ(removeMarkers(), 1);

    const auto loadMarker = [&saved] {
        // A new reader for each call starts at the first byte again, so the same saved data can be
        // loaded several times.
        KvInFile file(saved.getData());
        EXPECT_TRUE(kvScene->addDataItem(std::make_unique<TPigmentorNode>())->load(&file));
    };
    // With 0 stored markers the load has to add one, with 1 it keeps that one, and with 2 it has
    // to drop one.
    for (const int storedMarkers : {0, 1, 2}) {
        kvScene->load([&] {
            EXPECT_EQ(TPigmentorNode::inScene(), nullptr) << "the clear inside a load adds none";
            for (int count = 0; count < storedMarkers; ++count)
                loadMarker();
        });
        EXPECT_EQ(removeMarkers(), 1) << storedMarkers;
    }

    // While the application closes, a clear adds no marker. The flag is taken back at once,
    // because kvApp outlives this test.
    kvApp->setClosing(true);
    kvScene->clear();
    kvApp->setClosing(false);
    EXPECT_EQ(removeMarkers(), 0);
}

TEST(Module, ListsSevenClassesThatScriptsCanConstruct)
{
    EXPECT_EQ(getSDKVersion().toString(), "4.22.0.7");
    const KvPlugin* plugin = getPluginDefinition();
    EXPECT_EQ(plugin, getPluginDefinition());
    EXPECT_EQ(plugin->getName() + ' ' + plugin->getVersion().toString(), "Tinctor Pane 1.24.0.15");

    QStringList classes;
    // The set starts with the null id, so seven different ids that are not null make 8. A null or
    // repeated id would leave the set smaller.
    QSet<KvGuid> guids{KvGuid()};
    // A QPointer turns null when its object is deleted, which lets the last check see that the
    // engine took the objects with it.
    QList<QPointer<QObject>> objects;
    {
        QScriptEngine engine;
        for (const KvClassFactory* factory : plugin->getClassFactories()) {
            factory->registerClass(&engine);
            guids << factory->classGuid();
            objects << engine.evaluate(QString("new %1()").arg(factory->className())).toQObject();
            // The script value is already gone here, so the check below also shows that a garbage
            // collection does not delete the object.
            engine.collectGarbage();
            ASSERT_NE(objects.last(), nullptr) << factory->className();
            classes << objects.last()->metaObject()->className();
            // The pointer type must be known to Qt by name, for example as "TPlugIn*".
            EXPECT_NE(QMetaType::type(qPrintable(classes.last() + '*')), QMetaType::UnknownType);
        }
    }
    EXPECT_THAT(classes, ElementsAre("TPlugIn", "KvTinctor", "KvTinctorPane", "TPigmentorNode", "KvTinctorPaneAction",
                                     "KvTCResetShaderAction", "KvTCRestoreShaderNetworksAction"));
    EXPECT_EQ(guids.size(), 8) << "all different, and none null";
    EXPECT_THAT(objects, testing::Each(testing::IsNull())) << "they go with the engine";
}

TEST(Module, ConvertsOnlyObjectsOfTheRightClassAndPublishesEnumerations)
{
    QScriptEngine engine;
    for (const KvClassFactory* factory : getPluginDefinition()->getClassFactories())
        factory->registerClass(&engine);

    const QScriptValue plugIn = engine.evaluate("new TPlugIn()");
    EXPECT_EQ(engine.fromScriptValue<TPlugIn*>(plugIn), plugIn.toQObject());
    EXPECT_EQ(engine.fromScriptValue<TPigmentorNode*>(plugIn), nullptr);
    // In a script, new with its parentheses binds before the dot, so the enumeration value is read
    // from the new object.
    EXPECT_EQ(engine.evaluate("new KvTCResetShaderAction().HighPriority").toInt32(), 256);
}

} // namespace
