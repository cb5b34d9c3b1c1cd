/*
 * Renders the installed example shaders in the host's default scene and judges them by the
 * pictures. An example goes from its file through the catalog and the compiler onto the sphere,
 * and a render follows. The parametrised tests run once for each row of the table: they check the
 * stored network and its layout, the effect of the shader, and that of its parameters. Two further
 * tests cover the reset of the area light and the pairs of full and simple examples. The scene is
 * global, so the fixture loads it afresh for each test.
 */
#include "app/window/DefaultScene.h"
#include "blocks/TParameterBlock.h"
#include "common/StandardFolders.h"
#include "compile/Compile.h"
#include "definitions/NetworkFile.h"
#include "designer/BlockGeometry.h"
#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"
#include "scene/SurfaceShaders.h"
#include "support/ExampleShaders.h"
#include "support/Printers.h"
#include "support/ShaderOwners.h"
#include "support/TestStudio.h"

namespace {

using enum ShaderDefinitionType;
using testing::IsEmpty;

// What is expected of one example. `name` is also the name of its file without the extension, and
// `version` is the one in the file's header, before any upgrade on loading.
struct Example {
    const char* name;
    ShaderDefinitionType type;
    int version;
    LightType lightType = LightType::None;
    bool hasThumbnail = true;
};

const Example examples[] = {
    {"KvSimplePlastic", Surface, 7},
    {"KvPower", Surface, 7},
    {"KvSimpleSkin", Surface, 7},
    {"Eyeball", Surface, 7},
    {"Veined_Marble", Surface, 7},
    {"Blue_Marble", Surface, 7},
    {"Blue_Marble_Mod", Surface, 7},
    {"Checker", Surface, 8},
    {"Glow", Surface, 8},
    {"RI_Constant", Surface, 8},
    {"RI_Matte", Surface, 8},
    {"RI_Metal", Surface, 8},
    {"RI_Plastic", Surface, 8},
    {"RI_PaintedPlastic", Surface, 8},
    {"RI_Matte_Simple", Surface, 8},
    {"RI_Metal_Simple", Surface, 8},
    {"RI_Plastic_Simple", Surface, 8},
    {"RI_PaintedPlastic_Simple", Surface, 8},
    {"KvAmbientLight", Light, 7, LightType::Ambient},
    {"KvAreaLight", Light, 8, LightType::Area},
    {"KvDistantLight", Light, 7, LightType::Distant},
    {"KvIBLLight", Light, 7, LightType::Distant},
    {"KvPointLight", Light, 7, LightType::Point},
    {"KvSpotLight", Light, 7, LightType::Spot},
    {"Uberlight", Light, 8, LightType::Spot},
    {"KvDisplace", Displacement, 8},
    {"RI_Bumpy", Displacement, 8},
    {"RI_Ripple", Displacement, 8},
    {"RI_DepthCue", Volume, 8},
    {"RI_Fog", Volume, 8},
    {"RI_DepthCue_Simple", Volume, 8, LightType::None, false},
    {"RI_Fog_Simple", Volume, 8, LightType::None, false},
    {"KvImager", Imager, 5},
    {"RI_Background", Imager, 8},
    {"RI_Background_Simple", Imager, 8},
};

// The test names are made from this output, so it may contain only letters, digits and
// underscores.
void PrintTo(const Example& example, std::ostream* out)
{
    *out << example.name;
}

// Looks up the folder in the install table, which must contain the name. "Checker" gives
// "Shaders/Src/Surface/RenderMan Companion/Checker.kvs" below the data path.
QString installedPath(const QString& name)
{
    const auto file = std::ranges::find(exampleFiles(), name + ".kvs", &ExampleFile::fileName);
    return getDataPath() + '/' + file->folder + '/' + file->fileName;
}

/// The most by which two pictures differ in a channel of a pixel.
float difference(const QImage& a, const QImage& b)
{
    // Both pictures must have the same size. A single channel decides: if the largest gap anywhere
    // is 0.5 against 0.1 in green, the result is 0.4.
    float most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const glm::vec3 gap = glm::abs(pixelColor(a, {x, y}) - pixelColor(b, {x, y}));
            most = std::max({most, gap.r, gap.g, gap.b});
        }
    }
    return most;
}

// One line for each parameter, with the number of its connections at the end, so that a lost wire
// shows as well as a changed value. The network must have a parameter block.
QStringList describeParameters(const TBlockList& network)
{
    QStringList lines;
    for (const auto& port : network.findParameterBlock()->outputs) {
        lines << QStringList{port->variable,
                             port->label,
                             port->group,
                             port->value,
                             port->valueRange,
                             port->mapVariable,
                             QString::number(port->flags),
                             QString::number(port->targets.size())}
                     .join('|');
    }
    return lines;
}

