/*
 * Renders small scenes and checks the colour in the middle, or the whole picture, once a shader is
 * applied and again once it is reset. A test builds a shader in samples, has it compiled, puts it
 * on the ball, a light or the camera, and reads the result through middle or render. Comparing
 * complete pictures from before and after shows that a reset leaves no trace. Since render also
 * expects an empty studio log, a renderer message fails the test that caused it.
 */
#include "SceneFixture.h"

#include "blocks/TRenderTimeBlock.h"
#include "compile/Compile.h"
#include "support/TestStudio.h"

namespace {

// Script source text, not a colour value: it becomes the default of a shader parameter.
constexpr char blue[] = "new Color( 0, 0, 255 )";

MATCHER(IsBluish, "has clearly more blue than red")
{
    // The margin keeps near-grey colours out: a blue of 0.55 beside a red of 0.5 fails, while 0.65
    // beside 0.5 passes.
    return arg.b > arg.r + 0.1F;
}

/// A grey ball in the middle of the picture, lit from the camera's side, inside a room that catches its rays.
class RenderedShaders : public SceneFixture {
protected:
    RenderedShaders()
    {
        // The room encloses the ball, so its shadows are switched off to keep it out of the ball's
        // lighting.
        studio.addShape(KvShapeKind::Sphere, {}, glm::vec3(30))->setCastsShadows(false);
        studio.addSun({0, 0, 10});
    }

    /// Gives the ball a surface that sends rays inwards and outwards, which is where volumes of those kinds act.
    void glaze()
    {
        KvShaderDefinition& glass = samples.addShader(Surface, "Glass");
        // The first trace continues the viewing ray into the ball, the second sends it back
        // towards the viewer. The factors 0.4 and 0.25 leave room for a tint to show beside the
        // diffuse light.
        driveRoot(glass, TRootType::Surface, "0.4",
                  "%1% * diffuse( normalize( N ) ) + 0.25 * ( trace( P, I ) + trace( P, -I ) )", "Oi = 1;");
        applyTo(ball, compiled(glass));
    }

    // The camera is selected so that shaders can be applied to it, and current so that render
    // looks through it. Copying the view camera keeps the ball in the middle of the picture.
    void viewThroughSelectedCamera()
    {
        auto* camera = addNode<KvBasicCamera>("Camera", true);
        camera->copyFrom(kvScene->getViewCamera());
        kvScene->setCurrentCamera(camera);
    }

    const KvShaderDefinition& blueShader(ShaderDefinitionType type, LightType lightType = LightType::None)
    {
        return compiled(samples.make(type, "Blue", lightType, blue));
    }

    QImage render()
    {
        QImage picture = studio.render();
        EXPECT_THAT(studio.log, testing::IsEmpty());
        return picture;
    }

    // The sun stands at {0, 0, 10}, so light meets this point head-on and a pure blue surface can
    // be expected to read {0, 0, 1}.
    glm::vec3 middle() { return studio.colorAt(render(), {0, 0, 1}); }

    // Must stay above ball, whose initialiser uses it: members are built in the order of their
    // declaration.
    TestStudio studio;
    KvNode* ball = studio.addShape(KvShapeKind::Sphere);
};

constexpr VolumeType volumeKinds[] = {VolumeType::Atmosphere, VolumeType::Interior, VolumeType::Exterior};

} // namespace

TEST_F(RenderedShaders, ASurfaceShowsAndFollowsItsProperty)
{
    const QImage before = render();
    applyTo(ball, blueShader(Surface));
    EXPECT_THAT(middle(), isNear({0, 0, 1}));

    // The material is looked up after the shader was applied. Channels are scaled by 255, so 51
    // shows as 0.2 and 255 as 1.
    qobject_cast<KvColorProperty*>(materialOf(ball)->findProperty("Tint"))->setColorValue({255, 51, 0});
    EXPECT_THAT(middle(), isNear({1, 0.2, 0}));

    resetOn(ball, Surface);
    EXPECT_EQ(render(), before);
}

TEST_F(RenderedShaders, ACompileOfUnsavedChangesGivesScriptsThatMatchTheShader)
{
    KvShaderDefinition& shader = samples.make(Surface, "Blue", LightType::None, blue);
    shader.findRootBlock()->blockFlags = TRenderPass::Beauty;
    auto* halve = shader.getBlocks().emplace<TRenderTimeBlock>();
    halve->initCode = "%1% = %1% / 2;";
    TShaderOutput* gain = addUserParameter(shader, "gain", TDataType::Float, "1");
    gain->connect(halve->addInput("gain", TDataType::Float));
    halve->outputs.front()->connect(shader.findRootBlock()->findInput(TRenderTimeBlock::linkName));
    driveRoot(shader, TRootType::Surface, gain, "Tint * %1%", "Oi = 1;");
    driveRoot(shader, addPart(shader, TRootType::AtmosphereSub)->shaderType,
              addUserParameter(shader, "glow", TDataType::Color, "new Color( 51, 0, 0 )"), "Ci + %1%");

    // All that is on the designer's canvas only; the definition holds the network that the shader started with.
    const TBlockList canvas = std::exchange(shader.getBlocks(), {});
    // The exchange left the definition with an empty block list, so this network starts afresh and
    // shares no block with the canvas.
    shader.createDefaultNetwork();
    // Set against the canvas's Beauty flag, so that the two networks also disagree about the pass.
    shader.findRootBlock()->blockFlags = TRenderPass::Shadow;
    QString errors;
    ASSERT_TRUE(compileShaderNetwork(shader, canvas, nullptr, errors)) << errors;

    applyTo(ball, shader);
    // The gain of 1 is halved to 0.5, which turns the blue Tint into {0, 0, 0.5}. The atmosphere
    // part then adds its glow of 51 / 255 = 0.2 to red.
    EXPECT_THAT(middle(), isNear({0.2, 0, 0.5}));
}

