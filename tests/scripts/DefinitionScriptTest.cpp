/*
 * Checks what generated scripts leave behind in the host: shaders with their names and passes,
 * render priority and lights. A test makes a definition through samples and either has build turn
 * it into a host object to inspect, or calls the script writers itself and looks at their results
 * and files. What runs in a test adds to one host log, so an expectation of an empty log stands
 * after the last snapshot it has to cover. Further tests cover hostile names, failed writes and
 * the form of the stored templates.
 */
#include "ScriptFixture.h"

#include "common/StandardFolders.h"
#include "kvcore/render/KvRenderMgr.h"
#include "kvcore/script/KvScript.h"
#include "scripts/ScriptWriters.h"
#include "support/Dialogs.h"
#include "support/Files.h"

using testing::ElementsAre;

using DefinitionScript = ScriptFixture;

TEST_F(DefinitionScript, ASurfaceBringsItsPartsEachWithItsPasses)
{
    using enum TRenderPass;
    KvShaderDefinition& shader = samples.addShader(samples.addFolder(samples.root(Surface), "Metals"), "Chrome");
    // The flags differ between the blocks on purpose. If the parts took over the root's Shadow
    // flag instead of using their own, each entry in the list of passes below would read "only".
    shader.findRootBlock()->blockFlags = Shadow;
    addPart(shader, TRootType::AtmosphereSub)->blockFlags = Beauty;
    addPart(shader, TRootType::InteriorSub)->blockFlags = Shadow;
    addPart(shader, TRootType::ExteriorSub)->blockFlags = Bake;
    addPart(shader, TRootType::DisplacementSub)->blockFlags = Beauty | Shadow;

    const auto& material = build<KvShaderMaterial>(shader);
    EXPECT_EQ(material.getMaterialName(), "Chrome");
    EXPECT_THAT(describeShaders(&material), ElementsAre("Surface Tinctor/Surface/Metals/Chrome",
                                                        "VolumeAtmosphere Tinctor/Surface/Metals/Chrome___atmosphere",
                                                        "VolumeInterior Tinctor/Surface/Metals/Chrome___interior",
                                                        "VolumeExterior Tinctor/Surface/Metals/Chrome___exterior",
                                                        "Displacement Tinctor/Surface/Metals/Chrome___displacement"));
    QStringList inShadowPass;
    // The narrower question is asked first, because a shader that is only in the shadow pass may
    // also count as active in it and would then be listed as "also".
    for (const KvRSLShader* part : material.getShaders())
        inShadowPass << (part->isOnlyInShadowPass() ? "only" : part->isActiveInShadowPass() ? "also" : "not");
    // In the order of the shaders above: Shadow alone gives "only", Beauty alone gives "not", and
    // Beauty with Shadow gives "also". Bake on the exterior part gives "also" too, although its
    // flags don't name Shadow.
    EXPECT_THAT(inShadowPass, ElementsAre("only", "not", "only", "also", "also"));
    // Render-time scripts need a render to run, so the log says nothing about them until a
    // snapshot has been taken.
    snapshot();
    EXPECT_EQ(hostLog(), "") << "Every part's render-time script runs.";
}

TEST_F(DefinitionScript, AVolumeServesInBothScopesAsEveryKind)
{
    const KvShaderDefinition& shader = samples.make(Volume, "Fog");
    // The kind picks the template within the scope: "/Surface/Interior" makes a material and
    // "/Global/Interior" a camera. Both have to end up with the same single shader, here
    // "VolumeInterior Tinctor/Volume/Fog".
    for (const QString kind : {"Atmosphere", "Interior", "Exterior"}) {
        const QStringList expected = {"Volume" + kind + " Tinctor/Volume/Fog"};
        EXPECT_EQ(describeShaders(&build<KvShaderMaterial>(shader, "/Surface/" + kind)), expected);
        auto& camera = build<KvShaderCamera>(shader, "/Global/" + kind);
        EXPECT_EQ(describeShaders(&camera), expected);
        EXPECT_EQ(camera.getCameraName(), "Fog");
        // The camera has to be the current one before the snapshot, so that its volume takes part
        // in the render and the log check after the loop covers it.
        kvScene->setCurrentCamera(&camera);
        snapshot();
    }
    EXPECT_EQ(hostLog(), "");
}

