/*
 * Builds shader materials from small host scripts and checks what a renderer is handed for them.
 * The fixture puts three scripts in place before a test creates a material from "WoodDef.hvs", and
 * a test changes the behaviour by putting another script under the same name. capture() then
 * begins a render with the active fake renderer, and the expectations read surfaces, shader tokens
 * and lights from the snapshot it returns. Script errors are looked for in the host log, so a test
 * can tell a refused value from one that was never set.
 */
#include "SceneFixtures.h"
#include "kvcore/image/KvImageMgr.h"
#include "kvcore/render/KvRenderMgr.h"
#include "support/FakeRenderer.h"

#include <QSignalSpy>

using testing::ElementsAre;
using testing::Key;

namespace {

/// A material "Wood" whose three scripts are on disk, and an active renderer.
class Shaders : public testing::Test {
protected:
    Shaders()
    {
        putHostScript("WoodDef.hvs", R"(
            Material.setMaterialName("Wood");
            var shader = new KvRSLShader;
            Material.addShader(shader);
            shader.setShaderFile("Shop/Wood");
            shader.setDefinitionFile("WoodParams.hvs");
            shader.setRenderTimeFile("WoodAttribs.hvs");
            shader.setActiveInShadowPass(false);)");
        // The owner's "Rings" is reused where there is one, so shaders of one material can share
        // it. "rings" names the token for its value and "ringMap" the one for its map. "Never Set"
        // is given no value, so no "category" token may turn up in a snapshot.
        putHostScript("WoodParams.hvs", R"(
            var shader = "not the definition's variable";
            var rings = Shader.getOwner().findProperty("Rings") || new KvFloatProperty("Rings");
            rings.setIsMappable(true);
            rings.setValue(4);
            Shader.addMappableProperty(rings, "rings", "ringMap");
            var tint = new KvColorProperty("Tint");
            tint.setDefaultValue(new Color(255, 0, 51).rgb);
            Shader.addShaderProperty(tint, "tint");
            Shader.addShaderProperty(new KvStringProperty("Never Set"), "category");)");
        putHostScript("WoodAttribs.hvs", "");
    }

    static KvMaterial& addWood()
    {
        return *addShapeNode("Table", KvShapeKind::Box, new KvShaderMaterial("WoodDef.hvs"))->getMaterials()[0];
    }

    // Each call begins a new render, so scripts and settings changed since the last call take
    // effect in the next snapshot.
    KvSceneSnapshot capture() const { return renderer->beginRender(*kvScene->getCurrentCamera(), 0); }

    ActiveFakeRenderer renderer{"Plain", "bin"};
};

} // namespace

TEST_F(Shaders, LinkedPropertiesReachTheRenderer)
{
    auto& rings = propertyOf<KvFloatProperty>(addWood(), "Rings");
    rings.setValue(9);
    rings.setMap(kvApp->getImageMgr()->getImage("/maps/rings.png"));
    // The map gets its file name only when the signal comes, so finding "rings.env" in the
    // snapshot shows that aboutToRender is emitted before the tokens are gathered.
    QObject::connect(renderer.get(), &KvRenderer::aboutToRender,
                     [&] { rings.getMapTexture()->setTempFilename("rings.env"); });

    const KvSceneSnapshot::Shader shader = capture().surfaces.at(0).shaders.at(0);
    // The script names the shader without a suffix; ".bin" comes from the fixture's renderer.
    EXPECT_EQ(shader.path, kvApp->getGeneratedShadersPath() + "/Shop/Wood.bin");
    EXPECT_FALSE(shader.inShadowPass);
    EXPECT_THAT(shader.tokens, ElementsAre(Key("ringMap"), Key("rings"), Key("tint")));
    EXPECT_EQ(shader.tokens.at("ringMap").text, "rings.env");
    EXPECT_THAT(shader.tokens.at("rings").numbers, ElementsAre(9));
    // The script's default colour (255, 0, 51) is scaled to the range 0 to 1, and 51 / 255 is 0.2.
    EXPECT_THAT(shader.tokens.at("tint").numbers, ElementsAre(1, 0, 0.2F));
}

