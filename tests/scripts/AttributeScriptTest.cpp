/*
 * Evaluates the scripts of materials and lights and checks the tokens and attributes that they
 * hand to the renderer. A test builds an item from a sample shader, changes its properties or its
 * node, and evaluates again: snapshot gives the attributes of a whole scene, tokensOf the
 * parameters of one item. Results are compared as text, such as "user:node=Ball" or "gain=6".
 * Exact matchers also catch surplus entries, while Contains and IsSupersetOf look at the named
 * ones alone.
 */
#include "ScriptFixture.h"

#include "blocks/TRenderTimeBlock.h"
#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

using AttributeScript = ScriptFixture;

TEST_F(AttributeScript, ASurfaceTellsTheRendererWhoItIsAndHowRaysSeeIt)
{
    auto& material = build<KvShaderMaterial>(samples.make(Surface, "Matte"));
    EXPECT_THAT(describe(snapshot().surfaces.at(0).attributes),
                UnorderedElementsAre("user:node=Ball", "identifier:name=/Ball/Item", "visibility:transmission=1",
                                     "shade:transmissionhitmode=primitive", "shade:diffusehitmode=primitive",
                                     "visibility:diffuse=1", "visibility:specular=1"));

    // An opacity map makes the hit modes change from "primitive" to "shader", because opacity now
    // varies across the surface.
    material.getOpacityProperty()->setMap(kvApp->getImageMgr()->getImage("/holes.png"));
    // These switches are found by property name. Raytrace controls the two visibility attributes,
    // whereas Accept Shadows becomes a token.
    material.createProperty<KvBoolProperty>("Raytrace")->setBoolValue(false);
    material.createProperty<KvBoolProperty>("Accept Shadows")->setBoolValue(false);
    EXPECT_THAT(describe(snapshot().surfaces.at(0).attributes),
                IsSupersetOf({"shade:transmissionhitmode=shader", "shade:diffusehitmode=shader", "visibility:diffuse=0",
                              "visibility:specular=0"}));
    EXPECT_THAT(tokensOf(material), Contains("__noshadows=1"));

    // The opacity map is still set, yet the hit mode returns to "primitive": a node that casts no
    // shadows takes precedence over its map.
    kvScene->findNode("Ball")->setCastsShadows(false);
    const QStringList shadowless = describe(snapshot().surfaces.at(0).attributes);
    EXPECT_THAT(shadowless, Contains("shade:transmissionhitmode=primitive"));
    EXPECT_THAT(shadowless, testing::Not(Contains("visibility:transmission=1")));
}

TEST_F(AttributeScript, IlluminationSwitchesALightsDiffuseAndSpecularParts)
{
    const auto& light = build<KvShaderLight>(samples.make(Light, "Lamp", LightType::Distant));
    EXPECT_THAT(describe(snapshot().lights.at(0).attributes),
                UnorderedElementsAre("user:node=Item", "identifier:name=Item"));

    // The tokens are negated: 1 switches a part off. "Diffuse Only" therefore gives 0 for
    // __nondiffuse and 1 for __nonspecular.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Off", "__nondiffuse=1", "__nonspecular=1"},
        {"Diffuse Only", "__nondiffuse=0", "__nonspecular=1"},
        {"Specular Only", "__nondiffuse=1", "__nonspecular=0"},
        {"On", "__nondiffuse=0", "__nonspecular=0"},
    };
    for (const auto& [item, diffuse, specular] : cases) {
        property<KvEnumProperty>(light, "Illumination").setStringValue(item);
        EXPECT_THAT(tokensOf(light), IsSupersetOf({diffuse, specular})) << item;
    }
}

TEST_F(AttributeScript, ALightsShadowSourceBecomesItsMapTokens)
{
    using enum LightType;
    // A path is split at "|" and its pieces are dealt to a light's map tokens in order, the last
    // piece going to the last token. For a point light "a|b" fills posx and negz and leaves the
    // four between empty, while in "a|b|c|d|e|f|g" the surplus stays together as "f|g". A single
    // piece gives raytracing on all six sides.
    const struct {
        LightType kind;
        KvLight::ShadowType shadows;
        const char* path;
        QStringList tokens;
    } cases[] = {
        // clang-format off
        {Spot, KvLight::Raytraced, "a", {"shadowmap=raytrace"}},
        {Spot, KvLight::ShadowMap, "a|b", {"shadowmap=a|b"}},
        {Distant, KvLight::None, "a", {}},
        {Point, KvLight::ShadowMap, "", {}},
        {Point, KvLight::ShadowMap, "a", {"shadowmap_posx=raytrace", "shadowmap_negx=raytrace", "shadowmap_posy=raytrace",
                                          "shadowmap_negy=raytrace", "shadowmap_posz=raytrace", "shadowmap_negz=raytrace"}},
        {Point, KvLight::ShadowMap, "a|b|c|d|e|f|g", {"shadowmap_posx=a", "shadowmap_negx=b", "shadowmap_posy=c",
                                                      "shadowmap_negy=d", "shadowmap_posz=e", "shadowmap_negz=f|g"}},
        {Point, KvLight::ShadowMap, "a|b", {"shadowmap_posx=a", "shadowmap_negx=", "shadowmap_posy=", "shadowmap_negy=",
                                            "shadowmap_posz=", "shadowmap_negz=b"}},
        {Ambient, KvLight::ShadowMap, "a|b|c|d|e|f", {"__AObakefilename=a", "__IDbakefilename=b", "GIAOEnvMap=c",
                                                      "GIIDEnvMap=d", "AmbientEnvMap=e", "shadowmap=f"}},
        {Ambient, KvLight::Raytraced, "||c|||f", {"GIAOEnvMap=c", "shadowmap=raytrace"}},
        {Ambient, KvLight::None, "a|f", {"__AObakefilename=a"}},
        {Ambient, KvLight::ShadowMap, "f", {"shadowmap=f"}},
        // clang-format on
    };
    // An ambient light leaves out tokens for empty pieces, and a lone "f" counts as the last
    // piece, its shadow map. Shadow type None drops that last token but keeps the others, so "a|f"
    // still yields the first; Raytraced puts "raytrace" in its place.
    for (const auto& row : cases) {
        // Unwired, the network has no parameters, so every token comes from the script.
        auto& light = build<KvShaderLight>(samples.addShader(Light, "Lamp", row.kind));
        light.setShadowType(row.shadows);
        light.setShadowMapPath(row.path);
        // An exact match in any order, so a token that should have been left out fails as well.
        EXPECT_THAT(tokensOf(light), UnorderedElementsAreArray(row.tokens)) << row.path;
    }

    // An area light sits on a surface material rather than on a light, and its script must add
    // nothing and log no error.
    const auto& panel = build<KvShaderMaterial>(samples.addShader(Light, "Panel", Area));
    const KvRSLShader::Inputs inputs = panel.getShader(0)->evaluate();
    EXPECT_TRUE(inputs.tokens.empty() && inputs.attributes.empty());
    EXPECT_EQ(hostLog(), "");
}

