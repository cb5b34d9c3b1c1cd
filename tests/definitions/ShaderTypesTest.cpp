/*
 * Checks which blocks a new shader definition starts with, which standard parameters a parameter
 * block receives, and what the dialog for naming a light shader hands back. The network tests
 * create shaders in a TestCatalog and read their blocks, whereas the tests of the standard set
 * fill a bare TParameterBlock directly. Parameters are compared as text: variablesOf lists
 * variable names in order, and describe prints one parameter as fields separated by '|', or
 * "missing" if the block lacks it. The dialog test has to announce each dialog with expectDialog
 * before the call that opens it.
 */
#include "Parameters.h"
#include "definitions/types/LightShaderName.h"
#include "definitions/types/StandardParameters.h"
#include "editors/KvNameBlockDlg.h"
#include "support/Dialogs.h"
#include "support/Printers.h"
#include "support/TestCatalog.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using Type = ShaderDefinitionType;

QString layoutOf(const KvShaderDefinition& shader)
{
    // Blocks are listed in the order in which the shader stores them, so a comparison with this
    // text fixes their order as well as their places. A block captioned P at x 20 and y 430 gives
    // "P 20,430".
    QStringList blocks;
    for (const auto& block : shader.getBlocks())
        blocks += block->caption + QString(" %1,%2").arg(block->x).arg(block->y);
    return blocks.join("; ");
}

} // namespace

TEST(DefaultNetwork, HasARootAParameterBlockAndTheGlobalsOfItsType)
{
    // The last column holds only the globals, because the root and the parameter block come first
    // with the same positions for each type. For Volume the full text is "New 600,0; User
    // Parameters 20,0; Ci 20,50; Oi 20,120".
    const std::tuple<Type, const char*, const char*> cases[] = {
        {Type::Surface, "Surface", "P 20,430; N 20,500; I 20,570"},
        {Type::Light, "Light", "Ps 20,430; N 20,500; L 20,570"},
        {Type::Displacement, "Displacement", "P 20,250; N 20,320"},
        {Type::Volume, "Volume", "Ci 20,50; Oi 20,120"},
        {Type::Imager, "Imager", "Ci 24,110; Oi 24,170"},
    };
    TestCatalog catalog;
    for (const auto& [type, typeName, globals] : cases) {
        const KvShaderDefinition& shader = catalog.addShader(type, "New");
        EXPECT_EQ(layoutOf(shader), QString("New 600,0; User Parameters 20,0; ") + globals);
        EXPECT_EQ(shader.findRootBlock()->getShaderTypeName(), typeName);
        EXPECT_EQ(shader.findParameterBlock()->description,
                  QString("Standard Halvane %1 parameters. Usage is optional.").arg(typeName));

        // A folder lives in the same tree as the shaders but has no network, so even a direct call
        // of createDefaultNetwork must leave it without blocks.
        KvShaderDefinition& folder = TestCatalog::addFolder(catalog.root(type), "Folder");
        folder.createDefaultNetwork();
        EXPECT_TRUE(folder.getBlocks().empty());
    }
}

TEST(DefaultNetwork, OfASurfaceHasMappedColorAndOpacity)
{
    TestCatalog catalog;
    const TParameterBlock& block = *catalog.addShader(Type::Surface, "New").findParameterBlock();

    EXPECT_EQ(variablesOf(block), "Cs DiffuseColorMap Os OpacityValueMap __noshadows");
    EXPECT_EQ(describe(block, "Cs"), "Diffuse Color|Diffuse|12|1|DiffuseColorMap||new Color( 210, 210, 210 )|"
                                     "color( 1, 1, 1 )|KvColorProperty");
    EXPECT_EQ(describe(block, "DiffuseColorMap"), R"(Diffuse Texture|Diffuse|828|0||||""|KvImageProperty)");
    EXPECT_EQ(describe(block, "Os"),
              "Opacity Strength|Opacity|4012|1|OpacityValueMap|0..1|1.0|color( 0, 0, 0 )|KvFloatProperty");
    EXPECT_EQ(describe(block, "__noshadows"), "__noshadows|Shadow|3228|0|||false|0|KvBoolProperty");
    EXPECT_EQ(block.outputs[0]->label, "Diffuse Color");
}