TEST_F(DefinitionScript, ALightHasItsTypeAndAnAmbientOneNoShadowPass)
{
    // Only the first entry spells out std::pair. The list's element type is deduced from it, and
    // the braced entries after it are converted to that type.
    for (const auto& [kind, hostType] : {std::pair{LightType::Distant, KvShaderLight::DistantLight},
                                         {LightType::Spot, KvShaderLight::SpotLight},
                                         {LightType::Point, KvShaderLight::PointLight},
                                         {LightType::Ambient, KvShaderLight::NullLight}}) {
        KvShaderDefinition& shader = samples.make(Light, "Lamp", kind);
        // Every kind asks for the shadow pass here, so the missing pass of the ambient light comes
        // from its type and not from its flags.
        shader.findRootBlock()->blockFlags = TRenderPass::Beauty | TRenderPass::Shadow;
        const auto& light = build<KvShaderLight>(shader);
        EXPECT_EQ(light.getLightName(), "Lamp");
        EXPECT_EQ(light.getLightType(), hostType);
        // An assertion rather than an expectation, since the next step uses shader 0 and must not
        // be reached without it.
        ASSERT_THAT(describeShaders(&light), ElementsAre("Light Tinctor/Light/Lamp"));
        EXPECT_EQ(light.getShader(0)->isActiveInShadowPass(), kind != LightType::Ambient);
    }
}

TEST_F(DefinitionScript, AreaLightsGoFirstAndShareOneHeadLampBlocker)
{
    const KvShaderDefinition& shader = samples.make(Light, "Panel", LightType::Area);
    // The first material is built only for its effect on the scene. The count of one light further
    // down shows that the second build finds the existing support light instead of adding another.
    build<KvShaderMaterial>(shader);
    const auto& material = build<KvShaderMaterial>(shader);

    EXPECT_THAT(describeShaders(&material), ElementsAre("LightArea Tinctor/Light/Panel"));
    EXPECT_EQ(material.getRenderPriority(), KvRenderMgr::RENDER_PRIORITY_HIGHEST);
    EXPECT_TRUE(material.propagatesRenderPriorityToNodes());
    // Both controls are locked as well as set, so the priority can't be changed through them
    // afterwards.
    EXPECT_TRUE(material.getRenderPriorityControl()->isLocked());
    EXPECT_TRUE(material.getPropagateRenderPriorityControl()->isLocked());
    EXPECT_EQ(property<KvEnumProperty>(material, "GMType").getValue(), 5);
    ASSERT_EQ(kvScene->getNumLights(), 1);
    EXPECT_EQ(kvScene->getLight(0)->getName(), "AreaLightSupport");
    EXPECT_EQ(kvScene->getLight(0)->getLabel(), "AreaLight - HeadLamp Blocker");
}

TEST_F(DefinitionScript, AHostWithoutAreaLightsIsToldSo)
{
    samples.makeScripted(Light, "Panel", LightType::Area);
    const QString code = fileContent(getSupportPath() + "/Light/PanelDef.hvs");
    KvShaderMaterial material;

    expectBox("Information", ". Please install 3.0.0.47 or newer for support of this feature.");
    EXPECT_TRUE(runOnHostVersion(0x0300002E, code, "Material", &material));
    EXPECT_EQ(material.getNumShaders(), 0);
    EXPECT_TRUE(runOnHostVersion(0x0300002F, code, "Material", &material));
    EXPECT_EQ(material.getNumShaders(), 1);
}

TEST_F(DefinitionScript, NamesFromTheDiskNeverBecomeCode)
{
    // In a header comment, the second name would expand to the end of that comment and a statement.
    KvShaderDefinition& folder = samples.addFolder(samples.root(Surface), "\");throw 1;*");
    // The first name tries to close a string literal and brings a line break and characters beyond
    // ASCII. The second consists of a statement and of template markers, which must stay plain
    // text after they have been inserted.
    for (const QString& name : {QString::fromUtf8("\");throw 2;(\"\né\u4E2D"), QString("throw 3;%DIR%%PARAMETERS%")}) {
        KvShaderDefinition& shader = samples.addShader(folder, name);
        addPart(shader, TRootType::InteriorSub);
        const auto& material = build<KvShaderMaterial>(shader);
        // The folder's name ends in an asterisk and the path separator follows it, so the path
        // itself contains the end of a block comment.
        const QString file = "Tinctor/Surface/\");throw 1;*/" + name;
        EXPECT_EQ(material.getMaterialName(), name);
        EXPECT_THAT(describeShaders(&material),
                    ElementsAre("Surface " + file, "VolumeInterior " + file + "___interior"));

        // The preset is also loaded from its file and executed on its own, as a name could break
        // it without any effect on the material built above.
        KvScript preset;
        EXPECT_TRUE(preset.loadFromFile(shader.getPresetScriptPath()) && preset.execute());
    }
}