TEST_F(RenderedShaders, ADisplacementBendsThePlainSurfaceAndAShaderAlike)
{
    const KvShaderDefinition& turnAway = blueShader(Displacement);
    const glm::vec3 plain = middle();
    applyTo(ball, turnAway);
    resetOn(ball, Displacement);
    EXPECT_THAT(middle(), isNear(plain)) << "The default scripts describe the host's plain material.";

    // Repeats the round with a blue shader beneath: black while displaced, blue again afterwards,
    // so the reset removes the displacement and keeps the surface.
    applyTo(ball, blueShader(Surface));
    applyTo(ball, turnAway);
    EXPECT_THAT(middle(), isGrey(0));
    resetOn(ball, Displacement);
    EXPECT_THAT(middle(), isNear({0, 0, 1}));
}

TEST_F(RenderedShaders, AnAreaLightShinesOnItsNeighbour)
{
    glaze();
    // Small and off to one side, so that it can light the front of the ball without covering the
    // middle of the picture.
    const KvNode* panel = studio.addShape(KvShapeKind::Sphere, {5, 0, 8}, glm::vec3(0.5));
    const glm::vec3 before = middle();
    applyTo(panel, blueShader(Light, LightType::Area));
    EXPECT_THAT(middle(), IsBluish());
    resetOn(panel, Light);
    EXPECT_THAT(middle(), isNear(before));
}

TEST_F(RenderedShaders, EveryOtherLightShinesUntilItIsReset)
{
    glaze();
    for (const LightType kind : {LightType::Distant, LightType::Spot, LightType::Point, LightType::Ambient}) {
        SCOPED_TRACE(static_cast<int>(kind));
        KvShaderDefinition& lamp = samples.make(Light, "Blue", kind, blue);
        // The ambient light's parameters would keep it out of the diffuse sum.
        lamp.findParameterBlock()->findOutput("__nondiffuse", true)->defaultValue = "0";
        expectNamePrompt("Create new Light", "Blue 1");
        applyLightShader(&compiled(lamp), nullptr, false);
        EXPECT_THAT(middle(), IsBluish());

        resetLightShader();
        const glm::vec3 after = middle();
        // The reset light may still shine, with a brightness that depends on its kind. Taking red
        // as the reference checks for equal channels without fixing a level.
        EXPECT_THAT(after, isGrey(after.r));
        // Frees the name, so that the next kind is again offered "Blue 1", and keeps this light
        // out of the next picture.
        kvScene->removeNode(kvScene->findNode("Blue 1"));
    }
}

TEST_F(RenderedShaders, AVolumeOfEachKindTintsASurface)
{
    glaze();
    const KvShaderDefinition& fog = blueShader(Volume);
    const QImage before = render();
    for (const VolumeType kind : volumeKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        applyTo(ball, fog, kind);
        EXPECT_THAT(middle(), IsBluish());
        resetOn(ball, Volume, kind);
        // Equality here also means that the next kind starts from an untinted ball.
        EXPECT_EQ(render(), before);
    }
}

TEST_F(RenderedShaders, AVolumeOfEachKindTintsACamerasView)
{
    glaze();
    viewThroughSelectedCamera();
    const KvShaderDefinition& fog = blueShader(Volume);
    const QImage before = render();
    for (const VolumeType kind : volumeKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        applyVolumeToCamera({}, &fog, nullptr, kind, false, true);
        EXPECT_THAT(middle(), IsBluish());
        resetCameraShader(Volume, true, kind);
        EXPECT_EQ(render(), before);
    }
}

TEST_F(RenderedShaders, AnImagerPaintsThePicture)
{
    viewThroughSelectedCamera();
    const QImage before = render();
    applyImagerShader(&blueShader(Imager), nullptr, false, false);
    EXPECT_THAT(middle(), isNear({0, 0, 1}));
    resetImagerShader(false);
    EXPECT_EQ(render(), before);
}

TEST_F(RenderedShaders, ACategoryOfAnyNameFromDiskServesItsShaders)
{
    // A category's name reaches no code: the scripts hold it in their string literals only.
    for (const QString& name : {QString("semi;colon"), QString("\u0416uk"), QString(R"(it's "quoted")")}) {
        SCOPED_TRACE(name.toStdString());
        KvShaderDefinition& shader =
            TestCatalog::addShader(TestCatalog::addFolder(samples.root(Surface), name), "Blue");
        driveRoot(shader, TRootType::Surface, addUserParameter(shader, "Tint", TDataType::Color, blue),
                  "%1% * diffuse( normalize( N ) )", "Oi = Os;");
        applyTo(ball, compiled(shader));
        EXPECT_THAT(middle(), isNear({0, 0, 1}));
        // Without this, blue left by one name could hide a failure of the next.
        resetOn(ball, Surface);
    }
}
