/*
 * Applies shaders to surfaces and checks which ones each material carries afterwards, what
 * survives of the user's settings, and which message boxes appear. Most tests go through applyTo
 * and resetOn, which pass a one-entry target list to applyShaderToSurfaces; others call it with an
 * empty or null list or run the script text directly. Applying can put a new material on a
 * surface, so the tests ask materialOf again rather than keep an old pointer. A box must be
 * announced before the call that raises it.
 */
#include "SceneFixture.h"

#include "common/StandardFolders.h"
#include "content/ScriptTemplates.h"
#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "support/FakeRenderer.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using SurfaceShaders = SceneFixture;

namespace {

// Written as describeShaders puts it, kind first and then name; this is what an untouched surface
// reports.
constexpr char plastic[] = "Surface kvplastic";
constexpr char scriptFailed[] = "A required script file returned an error. See log file for details.";

} // namespace

TEST_F(SurfaceShaders, APresetReplacesTheTargetOnceAndKeepsWhatTheUserChose)
{
    const KvNode* ball = addBall("Ball");
    const KvNode* other = addBall("Other");
    materialOf(ball)->setLabel("Skin");
    materialOf(ball)->getDiffuseProperty()->setColorValue(Qt::blue);

    const KvShaderDefinition& shader = samples.makeScripted(Surface, "Wood");
    applyTo(ball, shader);
    // Kept to compare addresses: the second application must leave this very material in place
    // instead of building another.
    const KvMaterial* applied = materialOf(ball);
    EXPECT_THAT(shadersOn(ball), ElementsAre("Surface Tinctor/Surface/Wood"));
    EXPECT_EQ(applied->getName(), "Ball");
    EXPECT_EQ(applied->getLabel(), "Skin");
    // Name, label and diffuse colour were set on the old material, so they must have been carried
    // over to the new one.
    EXPECT_EQ(applied->getDiffuseProperty()->getColorValue(), QColor(Qt::blue));
    EXPECT_THAT(shadersOn(other), ElementsAre(plastic));

    applyTo(ball, shader);
    EXPECT_EQ(materialOf(ball), applied);
    // A depth of zero shows that each busy state entered on the way was left again.
    EXPECT_EQ(kvApp->getBusyDepth(), 0);
}

TEST_F(SurfaceShaders, AShaderIsNotMistakenForAnotherOfTheSameName)
{
    const KvNode* ball = addBall("Ball");
    // Shares the name "Wood" with two others but sits in a subfolder. Telling shaders apart by
    // name alone would take the second application for a repeat and skip it.
    const KvShaderDefinition& aged = samples.addShader(samples.addFolder(samples.root(Surface), "Aged"), "Wood");
    writeScripts(aged);

    applyTo(ball, samples.makeScripted(Surface, "Wood"));
    applyTo(ball, aged);
    applyTo(ball, samples.makeScripted(Displacement, "Wood"));
    // Aged/Wood has taken the place of the first surface shader, while the displacement, being of
    // another kind, was added beside it.
    EXPECT_THAT(shadersOn(ball),
                ElementsAre("Surface Tinctor/Surface/Aged/Wood", "Displacement Tinctor/Displacement/Wood"));
}

TEST_F(SurfaceShaders, SurfacesOfOneNameShareTheirNewMaterialDownTheNodeTree)
{
    KvNode* body = addBall("Body");
    // The body has two shapes with one material between them, so replacing it must serve both.
    body->addShape(KvShapeKind::Box, materialOf(body));
    KvNode* hand = addBall("Hand");
    hand->setNodeParent(body);
    // The hand starts with a material object of its own and matches the body by material name
    // only.
    materialOf(hand)->setName("Body");
    // The ring lies deeper in the same tree under a different material name, so it must be passed
    // over.
    KvNode* ring = addBall("Ring");
    ring->setNodeParent(hand);

    applyTo(body, samples.makeScripted(Surface, "Skin"));
    EXPECT_THAT(shadersOn(body), ElementsAre("Surface Tinctor/Surface/Skin"));
    // Compares pointers: the hand now holds the same material object as the body, not an equal
    // copy.
    EXPECT_EQ(body->getMaterials(), hand->getMaterials());
    EXPECT_THAT(shadersOn(ring), ElementsAre(plastic));
}