/// The installed examples, and the scene with which the host starts.
class Examples : public testing::Test {
protected:
    Examples()
    {
        // Overwrites what is there, so no test works on files that an earlier one has changed.
        EXPECT_TRUE(installExampleFiles(true)) << "Every file of the install table must be embedded.";
        studio.size = {96, 64};
        loadDefaultScene();
    }

    KvShaderDefinition& load(const Example& example) { return catalog.load(example.type, installedPath(example.name)); }

    // Compiles without any message and puts the shader on the sphere. The element it returns
    // carries the shader's parameters as properties.
    KvElement* apply(const KvShaderDefinition& shader)
    {
        QString messages;
        EXPECT_TRUE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, messages));
        EXPECT_EQ(messages.trimmed(), "");
        return applyExample(shader, kvScene->findNode("Sphere"));
    }

    QImage render()
    {
        QImage picture = studio.render();
        // Each render checks the log too, so a complaint from the renderer fails the test at
        // whatever step it appears.
        EXPECT_THAT(studio.log, IsEmpty());
        return picture;
    }

    /// The default scene has no ambient light, which many parameters need to show.
    void addSunAndSky()
    {
        studio.addSun({-2, 4, 5})->getIntensityControl()->setValue(0.7);
        studio.addLight("light sky(string __category = \"ambient\") { Cl = 0.15; }");
    }

    /// A picture in which every direction looks different.
    static KvTexture* gradient()
    {
        QImage image(16, 16, QImage::Format_RGB32);
        // Red grows with the column and green with the running number. Pixel 35 lies in column 3
        // of row 2 and gets red 48, green 35 and blue 200.
        for (int i = 0; i < 256; ++i)
            image.setPixel(i % 16, i / 16, qRgb(i % 16 * 16, i, 200));
        const QString path = getDataPath() + "/gradient.png";
        EXPECT_TRUE(image.save(path));
        return kvApp->getImageMgr()->getImage(path);
    }

    ExampleShaders catalog;
    TestStudio studio;
};