TEST_F(Shaders, TheRenderTimeScriptSpeaksForOneRender)
{
    addWood();
    // Type words are dropped from the names: "string node" under "user" is read back as
    // "user:node", and "uniform point centre" as "centre". The single number 2 fills all three
    // parts of the vector, while two numbers make no matrix, so "frame" is left out and logged.
    putHostScript("WoodAttribs.hvs", R"(
        Shader.setStringAttrib("user", "string node", App.getRenderMgr().getActiveRenderer().getCurrentNode().name);
        Shader.setFloatToken("rings", 1);
        Shader.setColorToken("tint", new Color(0, 255, 0));
        Shader.setPointToken("uniform point centre", [1, 2, 3]);
        Shader.setVectorToken("axis", 2);
        Shader.setMatrixToken("frame", [1, 2]);
        Shader.getOwner().getOpacityProperty().setValue(0.5);)");
    // The spy starts after the material is added, so it counts just what the render causes. The
    // script sets the opacity property, and that must reach the snapshot without the scene
    // reporting a change.
    const QSignalSpy changes(kvScene, &KvScene::changed);

    const KvSceneSnapshot::Surface surface = capture().surfaces.at(0);
    const KvShaderValues& tokens = surface.shaders.at(0).tokens;
    EXPECT_EQ(surface.attributes.at("user:node").text, "Table");
    EXPECT_THAT(tokens.at("rings").numbers, ElementsAre(1));
    EXPECT_THAT(tokens.at("tint").numbers, ElementsAre(0, 1, 0));
    EXPECT_THAT(tokens.at("centre").numbers, ElementsAre(1, 2, 3));
    EXPECT_THAT(tokens.at("axis").numbers, ElementsAre(2, 2, 2));
    EXPECT_FALSE(tokens.contains("frame"));
    EXPECT_THAT(hostLog(), Mentions("frame"));
    EXPECT_EQ(surface.opacity, 0.5);
    EXPECT_TRUE(changes.isEmpty()) << "a viewport would render for ever";
    EXPECT_EQ(renderer->getCurrentNode(), nullptr);

    // The leading line break puts the error on the second line, as the log must say. "rings" is
    // back at the definition's 4, so neither the failed script nor the earlier override of 1
    // leaves a trace.
    putHostScript("WoodAttribs.hvs", "\nbroken();");
    EXPECT_THAT(capture().surfaces.at(0).shaders.at(0).tokens.at("rings").numbers, ElementsAre(4));
    EXPECT_THAT(hostLog(), Mentions("WoodAttribs.hvs:2:"));
}

TEST_F(Shaders, PropertiesGoWithTheLastShaderThatNeedsThem)
{
    KvMaterial& wood = addWood();
    auto* second = new KvRSLShader(KvRSLShader::Displacement);
    // This definition shares "Rings" with the first shader and maps a property that the material
    // has by itself. Removing the first shader may therefore take "Tint" but not "Rings", and
    // removing this one may take "Rings" but not "Diffuse Color".
    putHostScript("BumpParams.hvs", "Shader.getOwner().addProperty(Shader.getOwner().findProperty('Rings'));"
                                    "Shader.addMapProperty(Shader.getOwner().getDiffuseProperty(), 'map');");
    second->setDefinitionFile("BumpParams.hvs");
    wood.addShader(second);

    wood.removeShader(wood.getShader(0));
    EXPECT_EQ(wood.findProperty("Tint"), nullptr);
    EXPECT_NE(wood.findProperty("Rings"), nullptr);
    // Only the displacement shader is left, so the snapshot has a plastic shader after it, at
    // index 1.
    EXPECT_EQ(capture().surfaces.at(0).shaders.at(1).file, KvHostShader::plastic) << "a surface is never bare";
    wood.removeShader(second);
    EXPECT_EQ(wood.findProperty("Rings"), nullptr);
    EXPECT_NE(wood.findProperty("Diffuse Color"), nullptr);
}

TEST_F(Shaders, WhatAScriptSetIsADefaultAndDoesNotCarryOver)
{
    KvShaderMaterial wood("WoodDef.hvs");
    KvNode other;
    auto* rings = other.createProperty<KvFloatProperty>("Rings");
    // wood's "Rings" holds the 4 that its definition set. A copy carries over what counts as set,
    // so the property of the same name must still be without a value afterwards.
    other.copyFrom(&wood);
    EXPECT_FALSE(rings->hasValue());
}

