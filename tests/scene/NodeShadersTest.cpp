/*
 * Checks what becomes of the scene when a shader is applied to a camera or light or removed again.
 * The apply and reset functions act on the selection, on the current camera or on a node they
 * create, and shadersOf then lists what the node carries. Dialogs are announced before the call
 * that opens them, in the order they appear. The last two tests run preset scripts directly to
 * imitate an older host.
 */
#include "SceneFixture.h"

#include "common/StandardFolders.h"

#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

using NodeShaders = SceneFixture;

namespace {

constexpr int oldVersion = 0x0203035B;
constexpr char tone[] = "Imager Tinctor/Imager/Tone";
constexpr char noCamera[] = "This action requires a camera within the scene to be selected.";
constexpr char viewCamera[] = "The current camera is a view camera. Please select another camera.";
constexpr char noLight[] = "This action requires a light within the scene to be selected.";

} // namespace

TEST_F(NodeShaders, ANewCameraGetsAFreeNameOfTheUsersChoice)
{
    const KvShaderDefinition& shader = samples.makeScripted(Imager, "Tone");
    // Nodes of any kind use up names: these two hold 1 and 2, so the prompt proposes 3 although
    // there is no camera yet.
    addNode<KvNode>("Tone 1", true);
    addNode<KvNode>("Tone 2");

    expectNamePrompt("Create new Camera", "Tone 3", "");
    applyImagerShader(&shader, nullptr, true, false);
    EXPECT_EQ(kvScene->getNumCameras(), 0);

    expectNamePrompt("Create new Camera", "Tone 3", "Tone 2");
    // After the refusal the prompt returns with the user's own text, "Tone 2", and not with the
    // first proposal.
    expectBox("Shader Execution Error", "A camera node with the name chosen already exists");
    expectNamePrompt("Create new Camera", "Tone 2", "Close Up");
    applyImagerShader(&shader, nullptr, true, false);
    EXPECT_THAT(shadersOf("Close Up"), ElementsAre(tone));
    EXPECT_THAT(kvScene->getSelectedNodeList(), ElementsAre(kvScene->findNode("Close Up")));
}

TEST_F(NodeShaders, AVolumesNewCameraIsNamedByTheCallerOrNumbered)
{
    const KvShaderDefinition& fog = samples.makeScripted(Volume, "Fog");
    addNode<KvNode>("Fog 1");
    // Without a name from the caller the camera is numbered and no prompt appears; "Fog 1" is
    // taken, so it becomes "Fog 2". The type None and the null definition below make no camera, so
    // four calls leave two.
    applyVolumeToCamera({}, &fog, nullptr, VolumeType::Interior, true, false);
    applyVolumeToCamera("Misty", &fog, nullptr, VolumeType::Exterior, true, false);
    applyVolumeToCamera("Unknown", &fog, nullptr, VolumeType::None, true, false);
    applyVolumeToCamera("Nothing", nullptr, nullptr, VolumeType::Exterior, true, false);

    EXPECT_THAT(shadersOf("Fog 2"), ElementsAre("VolumeInterior Tinctor/Volume/Fog"));
    EXPECT_THAT(shadersOf("Misty"), ElementsAre("VolumeExterior Tinctor/Volume/Fog"));
    EXPECT_EQ(kvScene->getNumCameras(), 2);
}

TEST_F(NodeShaders, AProposedNameNeverBecomesCode)
{
    // Put into script text unescaped, the first quote would end its string and "throw 1" would run
    // as code.
    const QString name = "\"; throw 1; var g_sEXTERNAL_NAME = undefined; \"";
    expectNamePrompt("Create new Light", name + " 1");
    applyLightShader(&samples.makeScripted(Light, name, LightType::Point), nullptr, false);
    EXPECT_THAT(shadersOf(name + " 1"), ElementsAre("Light Tinctor/Light/" + name));
}