TEST(DefaultNetwork, OfALightDependsOnItsKind)
{
    TestCatalog catalog;
    // The return type is spelled out because the lambda would otherwise return a copy of the
    // block. Each call adds one more shader named New to the same catalog.
    const auto parametersOf = [&](LightType kind) -> const TParameterBlock& {
        return *catalog.addShader(Type::Light, "New", kind).findParameterBlock();
    };
    // The order of the variables counts, not just their presence. Point has no "to" and takes six
    // shadow maps instead of one, while Area and Ambient have neither end points nor shadow maps.
    const std::pair<LightType, const char*> cases[] = {
        {LightType::Distant,
         "from to Illumination intensity lightColor shadowmap __category __nonspecular __nondiffuse"},
        {LightType::Spot, "from to Illumination intensity lightColor shadowmap __category __nonspecular __nondiffuse"},
        {LightType::Point, "from Illumination intensity lightColor shadowmap_posx shadowmap_negx shadowmap_posy "
                           "shadowmap_negy shadowmap_posz shadowmap_negz __category __nonspecular __nondiffuse"},
        {LightType::Area, "intensity lightColor __category __nonspecular __nondiffuse"},
        {LightType::Ambient,
         "intensity lightColor __AObakefilename __IDbakefilename __category __nonspecular __nondiffuse Cocc Cidiff"},
    };
    for (const auto& [kind, variables] : cases)
        EXPECT_EQ(variablesOf(parametersOf(kind)), variables);

    const TParameterBlock& spot = parametersOf(LightType::Spot);
    EXPECT_EQ(describe(spot, "to"), R"(to||2038|0||||point "shader" ( 0, 0, -1 )|<None>)");
    EXPECT_EQ(describe(spot, "shadowmap"), "Shadow Map Path||3038|0|||||KvStringProperty");
    EXPECT_EQ(describe(spot, "__nondiffuse"), "__nondiffuse||2238|0||||0|<None>");
    const TParameterBlock& ambient = parametersOf(LightType::Ambient);
    EXPECT_EQ(describe(ambient, "__category"), R"(__category||3218|0||||"ambient"|KvStringProperty)");
    EXPECT_EQ(describe(ambient, "Cidiff"), "Cidiff||3518|0||||0|KvColorProperty");
}

TEST(StandardParameters, TheSurfaceSetEndsWithTheDisplacementSet)
{
    TParameterBlock block;
    addStandardParameters(&block, Type::Surface, LightType::None);

    // The displacement set has 15 parameters on its own, as the next test shows. Added to the 26
    // of the surface, with the 4 common ones kept once, that makes 37.
    EXPECT_EQ(block.outputs.size(), 26 + 15 - 4);
    EXPECT_EQ(describe(block, "GlossinessStrength"),
              "Glossiness|Specular|28|1|GlossinessValueMap|0..1|.95|0.9|KvFloatProperty");
    EXPECT_EQ(describe(block, "AcceptShadows"), "Accept Shadows|Shadow|10028|0|||true|1|KvBoolProperty");
    EXPECT_EQ(describe(block, "HorizontalTiles"), "Horizontal Tiles|Tiling|38|0|||1|1|KvFloatProperty");
    EXPECT_EQ(describe(block, "BumpStrength"), "Bump Strength|Bump|38|2|BumpValueMap|0..1|1|1|KvFloatProperty");
    EXPECT_EQ(describe(block, "BumpValueMap"), R"(Bump Map|Bump|838|0||||""|KvImageProperty)");
    EXPECT_EQ(describe(block, "__displacementbound_sphere"),
              "__displacementbound_sphere|Displacement Bounds|9038|0|||0|0|KvFloatProperty");
}

TEST(StandardParameters, AddingThemAgainResetsAllButAChangedLabel)
{
    TParameterBlock block;
    addStandardParameters(&block, Type::Displacement, LightType::None);
    // Both descriptions are taken before the edits, so that they can serve as the expected text
    // after the second call.
    const QString standard = describe(block, "DisplaceStrength");
    const QString companion = describe(block, "DisplaceValueMap");
    TShaderOutput& strength = *block.outputs[0];
    strength.label = "Depth";
    // One statement overwrites the value and the group. Both must come back, unlike the label
    // changed above, which counts as the user's own.
    strength.value = strength.group = "edited";

    addStandardParameters(&block, Type::Displacement, LightType::None);
    // The second call updates the outputs it finds by variable instead of appending: the count
    // stays 15 and the reference taken earlier remains usable.
    EXPECT_EQ(block.outputs.size(), 15);
    EXPECT_EQ(describe(block, "DisplaceStrength"), standard);
    EXPECT_EQ(describe(block, "DisplaceValueMap"), companion);
    // The label needs a check of its own, because describe gave the standard text although the
    // label is now "Depth".
    EXPECT_EQ(strength.label, "Depth");
}