TEST_F(SurfaceShaders, AddingAndResettingOneKindLeavesTheOthers)
{
    const KvNode* ball = addBall("Ball");
    KvShaderDefinition& fog = samples.make(Volume, "Fog");
    // Set before writeScripts, so that the written scripts carry the shadow pass that is checked
    // at the end.
    fog.findRootBlock()->blockFlags = TRenderPass::Shadow;
    writeScripts(fog);

    applyTo(ball, fog, VolumeType::Interior);
    qobject_cast<KvColorProperty*>(materialOf(ball)->findProperty("Volume_Tint"))->setColorValue(Qt::green);
    applyTo(ball, samples.makeScripted(Displacement, "Dents"));
    applyTo(ball, samples.makeScripted(Light, "Panel", LightType::Area));
    // The same shader as inside: interior and exterior count as separate places, so this adds an
    // entry instead of replacing one.
    applyTo(ball, fog, VolumeType::Exterior);
    // A second displacement takes the place of "Dents", so one displacement remains.
    applyTo(ball, samples.makeScripted(Displacement, "Waves"));
    EXPECT_THAT(shadersOn(ball),
                UnorderedElementsAre(plastic, "VolumeInterior Tinctor/Volume/Fog", "VolumeExterior Tinctor/Volume/Fog",
                                     "LightArea Tinctor/Light/Panel", "Displacement Tinctor/Displacement/Waves"));
    EXPECT_EQ(qobject_cast<KvShaderMaterial*>(materialOf(ball))->getRenderPriority(),
              KvRenderMgr::RENDER_PRIORITY_HIGHEST);

    resetOn(ball, Displacement);
    resetOn(ball, Light);
    resetOn(ball, Volume, VolumeType::Exterior);
    // Fatal on failure, because the next check reads the shader at index 1.
    ASSERT_THAT(shadersOn(ball), ElementsAre(plastic, "VolumeInterior Tinctor/Volume/Fog"));
    EXPECT_TRUE(materialOf(ball)->getShader(1)->isOnlyInShadowPass());
    // The colour set right after the first application has outlived four more applications and
    // three resets.
    EXPECT_EQ(qobject_cast<KvColorProperty*>(materialOf(ball)->findProperty("Volume_Tint"))->getColorValue(),
              QColor(Qt::green));
    // No property of the removed shaders lingers; the interior volume keeps its own as
    // "Volume_Tint".
    EXPECT_EQ(materialOf(ball)->findProperty("Tint"), nullptr);
}

TEST_F(SurfaceShaders, APartThatWasReplacedOrResetDoesNotComeBack)
{
    const KvNode* ball = addBall("Ball");
    KvShaderDefinition& rock = samples.make(Surface, "Rock");
    // Gives the surface shader displacement and atmosphere parts of its own, which arrive together
    // with it.
    addPart(rock, TRootType::DisplacementSub);
    addPart(rock, TRootType::AtmosphereSub);
    writeScripts(rock);

    applyTo(ball, rock);
    applyTo(ball, samples.makeScripted(Displacement, "Dents"));
    resetOn(ball, Volume, VolumeType::Atmosphere);
    // One more application after the replacement and the reset, at which a dropped part could slip
    // back in.
    applyTo(ball, samples.makeScripted(Volume, "Fog"), VolumeType::Interior);
    EXPECT_THAT(shadersOn(ball), ElementsAre("Surface Tinctor/Surface/Rock", "Displacement Tinctor/Displacement/Dents",
                                             "VolumeInterior Tinctor/Volume/Fog"));
}

