/*
 * Runs scripts inside the host and checks what they can reach, what they can break and what they
 * leave behind. Most go through runHostScript(), which tells whether the script ran to its end; a
 * failed check() or an uncaught error shows up there, and its message in the host's log. The
 * scripts work on the same kvScene as the C++ code around them, so each test can prepare the scene
 * first and inspect it afterwards.
 */
#include "SceneFixtures.h"
#include "kvcore/script/KvScript.h"
#include "support/Dialogs.h"
#include "support/Files.h"

TEST(Script, FailuresNameTheirLineAndLeaveTheHostUsable)
{
    const std::pair<const char*, const char*> cases[] = {
        {"setBusyCursor();\n\nnoSuchFunction();", "test.hvs:3: ReferenceError"},
        {"var a;\nvar b = (;", "test.hvs:2: SyntaxError"},
        {"function f() {\nthrow 'plain text';\n}\nf();", "test.hvs:2: plain text"},
        {"\nScene.findNode('none').getName();", "test.hvs:2: TypeError"},
        {"function f() { f(); }\nf();", "test.hvs:1: RangeError"},
        {"\n\n\nfor (;;) try { while (true); } catch (e) {}", "test.hvs:4: The script was stopped"},
    };
    // Each failure is followed by a good script, to show that the host has recovered. The last
    // case catches whatever is thrown inside an endless loop, so the stop must be one that a
    // script cannot catch.
    for (const auto& [code, message] : cases) {
        EXPECT_FALSE(runHostScript(code)) << code;
        EXPECT_THAT(hostLog(), Mentions(message));
        // The first case sets the busy cursor and fails before clearing it, so the host has to do
        // that.
        EXPECT_EQ(KvApp::overrideCursor(), nullptr);
        EXPECT_TRUE(runHostScript("check(Scene.getNumNodes() == 0);")) << code;
    }
}

TEST(Script, RunsDoNotSeeEachOther)
{
    ASSERT_TRUE(runHostScript("var declared = 1; undeclared = 2; function helper() {} Scene = null;"));
    // typeof gives 'undefined' for a name that does not exist instead of throwing, so all three
    // leftovers can be tested at once. Scene must be back although the first run overwrote it.
    EXPECT_TRUE(
        runHostScript("check(typeof declared + typeof undeclared + typeof helper == 'undefinedundefinedundefined');"
                      "check(Scene && typeof Material == 'undefined');"))
        << hostLog();
}

TEST(Script, AnUnreadableFileDoesNotSucceedAsAnEmptyScript)
{
    KvScript script;
    EXPECT_FALSE(script.loadFromFile(homeFile("missing.hvs")));
    // Handing back the script's own code must not wipe out the failed load; only new code, as
    // below, does.
    script.setCode(script.getCode());
    EXPECT_FALSE(script.execute());
    EXPECT_THAT(hostLog(), Mentions("missing.hvs"));
    script.setCode("1;");
    EXPECT_TRUE(script.execute());
}

TEST(Script, KnowsItsFileInEitherEncoding)
{
    // The same accented letter, first in Latin-1 and then in UTF-8; both must be printed alike.
    for (const char* accent : {"\xe9", "\xc3\xa9"}) {
        // The extra dot shows that only the last part counts as the extension. Type and version
        // come from the header line.
        putFile(homeFile("My.Tool.hvs"),
                "// Halvane version 3.0  filetype Shader Preset\r\nvar file = new KvFileInfo(getScriptFileName());"
                "print(file.baseName(), file.extension(), file.scriptType(), file.scriptVersion(), '" +
                    QByteArray(accent) + "');");
        // Otherwise the second round could pass on the line that the first one logged.
        QFile::remove(kvApp->getLogPath());
        KvScript script;
        ASSERT_TRUE(script.loadFromFile(homeFile("My.Tool.hvs")) && script.execute()) << hostLog();
        EXPECT_THAT(hostLog(), Mentions("My.Tool hvs Shader Preset 3.0 \u00e9\n"));
    }
}