TEST(StandardParameters, AVariableOfAnotherTypeIsSkippedWithItsMap)
{
    TParameterBlock block;
    // The standard set wants BumpStrength as a float, but this one is a color. It must stay as it
    // is, and its companion BumpValueMap must not be added either, while the unrelated NormalMap
    // still is.
    block.addOutput("BumpStrength", TDataType::Color, TPortFlag::FixedVariable);
    addStandardDisplacementParameters(&block);

    EXPECT_EQ(describe(block, "BumpStrength"), "BumpStrength||8|0||||color( 0, 0, 0 )|KvColorProperty");
    EXPECT_EQ(describe(block, "BumpValueMap"), "missing");
    EXPECT_NE(describe(block, "NormalMap"), "missing");
}

TEST(StandardParameters, TheLightSetDependsOnTheKind)
{
    // Both the number of parameters and the default of decay follow the kind: a spot light starts
    // at 0, point and area lights at 2, and the other two kinds have no decay.
    const std::tuple<LightType, size_t, const char*> cases[] = {
        {LightType::Distant, 4, "missing"},
        {LightType::Spot, 9, "Decay|Light|38|0||0..2|0.0|0|KvFloatProperty"},
        {LightType::Point, 6, "Decay|Light|38|0||0..2|2.0|2|KvFloatProperty"},
        {LightType::Area, 6, "Decay|Light|38|0||0..2|2.0|2|KvFloatProperty"},
        {LightType::Ambient, 16, "missing"},
    };
    for (const auto& [kind, count, decay] : cases) {
        // A fresh block for each kind keeps the counts from adding up.
        TParameterBlock block;
        addStandardParameters(&block, Type::Light, kind);
        EXPECT_EQ(block.outputs.size(), count);
        EXPECT_EQ(describe(block, "decay"), decay);
    }
}

TEST(StandardParameters, VolumesAndImagersHaveNone)
{
    TParameterBlock block;
    for (const Type type : {Type::Volume, Type::Imager})
        addStandardParameters(&block, type, LightType::None);
    // These three types do have standard parameters, so here it is the null block that must be
    // tolerated, by returning without adding anything.
    for (const Type type : {Type::Surface, Type::Light, Type::Displacement})
        addStandardParameters(nullptr, type, LightType::Spot);
    EXPECT_TRUE(block.outputs.empty());
}

TEST(LightShaderName, ComesWithTheKindThatWasChosen)
{
    // The rows follow the order of the entries in the combo box, since the loop picks them by
    // index. The texts must match exactly, including the space at the end of the last one.
    const std::pair<const char*, LightType> cases[] = {{"Distant Light", LightType::Distant},
                                                       {"Ambient Light (GI)", LightType::Ambient},
                                                       {"Spot Light", LightType::Spot},
                                                       {"Point Light", LightType::Point},
                                                       {"Area Light (Surface) ", LightType::Area}};
    LightType kind = LightType::None;
    for (int index = 0; const auto& choice : cases) {
        expectDialog<KvNameBlockDlg>([&](KvNameBlockDlg& dialog) {
            // Typing key by key sends the text through the input handling of the line edit, as a
            // user would. The slash must not reach the result, while the space and the digit must.
            QTest::keyClicks(dialog.m_name, "Key/Light 2");
            dialog.m_type->setCurrentIndex(index++);
            EXPECT_EQ(dialog.m_type->currentText(), choice.first);
            dialog.accept();
        });
        EXPECT_EQ(getLightShaderName(kind), "KeyLight 2");
        EXPECT_EQ(kind, choice.second);
    }

    expectDialog<KvNameBlockDlg>([](KvNameBlockDlg& dialog) {
        dialog.m_name->setText("Typed");
        dialog.reject();
    });
    // kind still holds Area from the last pass of the loop, so None proves that a rejected dialog
    // resets it and does not merely leave it alone.
    EXPECT_EQ(getLightShaderName(kind), "");
    EXPECT_EQ(kind, LightType::None);
}