TEST_F(NodeShaders, ACameraKeepsItsPlaceItsViewportAndItsOtherShaders)
{
    auto* camera = addNode<KvBasicCamera>("Main", true);
    addNode<KvBasicCamera>("Other");
    camera->setPosition({1, 2, 3});
    kvScene->setCurrentCamera(camera);
    const KvShaderDefinition& fog = samples.makeScripted(Volume, "Fog");

    applyImagerShader(&samples.makeScripted(Imager, "Old"), nullptr, false, false);
    applyVolumeToCamera({}, &fog, nullptr, VolumeType::Interior, false, false);
    kvScene->selectAllNodes(false);
    // Nothing is selected now, so the last argument directs these calls to the current camera. The
    // atmosphere joins the interior volume because their types differ, while Tone takes the place
    // of Old.
    applyVolumeToCamera({}, &fog, nullptr, VolumeType::Atmosphere, false, true);
    applyImagerShader(&samples.makeScripted(Imager, "Tone"), nullptr, false, true);
    EXPECT_THAT(shadersOf("Main"),
                ElementsAre("VolumeInterior Tinctor/Volume/Fog", "VolumeAtmosphere Tinctor/Volume/Fog", tone));
    EXPECT_THAT(shadersOf("Other"), IsEmpty());

    // The camera has two volumes, so the reset asks which one to remove. Escape ends with the
    // interior one gone.
    expectDialog<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Select type of Volume shader");
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    resetCameraVolume(false);
    EXPECT_THAT(shadersOf("Main"), ElementsAre("VolumeAtmosphere Tinctor/Volume/Fog", tone));
    resetImagerShader(true);
    EXPECT_THAT(shadersOf("Main"), ElementsAre("VolumeAtmosphere Tinctor/Volume/Fog"));

    EXPECT_EQ(kvScene->getNumCameras(), 2);
    // Looking the camera up by name keeps these checks valid even if applying a shader has put
    // another node in its place.
    EXPECT_EQ(kvScene->getCurrentCamera(), kvScene->findNode("Main"));
    EXPECT_EQ(kvScene->getCurrentCamera()->getPosition(), glm::vec3(1, 2, 3));
}

TEST_F(NodeShaders, WithNothingToActOnTheUserIsWarned)
{
    const KvShaderDefinition& imager = samples.makeScripted(Imager, "Tone");
    const KvShaderDefinition& lamp = samples.makeScripted(Light, "Lamp", LightType::Spot);
    const QList<KvNode*> nodes = {addNode<KvShaderCamera>("Camera"), addNode<KvShaderLight>("Light")};

    // The boxes follow the order of the six calls below: with false as last argument a camera call
    // wants a selected camera, with true the current one. The scene does hold a shader camera and
    // a shader light, but neither is selected.
    for (const char* warning : {noCamera, viewCamera, noCamera, viewCamera, noLight, noLight})
        expectBox("Selection Error", warning);
    applyImagerShader(&imager, nullptr, false, false);
    applyImagerShader(&imager, nullptr, false, true);
    resetImagerShader(false);
    resetImagerShader(true);
    applyLightShader(&lamp, nullptr, true);
    resetLightShader();
    EXPECT_EQ(kvScene->getNodeList(), nodes);
}

TEST_F(NodeShaders, ALightIsReplacedOnceAndResetToTheHostsLightOfItsKind)
{
    // The shader's kind decides on the class after the reset, not the light that was replaced: Sun
    // is distant in all four rounds, yet a Spot lamp ends as a KvSpotLight.
    for (const auto& [kind, hostClass] : {std::pair{LightType::Spot, "KvSpotLight"},
                                          {LightType::Point, "KvPointLight"},
                                          {LightType::Distant, "KvDistantLight"},
                                          {LightType::Ambient, "KvLight"}}) {
        kvScene->clear();
        auto* sun = addNode<KvDistantLight>("Sun", true);
        sun->getIntensityControl()->setValue(0.25);
        sun->setPosition({1, 2, 3});
        const KvShaderDefinition& lamp = samples.makeScripted(Light, "Lamp", kind);

        applyLightShader(&lamp, nullptr, true);
        ASSERT_THAT(shadersOf("Lamp"), ElementsAre("Light Tinctor/Light/Lamp"));
        KvLight* applied = kvScene->getLight(0);
        applied->select(true);
        // Applying the shader again to a light that already has it must keep the node, so the
        // pointer stays the same.
        applyLightShader(&lamp, nullptr, true);
        EXPECT_THAT(kvScene->getLightList(), ElementsAre(applied));

        KvLight* plain = addNode<KvPointLight>("Plain", true);
        resetLightShader();
        // Plain is selected too but has no shader, so it stays as it is. The reset light is a new
        // node at the end of the list, with the intensity and position handed on from Sun through
        // Lamp.
        ASSERT_THAT(kvScene->getLightList(), ElementsAre(plain, kvScene->findNode("Lamp")));
        const KvLight* reset = kvScene->getLight(1);
        EXPECT_STREQ(reset->metaObject()->className(), hostClass);
        EXPECT_EQ(reset->getIntensityControl()->getValue(), 0.25);
        EXPECT_EQ(reset->getPosition(), glm::vec3(1, 2, 3));
    }
}