TEST(Script, SeesTheHostsObjectsWithTheirIdentity)
{
    addShapeNode("Ball");
    kvScene->addNode(std::make_unique<KvSpotLight>())->select(true);
    // Comparing with === demands that the same C++ object always reaches the script as the same
    // script object. The colour's 300 is cut to 255, hence ff, 80, ff.
    EXPECT_TRUE(runHostScript(R"(
        var ball = Scene.findNode("Ball"), light = Scene.getSelectedLightList()[0];
        check(ball === Scene.getNodeList()[0] && ball.name == "Ball" && Scene.findNode("none") === null, "nodes");
        check(light.className() == "KvSpotLight" && light.inherits("KvLight") && !ball.inherits("KvLight"), "classes");
        check(light.getShadowType() === KvLight.Raytraced, "enumerations");
        check(App.getRenderMgr().RENDER_PRIORITY_HIGHEST == 4 && App.version == 0x04160007, "constants");
        light.getColorControl().setColorValue(new Color(255, 128, 300));
        check(light.getColorControl().getColorValue().rgb == 0xff80ff, "colours");

        var view = MainWindow.getViewportMgr().getActiveViewport().get3DViewport();
        check(view.getCamera().isViewCamera(), "view camera");
        var camera = new KvShaderCamera();
        Scene.addNode(camera);
        view.setCamera(camera);
        check(view.getCamera() === camera, "current camera");
    )")) << hostLog();
}

TEST(Script, WrongArgumentsDoNoHarm)
{
    KvNode* ball = addShapeNode("Ball");
    // The junk calls check no results: it is enough that none throws and that the scene stays
    // whole. Property and shader belong to the material, so the ball must not take them over.
    // Deleting objects that are in use has to be without effect, which the sweep below puts to the
    // test.
    EXPECT_TRUE(runHostScript(R"(
        var ball = Scene.findNode("Ball"), shape = ball.getObject().getShape(0), material = shape.getMaterial(0);
        [undefined, null, 5, "text", {}, Scene].forEach(function (junk) {
            Scene.addNode(junk); Scene.removeNode(junk); Scene.setPrimarySelection(junk);
            shape.replaceMaterial(material, junk); shape.replaceMaterial(junk, junk);
            material.copyFrom(junk); material.addShader(junk); material.removeShader(junk); material.addProperty(junk);
            material.getShader(0).addMappableProperty(junk, "a", "b");
            material.getDiffuseProperty().setColorValue(junk);
        });
        check(!ball.addProperty(material.getOpacityProperty()) && !ball.addShader(material.getShader(0)), "theft");
        check(material.getShader(9) === null && Scene.getNode(-1) === null, "indices");
        [Scene, ball, material].forEach(function (inUse) { inUse.deleteLater(); });
    )")) << hostLog();
    kvApp->getCollector().sweep();
    // Neither the junk colours nor the requested deletion has touched the material.
    EXPECT_EQ(ball->getMaterials()[0]->getDiffuseProperty()->getColorValue(), QColor(180, 180, 180));
}

TEST(Script, WhatItRemovesLivesUntilItEnds)
{
    const QPointer<KvNode> ball = addShapeNode("Ball");
    // Set up beforehand, because the script waits in its message box. The sweep thus comes while
    // the script still holds the removed ball, whose name it reads afterwards.
    expectDialog<QMessageBox>([](QMessageBox& box) {
        kvApp->getCollector().sweep();
        box.accept();
    });
    EXPECT_TRUE(runHostScript(R"(
        var ball = Scene.findNode("Ball"), light = new KvPointLight();
        Scene.removeNode(ball);
        ball.deleteLater();
        MessageBox.warning("Wait", "Title", "&OK");
        light.setName(ball.name);
        Scene.addNode(light);
    )")) << hostLog();
    kvApp->getCollector().sweep();
    // With the script ended nothing holds the ball any more, so this sweep frees it.
    EXPECT_FALSE(ball);
    EXPECT_EQ(kvScene->getLight(0)->getName(), "Ball");
}

TEST(Script, HelpersCollectNodesAndMaterials)
{
    KvNode* parent = addShapeNode("Parent");
    KvNode* child = addShapeNode("Child");
    child->setNodeParent(parent);
    // The only material selected; selecting all nodes below does not select theirs.
    child->getMaterials()[0]->select(true);
    kvScene->addNode(std::make_unique<KvPointLight>());
    kvScene->selectAllNodes(true);
    // Added after the selection was made, so it appears only when unselected nodes are asked for
    // too.
    addShapeNode("Unselected");
    // The child is left out of the topmost nodes because its selected parent stands for it. The
    // light is selected as well, but is in neither node list. "Child" is already taken by a node,
    // so the light becomes "Child 2".
    EXPECT_TRUE(runHostScript(R"(
        function names(items) { return items.map(function (item) { return item.name; }).join(); }
        var scene = new KvSceneHelper(), presets = new KvPresetHelper(), parent = Scene.findNode("Parent");
        check(names(scene.collectNodes(true, true, true)) == "Parent", "topmost");
        check(names(scene.collectNodes(false, true, false)) == "Parent,Child,Unselected", "all");
        check(names(presets.collectMaterials(parent, false, false, true)) == "Parent,Child", "materials");
        check(names(presets.collectMaterials(parent, false, true, true)) == "Child", "selected materials");
        check(names(presets.collectMaterials(parent, true, false, true)) == "", "shader materials");
        var light = new KvLight();
        scene.setUniqueName(light, "Child");
        check(light.name == "Child 2", "unique name");
    )")) << hostLog();
}