TEST_F(SurfaceShaders, ASurfaceResetGivesDefaultMaterialsToTheListedSurfacesOrToAll)
{
    const KvNode* ball = addBall("Ball");
    const KvNode* other = addBall("Other");
    const KvShaderDefinition& wood = samples.makeScripted(Surface, "Wood");
    // A null list stands for all surfaces, so both balls get the shader.
    applyShaderToSurfaces(nullptr, &wood, true, Surface, nullptr);
    materialOf(ball)->setLabel("Skin");
    materialOf(ball)->getOpacityProperty()->setValue(0.5);

    const MaterialList none;
    // An empty list names no surface and is not the same as null: the other ball must still have
    // its shader further down.
    applyShaderToSurfaces(&none, nullptr, false, Surface, nullptr);
    resetOn(ball, Surface);
    EXPECT_TRUE(materialOf(ball)->inherits("KvDefaultMaterial"));
    // A surface reset gives the label back to the node's name, whereas the opacity of 0.5 is kept.
    EXPECT_EQ(materialOf(ball)->getLabel(), "Ball");
    EXPECT_EQ(materialOf(ball)->getOpacityProperty()->getValue(), 0.5);
    EXPECT_THAT(shadersOn(other), ElementsAre("Surface Tinctor/Surface/Wood"));

    applyShaderToSurfaces(nullptr, nullptr, false, Surface, nullptr);
    EXPECT_TRUE(materialOf(other)->inherits("KvDefaultMaterial"));
}

TEST_F(SurfaceShaders, TheSelectionComesBackAlsoAfterAFailingScript)
{
    const KvNode* target = addBall("Target");
    KvNode* first = addBall("First");
    KvNode* second = addBall("Second");
    second->select(true);
    first->select(true);
    // Selection order and primary node are chosen so that restoring the right nodes in another
    // order, or with another primary, would fail.
    kvScene->setPrimarySelection(second);
    materialOf(first)->select(true);
    // Run after a success and after a failure. The target's own surface must not be left selected
    // in either case.
    const auto expectSelection = [&] {
        EXPECT_THAT(kvScene->getSelectedNodeList(), ElementsAre(second, first));
        EXPECT_EQ(kvScene->getPrimarySelection(), second);
        EXPECT_TRUE(materialOf(first)->isSelected());
        EXPECT_FALSE(materialOf(target)->isSelected());
    };

    const KvShaderDefinition& wood = samples.makeScripted(Surface, "Wood");
    applyTo(target, wood);
    expectSelection();
    EXPECT_THAT(shadersOn(first), ElementsAre(plastic));

    // Disturbs the selection first and then fails on an unknown function, so restoring cannot
    // depend on the script reaching its end.
    putFile(wood.getPresetScriptPath(), "Scene.selectAllNodes( true ); missing();");
    expectBox("Shader Execution Error", scriptFailed);
    applyTo(target, wood);
    expectSelection();
}

TEST_F(SurfaceShaders, TheSelectedSurfacesStaySelectedForTheNextCommand)
{
    const KvNode* ball = addBall("Ball");
    materialOf(ball)->select(true);
    const MaterialList selected = {materialOf(ball)};
    applyDisplacementShader(&selected, &samples.makeScripted(Displacement, "Dents"), false, nullptr);
    EXPECT_THAT(shadersOn(ball), ElementsAre(plastic, "Displacement Tinctor/Displacement/Dents"));

    // Built anew, since the displacement may have put another material on the ball and the first
    // list would name the old one.
    const MaterialList replaced = {materialOf(ball)};
    resetDisplacementShader(&replaced, false);
    EXPECT_THAT(shadersOn(ball), ElementsAre(plastic));

    // Needed for the error below: the selection has followed the surface through both commands, so
    // it has to be cleared by hand.
    materialOf(ball)->select(false);
    expectBox("Selection Error", "This action requires a surface within the scene to be selected.");
    // With no list and nothing selected, the reset reports an error instead of falling back to the
    // whole scene.
    resetVolumeOnSurfaces(nullptr, false, VolumeType::Atmosphere);
}