TEST_F(NodeShaders, AMissingOrBrokenDefinitionLeavesTheSceneAlone)
{
    const KvShaderDefinition& imager = samples.makeScripted(Imager, "Tone");
    const KvShaderDefinition& lamp = samples.makeScripted(Light, "Lamp", LightType::Spot);
    const QList<KvNode*> nodes = {addNode<KvBasicCamera>("Camera", true), addNode<KvPointLight>("Light", true)};

    // A missing definition file is noted in the log, while one that fails as it runs, as below,
    // brings up a box. Either way the nodes must be the same as before, including the light that
    // was to be replaced.
    ASSERT_TRUE(QFile::remove(getSupportPath() + "/Imager/ToneDef.hvs"));
    applyImagerShader(&imager, nullptr, false, false);
    EXPECT_TRUE(hostLog().contains("\"support/Tinctor/Imager/ToneDef.hvs\" not found."));

    putFile(getSupportPath() + "/Light/LampDef.hvs", "missing();");
    expectBox("Shader Execution Error", "A required script file returned an error.\nSee log file for details.");
    applyLightShader(&lamp, nullptr, true);
    EXPECT_EQ(kvScene->getNodeList(), nodes);
}

TEST_F(NodeShaders, AnOlderHostReplacesAllOfACamerasShaders)
{
    const KvShaderDefinition& fog = samples.makeScripted(Volume, "Fog");
    // The current host sets this volume. On the older one a new shader pushes out what the camera
    // had, so Tone removes the interior volume and the exterior volume then removes Tone. The
    // scripts warn but still succeed.
    applyVolumeToCamera("Main", &fog, nullptr, VolumeType::Interior, true, false);

    expectBox("Assignment Error", "Use of custom Imager shaders requires Halvane 2.3.3.159 or newer.");
    EXPECT_TRUE(runOnHostVersion(oldVersion, fileContent(samples.makeScripted(Imager, "Tone").getPresetScriptPath())));
    EXPECT_THAT(shadersOf("Main"), ElementsAre(tone));

    expectBox("Assignment Error", "Use of custom Volume shaders requires Halvane 2.3.3.159 or newer.");
    EXPECT_TRUE(runOnHostVersion(oldVersion, fileContent(fog.getPresetScriptPath("/Global/Exterior"))));
    EXPECT_THAT(shadersOf("Main"), ElementsAre("VolumeExterior Tinctor/Volume/Fog"));
}

TEST_F(NodeShaders, AnOlderHostWarnsAboutLightsOrHasNoShaderLightsAtAll)
{
    addNode<KvPointLight>("Bulb", true);
    QString code = fileContent(samples.makeScripted(Light, "Lamp", LightType::Spot).getPresetScriptPath());
    // This must match the preset script's text exactly, or nothing is replaced and the flag stays
    // undefined.
    code.replace("var g_bFORCE_REPLACE = undefined;", "var g_bFORCE_REPLACE = true;");
    expectBox("Type Error", "The KvShaderLight type is not available.");
    // The declaration in front hides the host's type behind an undefined variable, as if the host
    // had no shader lights. Bulb must outlast this run, so it comes before the one that applies
    // the shader.
    EXPECT_TRUE(runHostScript("var KvShaderLight;" + code));
    EXPECT_NE(kvScene->findNode("Bulb"), nullptr);

    expectBox("Assignment Error", "custom Light shaders requires Halvane 2.3.3.159 or newer. Will replace whole");
    EXPECT_TRUE(runOnHostVersion(oldVersion, code));
    EXPECT_THAT(shadersOf("Lamp"), ElementsAre("Light Tinctor/Light/Lamp"));
}
