/*
 * These tests write small pictures into the home folder, look them up from shaders and compare the
 * render with the colours that were put in. The fixture's helpers form a chain: an image is saved,
 * its path goes into a material made around one lookup expression, and the material goes onto a
 * wall or ball. The environment tests first send the picture through the tdlmake program, run as a
 * separate process.
 */
#include "kvcore/KvApp.h"
#include "renderer/StudioTest.h"

#include <QProcess>

namespace {

class Textures : public StudioTest {
protected:
    static QString saveImage(const QString& name, QSize size, const std::function<QRgb(int, int)>& texel)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, texel(x, y));
        }
        EXPECT_TRUE(image.save(homeFile(name)));
        return homeFile(name);
    }

    /// Red and green above blue and white.
    static QString saveQuarters(const QString& name)
    {
        // Row 0 is the top of an image, and dividing by 32 turns 0 to 63 into an index of 0 or 1:
        // the texel (40, 10) takes colors[0][1], green.
        return saveImage(name, {64, 64}, [](int x, int y) {
            constexpr QRgb colors[2][2] = {{0xFFFF0000, 0xFF00FF00}, {0xFF0000FF, 0xFFFFFFFF}};
            return colors[y / 32][x / 32];
        });
    }

    KvMaterial* lookUp(const QString& expression, const QString& path)
    {
        // The path is set as a parameter and not pasted into the source, so it needs no escaping
        // there.
        KvMaterial* made = material(QString(R"(surface look(string map = "") { Ci = %1; })").arg(expression));
        made->getShader(0)->setStringToken("map", path);
        return made;
    }

    static int tdlmake(const QStringList& arguments, QString& messages)
    {
        QProcess tool;
        // The arguments go over as a list without a shell, so a path with spaces arrives whole.
        // The exit code means something only once the process has finished.
        tool.start(kvApp->getUtilitiesPath() + "/tdlmake", arguments);
        EXPECT_TRUE(tool.waitForFinished());
        messages = tool.readAllStandardError();
        return tool.exitCode();
    }
};

TEST_F(Textures, AMapLiesUprightOnThePlainMaterial)
{
    KvMaterial* plain = addWall(0, 2, nullptr)->getMaterials()[0];
    plain->getDiffuseProperty()->setColorValue(Qt::white);
    plain->getShader(0)->setFloatToken("SpecularStrength", 0);
    plain->getShader(0)->setStringToken("DiffuseColorMap", saveQuarters("quarters.png"));
    const QImage picture = render();
    EXPECT_THAT(colorAt(picture, {-1, 1, 0}), isNear({1, 0, 0}));
    EXPECT_THAT(colorAt(picture, {1, 1, 0}), isNear({0, 1, 0}));
    EXPECT_THAT(colorAt(picture, {-1, -1, 0}), isNear({0, 0, 1}));
}

TEST_F(Textures, DetailFinerThanAPixelIsAveragedButOnlyAlongItsOwnAxis)
{
    // Red alternates from column to column; green has two broad rows.
    const QString path =
        saveImage("fine.png", {256, 256}, [](int x, int y) { return qRgb(x % 2 * 255, y / 128 * 255, 0); });
    // The factor squeezes 3.3 * 256, about 845 columns, across the wall, and the offset makes the
    // coordinate negative, so the map must also repeat. Red averages to 0.5 while green keeps its
    // two rows, except near y = 0, where the filter may mix them.
    addWall(0, 4, lookUp("texture(map, s * 3.3 - 7, t)", path));
    expectPicture([](const KvRay& ray) -> std::optional<glm::vec3> {
        const float y = onWall(ray).y;
        return std::abs(y) < 0.2F ? std::nullopt : std::optional(glm::vec3(0.5F, y < 0, 0));
    });
}

TEST_F(Textures, AChangedFileIsReadAgainAndAMissingOneReported)
{
    const QString path = saveImage("flat.png", {1, 1}, [](int, int) { return qRgb(255, 0, 0); });
    addSphere(lookUp("texture(map)", path));
    EXPECT_THAT(renderMiddle(), isNear({1, 0, 0}));

    saveImage("flat.png", {30, 7}, [](int, int) { return qRgb(0, 255, 0); });
    EXPECT_THAT(renderMiddle(), isNear({0, 1, 0}));

    // The many lookups of one picture must together give a single message, and the picture must
    // still appear.
    putFile(path, "no image");
    EXPECT_FALSE(render().isNull());
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("flat.png")) << log[0];
}

TEST_F(Textures, TheToolMakesAMapThatEnvironmentReads)
{
    const QString map = homeFile("a map.t3d.env");
    QString messages;
    ASSERT_EQ(tdlmake({"-envlatl", saveQuarters("sky ü.tif"), map}, messages), 0) << messages;

    // Here z is up, and each of the first three directions points 45 degrees above or below the
    // horizon, into the middle of a quarter. The length of the vector does not matter. The wide
    // blur averages red, green, blue and white, which leaves (1 + 1) / 4 = 0.5 in every channel.
    for (const auto& [lookup, color] : {std::pair{"environment(map, vector(0, 1, 1))", glm::vec3(1, 0, 0)},
                                        {"environment(map, vector(0, -1, 1))", {0, 1, 0}},
                                        {"environment(map, vector(0, 5, -5))", {0, 0, 1}},
                                        {R"(environment(map, vector(0, 1, 1), "blur", 10))", glm::vec3(0.5F)}}) {
        removeAll();
        addSphere(lookUp(lookup, map));
        EXPECT_THAT(renderMiddle(), isNear(color)) << lookup;
    }
}

TEST_F(Textures, TheToolFailsWithAMessageAndWithoutAFile)
{
    const QString image = saveQuarters("sky.png");
    const QString map = homeFile("sky.env");
    for (const QStringList& arguments : {QStringList{image, map},
                                         {"-envlatl", homeFile("missing.png"), map},
                                         {"-envlatl", image, homeFile("no folder/sky.env")}}) {
        QString messages;
        EXPECT_EQ(tdlmake(arguments, messages), 1);
        EXPECT_TRUE(messages.contains("tdlmake")) << messages;
        EXPECT_FALSE(QFile::exists(map));
    }
}

TEST_F(Textures, AreNotLoadedUnderEverNewNames)
{
    const QString path = saveImage("white.png", {1, 1}, [](int, int) { return 0xFFFFFFFF; });
    // Each round puts "/." before the path, which is a new name for the same file. All 400 lookups
    // would add up to 0.4; the expected 0.256 means that 256 names are served and the rest add
    // nothing.
    KvMaterial* greedy = material(R"(surface greedy(string map = "") {
        for (float i = 0; i < 400; i += 1) {
            map = concat("/.", map);
            Ci += texture(map) / 1000;
        }
    })");
    greedy->getShader(0)->setStringToken("map", path);
    addWall(0, 0.1F, greedy);
    EXPECT_THAT(renderMiddle(), isGrey(0.256F));
}

} // namespace