TEST_F(DefinitionScript, TheThumbnailGoesBesideThePreset)
{
    KvShaderDefinition& shader = samples.make(Volume, "Fog");
    const QString thumbnail = getShaderPresetsPath("Volume/Global/Interior/Fog.png");
    writeScripts(shader);
    // Without thumbnail data no picture is written, not even an empty one.
    EXPECT_FALSE(QFile::exists(thumbnail));

    shader.setThumbnailData("picture");
    writeScripts(shader);
    EXPECT_EQ(fileContent(thumbnail), "picture");

    // A directory in the picture's place makes writing the thumbnail fail. The preset writer has
    // to report that as its own failure.
    ASSERT_TRUE(QFile::remove(thumbnail) && QDir().mkdir(thumbnail));
    EXPECT_FALSE(writePresetScript({shader, shader.getBlocks()}, ScriptTemplate::T_VOLUME_GLOBAL, "Global/Interior"));
}

TEST_F(DefinitionScript, AFullDiskFailsEveryWriterAndKeepsTheOldScripts)
{
    using enum ScriptTemplate;
    const KvShaderDefinition& shader = samples.makeScripted(Surface, "Matte");
    // Reads the preset and the three support scripts in a fixed order, so that a single comparison
    // covers all four files.
    const auto scripts = [&] {
        QByteArray all = fileContent(shader.getPresetScriptPath());
        for (const char* kind : {"Def", "Params", "Attribs"})
            all += fileContent(getSupportPath() + "/Surface/Matte" + kind + ".hvs");
        return all;
    };
    const QByteArray before = scripts();
    const CompiledNetwork network{shader, shader.getBlocks()};
    {
        // The full disk lasts only to the end of this block. The scripts are read again after it,
        // under the same conditions as before.
        const FullDisk disk(100);
        EXPECT_FALSE(writePresetScript(network, T_SURFACE));
        EXPECT_FALSE(writeDefinitionScript(network, "Matte.sdl", T_SURFACE_DEF));
        EXPECT_FALSE(writeParametersScript(network, T_PARAM));
        EXPECT_FALSE(writeAttributesScript(network, T_SURFACE_ATTR, TRootType::Surface));
        // The interior part's scripts have names of their own and aren't among the four files
        // compared, so for this writer only the reported failure counts.
        EXPECT_FALSE(writeSurfacePartScripts(network, TRootType::InteriorSub, "Matte___interior", T_INTERIOR_ATTR));
    }
    EXPECT_EQ(scripts(), before);
}

TEST_F(DefinitionScript, TemplatesAreStoredWithTheirFileTypeAndLineEnds)
{
    using enum ScriptTemplate;
    const QList presets = {T_SURFACE, T_DISPLACEMENT, T_VOLUME, T_LIGHT_AREA, T_LIGHT, T_IMAGER, T_VOLUME_GLOBAL};
    const QList lfOnly = {T_SURFACE_RESET, T_VOLUME_GLOBAL, T_LIGHT, T_LIGHT_RESET, T_IMAGER, T_CAMERA_RESET};
    // This relies on the templates being numbered from 0 without gaps and on T_CAMERA_RESET being
    // the last. A template added after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(T_CAMERA_RESET); ++i) {
        SCOPED_TRACE(i);
        const auto which = static_cast<ScriptTemplate>(i);
        const QString& text = scriptTemplate(which);
        const QString fileType = presets.contains(which) ? "Shader Preset" : "KAV Script";
        EXPECT_TRUE(text.startsWith("// Halvane version 3.0  filetype " + fileType));
        // The number of CR LF pairs must equal the number of line feeds, or be 0. A text that
        // mixes both line ends therefore fails in either case.
        EXPECT_EQ(text.count("\r\n"), lfOnly.contains(which) ? 0 : text.count('\n'));
        EXPECT_EQ(text.endsWith('\n'), which != T_SURFACE_ATTR && which != T_DISPLACEMENT_ATTR);
    }
}