TEST_F(AttributeScript, ARenderTimeBlockChangesATokenAndSetsAnAttribute)
{
    // The block's script goes on from the very end of these two templates' last lines.
    for (const ShaderDefinitionType type : {Surface, Displacement}) {
        KvShaderDefinition& shader = samples.make(type, "Timed");
        auto* script = shader.getBlocks().emplace<TRenderTimeBlock>();
        // %1% is the gain input and %2% the output added below. The first is written back, which
        // is how the block changes a token.
        script->initCode = "%1% = %1% * 2; %2% = oOWNER.name;";
        addUserParameter(shader, "gain", TDataType::Float, "0.25")->connect(script->addInput("gain", TDataType::Float));
        // The declaration "string owner" supplies the attribute's type and name, and the output's
        // name "user" its group, giving "user:owner".
        script->addOutput("user", TDataType::String)->variable = "string owner";
        // Ties the block to the root, so that it is part of the network whose scripts are built.
        script->outputs.front()->connect(shader.findRootBlock()->findInput(TRenderTimeBlock::linkName));

        const auto& material = build<KvShaderMaterial>(shader);
        // Replaces the default of 0.25, so the expected 6 is 3 * 2; a script that used the default
        // would give 0.5.
        property<KvFloatProperty>(material, "gain").setValue(3);
        const KvRSLShader::Inputs inputs = material.getShader(0)->evaluate();
        EXPECT_THAT(describe(inputs.tokens), Contains("gain=6"));
        EXPECT_THAT(describe(inputs.attributes), Contains("user:owner=Item"));
    }
}

TEST_F(AttributeScript, TheDefaultScriptsDescribeTheHostsPlastic)
{
    auto* material = new KvShaderMaterial("support/Tinctor/kvdefaultDef.hvs");
    KvNode* ball = addBall("Ball", material);
    EXPECT_EQ(material->getMaterialName(), "Tinctor Default");
    // Fatal on failure, because the checks that follow read the shader at index 0.
    ASSERT_EQ(describeShaders(material), QStringList{"Surface kvplastic"});
    EXPECT_FALSE(material->getShader(0)->isActiveInShadowPass());
    EXPECT_EQ(material->getDiffuseProperty()->getColorValue(), QColor(180, 180, 180));
    EXPECT_THAT(tokensOf(*material),
                UnorderedElementsAre("DiffuseStrength=1", "GlossinessStrength=0.98", "SpecularColor=1 1 1",
                                     "SpecularStrength=1", "SpecularThroughOpacity=1", "AmbientColor=0 0 0",
                                     "AmbientStrength=1", "ReflectionColor=0 0 0", "ReflectionStrength=0",
                                     "RefractionColor=0 0 0", "RefractionStrength=0", "eta=0", "__noshadows=0"));

    // The adjustment reshapes the same setting: 0.98 becomes 0.999936, and the low 0.02 set next
    // ends at 0.
    property<KvBoolProperty>(*material, "Glossiness Linear Adjustment").setBoolValue(true);
    EXPECT_THAT(tokensOf(*material), Contains("GlossinessStrength=0.999936"));
    property<KvFloatProperty>(*material, "Glossiness").setValue(0.02);
    EXPECT_THAT(tokensOf(*material), Contains("GlossinessStrength=0"));

    // Takes a new snapshot at each call, so a changed material or node shows up.
    const auto attributes = [&] { return describe(snapshot().surfaces.at(0).attributes); };
    EXPECT_THAT(attributes(), IsSupersetOf({"user:node=Ball", "visibility:transmission=Os", "visibility:trace=1"}));
    material->getOpacityProperty()->setMap(kvApp->getImageMgr()->getImage("/holes.png"));
    EXPECT_THAT(attributes(), Contains("visibility:transmission=shader"));
    // The map is still in place, so "transparent" shows that the node's shadow setting outranks
    // it, as "shader" outranked the plain "Os" before.
    ball->setCastsShadows(false);
    EXPECT_THAT(attributes(), Contains("visibility:transmission=transparent"));
}
