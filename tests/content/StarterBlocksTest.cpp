/*
 * Renders the library's blocks and compares the colour of one pixel with a value worked out by
 * hand. The fixture installs the example files and loads the block library; a test then puts
 * blocks from it into a Network with add() and feeds them to the root. The source text of that
 * network goes to shade(), which builds a scene, renders it and returns the colour at the front of
 * the ball. Expected values thus cover the whole way from the network through the generated source
 * to the picture.
 */
#include "common/StandardFolders.h"
#include "content/Installers.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/TestStudio.h"

namespace {

/// Shows the blocks of the installed library on the middle of a ball, which faces the camera and the sun.
class StarterBlocks : public testing::Test {
protected:
    // Installing comes first, because the library is then read from what was installed.
    StarterBlocks()
    {
        EXPECT_TRUE(installExampleFiles(true));
        reloadUserBlocks(library);
    }

    // Copies the library block of that name into the network and feeds its inputs. The name has to
    // exist: an unknown one gives an index equal to the size of the list, which goes to at().
    TShaderBlock* add(Network& network, const QString& name, std::initializer_list<Feed> feeds) const
    {
        const auto entry = std::ranges::find(library, name, &TUserBlock::name);
        return feed(network.blocks.append(library.at(entry - library.begin())->instantiate({})), feeds);
    }

    // The scene is emptied first, so a test may call this repeatedly without older balls or suns
    // adding to the result. The point (0, 0, 1) is where the unit ball is nearest to the sun at
    // (0, 0, 10). The log has to be empty too, so a message fails the test even where the colour
    // is right.
    glm::vec3 shade(const QString& source)
    {
        studio.removeAll();
        studio.addSun({0, 0, 10});
        studio.addShape(KvShapeKind::Sphere, {}, glm::vec3(1), studio.material(source));
        const glm::vec3 color = studio.colorAt(studio.render(), {0, 0, 1});
        EXPECT_THAT(studio.log, testing::IsEmpty());
        return color;
    }

    /// Writes a picture of four quarters, and returns its path as an RSL string.
    static QByteArray quarters(const QString& name, QImage::Format format, std::array<QRgb, 4> colors)
    {
        QImage image(64, 64, QImage::Format_RGB32);
        // The index picks the upper left, upper right, lower left and lower right quarter in that
        // order. Pixel 2570 is column 10 of row 40, which gives 0 + 2 * 1 = 2, the lower left.
        for (int i = 0; i < 64 * 64; ++i)
            image.setPixel(i % 64, i / 64, colors.at(i % 64 / 32 + 2 * (i / 64 / 32)));
        const QString path = getDataPath() + '/' + name + ".png";
        EXPECT_TRUE(image.convertToFormat(format).save(path));
        return '"' + path.toUtf8() + '"';
    }

    TUserBlockList library;
    TestStudio studio;
};

} // namespace