TEST_F(SurfaceShaders, AMissingPresetOffersACompile)
{
    const ActiveFakeRenderer renderer;
    const KvNode* ball = addBall("Ball");
    // Made without scripts, so the preset file does not exist yet.
    const KvShaderDefinition& fog = samples.make(Volume, "Fog");
    const QString missing = "A required script file is missing. Please recompile shader!\n'" +
                            getShaderPresetsPath("Volume/Surface/Exterior/Fog.hvs") + "' not found.";

    // No box is announced here: without a volume kind the call must end before it looks for a
    // preset.
    applyTo(ball, fog, VolumeType::None);
    expectBox("Shader Execution Error", missing, "Cancel");
    applyTo(ball, fog, VolumeType::Exterior);
    EXPECT_THAT(renderer->compiledSources, testing::IsEmpty());

    // The assignment makes the error text non-empty, so isEmpty gives false and the compile counts
    // as failed with "no good".
    renderer->onCompile = [](const QString&, QString& errors) { return (errors = "no good").isEmpty(); };
    expectBox("Shader Execution Error", missing, "Recompile");
    expectBox("Shader Compile Error", "Error compiling shader \"Fog\":\nno good");
    applyTo(ball, fog, VolumeType::Exterior);
    EXPECT_THAT(shadersOn(ball), ElementsAre(plastic));

    // Without a handler the compile succeeds, and the same call goes on to apply the shader; no
    // second request is needed.
    renderer->onCompile = {};
    expectBox("Shader Execution Error", missing, "Recompile");
    applyTo(ball, fog, VolumeType::Exterior);
    EXPECT_THAT(shadersOn(ball), ElementsAre(plastic, "VolumeExterior Tinctor/Volume/Fog"));
}

TEST_F(SurfaceShaders, APresetThatCannotBeReadIsAFailure)
{
    const KvShaderDefinition& wood = samples.make(Surface, "Wood");
    // Puts a folder where the script should be. The path exists, so this is reported as a failed
    // script and not as a missing one.
    ASSERT_TRUE(QDir().mkpath(wood.getPresetScriptPath()));
    expectBox("Shader Execution Error", scriptFailed);
    applyTo(addBall("Ball"), wood);
}

TEST_F(SurfaceShaders, AnOlderHostIsWarnedThatItCannotCombineShaders)
{
    const struct {
        const KvShaderDefinition& shader;
        const char* subFolder;
        int firstGoodVersion;
        const char* warning;
    } cases[] = {
        {samples.makeScripted(Displacement, "Dents"), "", 0x0203035C,
         "Use of additive custom Displacement shaders requires Halvane 2.3.3.159 or newer. The whole shader network "
         "will be replaced instead!"},
        {samples.makeScripted(Volume, "Fog"), "/Surface/Interior", 0x0203035C, "additive custom Volume shaders"},
        {samples.makeScripted(Light, "Panel", LightType::Area), "", 0x0300002F,
         "Use of independent/additive custom Area Light shaders requires Halvane 3.0.0.47 or newer."},
    };
    KvNode* ball = addBall("Ball");
    ball->select(true);
    // The scripts run directly here, without a target list, so they work on the selected surface.
    materialOf(ball)->select(true);
    for (const auto& row : cases) {
        // The subfolder picks one of a volume's presets, here the one for interiors; the other
        // rows use the plain path.
        const QString code = fileContent(row.shader.getPresetScriptPath(row.subFolder));
        expectBox("Assignment Error", row.warning);
        // Runs one below the limit and then exactly on it, so a comparison that is off by one
        // fails on one side.
        EXPECT_TRUE(runOnHostVersion(row.firstGoodVersion - 1, code));
        // The old host's run leaves a default material, which also clears the shader of the
        // previous row. The next run therefore ends with two shaders and not with a growing
        // number.
        EXPECT_TRUE(materialOf(ball)->inherits("KvDefaultMaterial"));
        EXPECT_TRUE(runOnHostVersion(row.firstGoodVersion, code));
        EXPECT_EQ(materialOf(ball)->getNumShaders(), 2);
    }

    QString reset = scriptTemplate(ScriptTemplate::T_SURFACE_RESET);
    // The template is filled in by hand, as a displacement reset.
    reset.replace("%TYPE%", "KvRSLShader.Displacement").replace("%TYPE1%", "KvRSLShader.Displacement");
    expectBox("Assignment Error", "Use of independent/additive custom shaders requires Halvane 2.3.3.159 or newer.");
    EXPECT_TRUE(runOnHostVersion(0x0203035B, reset));
    EXPECT_EQ(materialOf(ball)->getMaterialName(), "Tinctor Default");
    // The area light from the last row is gone too: on this host a reset of one kind clears the
    // whole network.
    EXPECT_THAT(shadersOn(ball), ElementsAre(plastic));
}