TEST_F(Shaders, AFailingDefinitionFailsTheScriptThatAskedForIt)
{
    const QString preset = R"(
        var settings = new KvSettings(), material = new KvShaderMaterial();
        settings.setStringValue("DefinitionFile", "WoodDef.hvs");
        try { print("made", material.setAttributes(settings).getMaterialName()); } catch (error) { print("caught"); })";
    EXPECT_TRUE(runHostScript(preset));
    EXPECT_THAT(hostLog(), Mentions("made Wood"));

    // The error is on the third line of the inner script. It passes through WoodDef.hvs to the
    // preset, whose catch block prints "caught", and the run is still reported as failed.
    putHostScript("WoodParams.hvs", "\n\n= 1;");
    EXPECT_FALSE(runHostScript(preset));
    EXPECT_THAT(hostLog(), testing::AllOf(Mentions("WoodParams.hvs:3: SyntaxError"), Mentions("caught")));

    // Each run of this definition asks for two more runs of itself, so it would never end unless
    // the host stops it.
    putHostScript("WoodDef.hvs", "new KvShaderMaterial('WoodDef.hvs'); new KvShaderMaterial('WoodDef.hvs');");
    EXPECT_FALSE(runHostScript(preset));
    EXPECT_THAT(hostLog(), Mentions("WoodDef.hvs:1: The script was stopped"));
}

TEST_F(Shaders, TheHeadLampShinesUntilThereIsALight)
{
    kvScene->addNode(std::make_unique<KvLight>());
    KvSceneSnapshot snapshot = capture();
    ASSERT_EQ(snapshot.lights.size(), 2U);
    EXPECT_EQ(snapshot.lights[0].toWorld, snapshot.camera.lens.toWorld);

    kvScene->addNode(std::make_unique<KvShaderLight>());
    kvScene->addNode(std::make_unique<KvSpotLight>())->getIntensityControl()->setValue(3);
    // There are again two lights although two were added, so the count alone does not show the
    // change. The entry without shaders and the values of the spot light do.
    snapshot = capture();
    ASSERT_EQ(snapshot.lights.size(), 2U);
    EXPECT_TRUE(snapshot.lights[0].shaders.empty());
    const KvShaderValues& spot = snapshot.lights[1].shaders.at(0).tokens;
    EXPECT_THAT(spot.at("intensity").numbers, ElementsAre(3));
    EXPECT_EQ(spot.at("shadowmap").text, "raytrace");
}

TEST_F(Shaders, SurfacesComeByPriority)
{
    addShapeNode("Plain");
    auto* urgent = new KvShaderMaterial;
    urgent->setName("Urgent");
    urgent->setRenderPriority(KvRenderMgr::RENDER_PRIORITY_HIGHEST);
    // "Lamp" has two surfaces, its own and this plane with the urgent material.
    addShapeNode("Lamp")->addShape(KvShapeKind::Plane, urgent);
    const auto order = [&] {
        QStringList names;
        for (const KvSceneSnapshot::Surface& surface : capture().surfaces)
            names.append(surface.name);
        return names.join(' ');
    };
    EXPECT_EQ(order(), "Urgent Plain Lamp");
    urgent->enablePropagateRenderPriorityToNodes(true);
    // The node now has the priority too, so both its surfaces precede "Plain", and among
    // themselves they keep the order in which they were added.
    EXPECT_EQ(order(), "Lamp Urgent Plain");
}

TEST_F(Shaders, ASurfaceGetsItsOwnColourBackWhenTheShaderGoes)
{
    KvDefaultMaterial plain;
    plain.getDiffuseProperty()->setDefaultColorValue(Qt::red);
    KvShaderMaterial colourless;
    KvShaderMaterial blue;
    blue.getDiffuseProperty()->setDefaultColorValue(Qt::blue);
    KvDefaultMaterial reset;

    // Red is handed down the chain: colourless has no default of its own and shows it, blue shows
    // its own default but still passes red on, and reset gets red back.
    colourless.copyFrom(&plain);
    blue.copyFrom(&colourless);
    reset.copyFrom(&blue);
    EXPECT_EQ(colourless.getDiffuseProperty()->getColorValue(), Qt::red);
    EXPECT_EQ(blue.getDiffuseProperty()->getColorValue(), Qt::blue);
    EXPECT_EQ(reset.getDiffuseProperty()->getColorValue(), Qt::red);
}