TEST_F(StarterBlocks, TheFunctionsComputeTheirValues)
{
    // The cases keep bare pointers into these byte arrays, so the arrays must outlive them.
    const QByteArray colors = quarters("colors", QImage::Format_RGB32, {0xff0000, 0x00ff00, 0x0000ff, 0xffff00});
    // As fractions of 255 these bytes are 0.2, 0.4, 0.6 and 0.8, so the last quarter gives the 0.8
    // expected below.
    const QByteArray greys = quarters("greys", QImage::Format_Grayscale8, {0x333333, 0x666666, 0x999999, 0xcccccc});
    // Tilted to the right and upwards, by 0.6 each.
    const QByteArray tilts = quarters("tilts", QImage::Format_RGB32, {0xcc80e6, 0x80cce6, 0, 0});
    // The first direction is expected to meet the first quarter of a picture and the second one
    // the last: red and yellow in the colours.
    const char* const upRight = "vector \"world\" (1, 1, 0)";
    const char* const downLeft = "vector \"world\" (-1, -1, 0)";

    // With 4 steps, kvClamp takes 0.6 * 4 = 2.4 to 2 / 4 = 0.5, and 0.65 * 4 = 2.6 to 3 / 4 =
    // 0.75; with 0 steps the colour stays as it is. The softened 0.711 equals (2 + smoothstep(0.3,
    // 0.7, 0.6)) / 4. For kvTexture, adding 0.5 in the first pair of numbers moves from red one
    // quarter to the right, and 1.5 in place of 0.5 in the second pair moves one quarter down.
    const struct {
        const char* block;
        std::vector<const char*> arguments;
        glm::vec3 expected;
    } cases[] = {
        {"kvClamp", {"color(0.6, 0.3, 0)", "0", "0"}, {0.6, 0.3, 0}},
        {"kvClamp", {"color(0.6, 0.3, 0)", "4", "0"}, {0.5, 0.25, 0}},
        {"kvClamp", {"color(0.65, 0, 0)", "4", "0"}, {0.75, 0, 0}},
        {"kvClamp", {"color(0.65, 0, 0)", "4", "0.4"}, {0.711, 0, 0}},
        {"kvColorVal", {"color(0.2, 0.7, 0.4)"}, glm::vec3(0.7)},
        {"kvColorVal", {}, glm::vec3(0)},
        {"kvFloatToColor", {"0.3"}, glm::vec3(0.3)},
        {"kvTexture", {}, glm::vec3(1)},
        {"kvTexture", {colors.data(), "0.5", "0", "0.5", "0"}, {1, 0, 0}},
        {"kvTexture", {colors.data(), "0.5", "0.5", "0.5", "0"}, {0, 1, 0}},
        {"kvTexture", {colors.data(), "0.5", "0", "1.5", "0"}, {0, 0, 1}},
        {"kvTexture", {greys.data(), "1", "0.25", "1", "0.25"}, glm::vec3(0.8)},
        {"kvEnvironment", {"\"\"", upRight}, glm::vec3(0)},
        {"kvEnvironment", {colors.data(), upRight}, {1, 0, 0}},
        {"kvEnvironment", {colors.data(), downLeft}, {1, 1, 0}},
        {"kvEnvironment", {greys.data(), downLeft}, glm::vec3(0.8)},
        // The camera looks along +z, and no picture shows what is below 0.
        {"kvNormal", {tilts.data(), "0.5", "0", "0.5", "0"}, {0.6, 0, 0}},
        {"kvNormal", {tilts.data(), "0.5", "0.5", "0.5", "0"}, {0, 0.6, 0}},
    };
    for (const auto& [name, arguments, expected] : cases) {
        Network network;
        TShaderBlock* block = add(network, name, {});
        // Arguments fill the inputs in order; inputs beyond the last argument keep the constants
        // they came with.
        for (size_t i = 0; i < arguments.size(); ++i)
            block->inputs.at(i)->constant = arguments[i];
        // A normal is no colour, so its x and y are shown as red and green, which is how the
        // kvNormal rows state their results.
        if (block->outputs.front()->type == TDataType::Normal) {
            block = network.add(BuiltinId::Color,
                                {network.add(BuiltinId::XComp, {block}), network.add(BuiltinId::YComp, {block}), "0"});
        }
        feed(network.root, {block, "1"});
        const QString source = network.source();
        EXPECT_THAT(shade(source), isNear(expected)) << source;
    }
}

TEST_F(StarterBlocks, ColorValStopsAtOneAndNormalWithoutAMapIsTheSurfaces)
{
    Network network;
    // The value of 3 has to stop at 1 before it is halved: 0.5 is expected, where an unlimited
    // value would give 1.5.
    TShaderBlock* value = network.add(BuiltinId::Multiply, {add(network, "kvColorVal", {"color(3, 0, 0)"}), "0.5"});
    // The surface normal at the middle points at the camera, against +z, so its z is -1 and the
    // factor of -0.8 turns it into 0.8.
    TShaderBlock* depth = network.add(BuiltinId::ZComp, {add(network, "kvNormal", {})});
    feed(network.root,
         {network.add(BuiltinId::Color, {value, network.add(BuiltinId::Multiply, {depth, "-0.8"}), "0"}), "1"});
    EXPECT_THAT(shade(network.source()), isNear({0.5, 0.8, 0}));
}

TEST_F(StarterBlocks, SkinIsTintedByMelaninAndShinesAlikeInEveryRenderer)
{
    // Mix with a weight of 0 or 1 shows just the first or the second output. The guard goes before
    // the source, so that its define already holds when the block's code is preprocessed.
    const auto skin = [&](int output, const char* melanin, const QString& guard = {}) {
        Network network;
        TShaderBlock* block = add(network, "Skin", {{}, "-I", "N", {}, {}, {}, melanin});
        EXPECT_EQ(block->inputs.size(), 16);
        feed(network.root, {network.add(BuiltinId::Mix, {block, block->outputs.at(1).get(), output ? "1" : "0"}), "1"});
        return shade(guard + network.source());
    };

    // Straight on, 97.2 percent get in and out again: 0.8 + 0.5 * 0.972^2 * (1 - 1 / e) / 2 of the colour.
    const glm::vec3 fair = 0.949F * glm::vec3(0.7, 0.3, 0.1);
    EXPECT_THAT(skin(0, "0"), isNear(fair));
    // Full melanin dims blue the most: the factors are about 0.52, 0.37 and 0.29, which leaves
    // roughly (0.347, 0.105, 0.027).
    EXPECT_THAT(skin(0, "1"), isNear(fair * glm::exp(-glm::vec3(0.65, 1, 1.25))));

    // The product is about 0.192, and it must be the same grey whichever define is set.
    for (const char* guard : {"", "#define DELIGHT\n", "#define PIXIE\n"})
        EXPECT_THAT(skin(1, "1", guard), isGrey(0.5F * 1.3F * 0.328F * 0.9F)) << guard;
}