class EachExample : public Examples, public testing::WithParamInterface<Example> {
protected:
    /// Whether the picture changes when a number is set to either end of its range, or a colour to black or white.
    bool takesEffect(KvNumericProperty& property)
    {
        const QImage before = render();
        const double value = property.getValue();
        // There are two tries because one may equal the present value, as 0 does for a value of 0.
        // For a clamped number the upper try lies halfway to the maximum: a value of 1 in a range
        // from 0 to 5 tries 0 and 3.
        std::vector<double> others = {value + 0.37, 0};
        if (qobject_cast<KvColorProperty*>(&property))
            others = {0x000000, 0xffffff};
        else if (property.isClamped())
            others = {property.getMin(), (value + property.getMax()) / 2};
        // Stops at the first value that changes the picture, which saves a render.
        const bool changed = std::ranges::any_of(others, [&](double other) {
            property.setValue(other);
            return render() != before;
        });
        // The old value returns, so that the next parameter is tried under the same conditions.
        property.setValue(value);
        return changed;
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, EachExample, testing::ValuesIn(examples), testing::PrintToStringParamName());

TEST_P(EachExample, IsStoredAsItShouldBeAndLaidOutTidily)
{
    const Example& example = GetParam();
    // Reads the file as it is stored, while `load` below goes through the catalog. Comparing the
    // two shows whether loading has altered a parameter.
    const std::optional<StoredNetwork> stored = readNetworkFile(installedPath(example.name));
    ASSERT_TRUE(stored);
    const KvShaderDefinition& shader = load(example);
    EXPECT_EQ(stored->header.version, example.version);
    EXPECT_EQ(shader.type, example.type);
    EXPECT_EQ(shader.lightType, example.lightType);
    EXPECT_EQ(shader.getThumbnail().size(), example.hasThumbnail ? QSize(91, 91) : QSize(0, 0));
    EXPECT_NE(shader.findRootBlock()->annotation, "");
    EXPECT_EQ(describeParameters(shader.getBlocks()), describeParameters(stored->blocks)) << "An upgrade changed it.";

    // Gives the blocks their sizes, on which the rectangles and anchors below depend.
    measureBlocks(shader);
    for (const auto& block : shader.getBlocks()) {
        SCOPED_TRACE(block->caption.toStdString());
        for (const auto& other : shader.getBlocks())
            EXPECT_TRUE(other == block || !blockRect(*other).intersects(blockRect(*block))) << other->caption;
        // Wires must run from left to right: an output's anchor lies left of the input it feeds.
        // Inputs without a source pass.
        for (const auto& input : block->inputs)
            EXPECT_TRUE(!input->source || wireAnchor(*input->source).x() < wireAnchor(*input).x()) << input->name;
    }
}

TEST_P(EachExample, CompilesCleanlyAndChangesThePicture)
{
    const QImage before = render();
    apply(load(GetParam()));
    const QImage after = render();
    // One clearly changed channel is enough here. The next check makes sure that the change is not
    // just a black ball: a grey of 0.15 has length 0.26 and just passes.
    EXPECT_GT(difference(before, after), 0.1F);
    EXPECT_GT(glm::length(studio.colorAt(after, {-0.3F, 1.5F, 0.8F})), 0.25F) << "The ball's lit side is dark.";
}

TEST_P(EachExample, HasOnlyParametersThatTakeEffect)
{
    // These matter only to glass.
    const QStringList notShown = {"RefractionColor", "RefractionStrength"};
    const KvShaderDefinition& shader = load(GetParam());
    // A light is judged without these extra lights, which could drown its effect.
    if (shader.type != Light)
        addSunAndSky();
    const KvElement* owner = apply(shader);

    // Numbers that showed no effect at first. They get a second chance once the maps are set.
    std::map<QString, KvNumericProperty*> idle;
    std::vector<KvProperty*> maps;
    for (const auto& parameter : shader.findParameterBlock()->outputs) {
        // Skips parameters that feed nothing, are locked or hidden, or only accompany a map.
        if (parameter->targets.empty() || parameter->has(TPortFlag::Locked) || parameter->has(TPortFlag::Hidden) ||
            parameter->has(TPortFlag::MapCompanion) || notShown.contains(parameter->variable))
            continue;
        // On the owner, the parameters of a volume shader carry the prefix "Volume_".
        KvProperty* property = owner->findProperty((shader.type == Volume ? "Volume_" : "") + parameter->name);
        ASSERT_TRUE(property) << parameter->name;
        // A property that is not a number is taken for a map.
        if (auto* number = qobject_cast<KvNumericProperty*>(property); !number)
            maps.push_back(property);
        else if (!takesEffect(*number))
            idle[parameter->name] = number;
    }
    // The maps come after the numbers, since a picture may cover what a number does. They stay set
    // for the second round below.
    for (KvProperty* map : maps) {
        const QImage before = render();
        qobject_cast<KvImageProperty*>(map)->setValue(gradient());
        EXPECT_NE(render(), before) << map->getName();
    }
    // Tiling and the like need a map to work on.
    for (const auto& [name, number] : idle)
        EXPECT_TRUE(takesEffect(*number)) << name;
}

TEST_F(Examples, TheAreaLightMakesItsSurfaceGlowUntilItIsReset)
{
    // Renders anew at each call, so it shows the scene as it is at that moment.
    const auto ball = [&] { return studio.colorAt(render(), {0, 1, 1}); };
    apply(catalog.load(Light, installedPath("KvAreaLight")));
    EXPECT_GT(ball().r, 0.8F);

    const MaterialList targets = {materialOf(kvScene->findNode("Sphere"))};
    // Null in place of a shader, with the type Light, takes the area light off the sphere's
    // material again.
    applyShaderToSurfaces(&targets, nullptr, true, Light, nullptr, VolumeType::Atmosphere, true);
    // Keeps the head lamp off.
    kvScene->addNode(std::make_unique<KvShaderLight>());
    // The new light has no shader, so a black ball shows that the glow is really gone.
    EXPECT_THAT(ball(), isGrey(0));
}

TEST_F(Examples, EachSimpleTwinGivesTheSamePicture)
{
    const auto pictureOf = [&](const Example& example) {
        // Both pictures start from a fresh scene, so nothing of the first example is left in the
        // second.
        loadDefaultScene();
        addSunAndSky();
        if (auto* map = qobject_cast<KvImageProperty*>(apply(load(example))->findProperty("Texture")))
            map->setValue(gradient());
        return render();
    };
    int twins = 0;
    for (const Example& original : examples) {
        // "RI_Matte" finds "RI_Matte_Simple". A simple example looks for a name that ends in
        // "_Simple_Simple", finds none and is skipped.
        const auto* twin = std::ranges::find(examples, QString(original.name) + "_Simple", &Example::name);
        if (twin == std::end(examples))
            continue;
        EXPECT_LT(difference(pictureOf(original), pictureOf(*twin)), 0.02F) << original.name;
        ++twins;
    }
    // Without this count, a renamed twin would drop out of the comparison unnoticed.
    EXPECT_EQ(twins, 7);
}
