/*
 * Checks how images become environment maps for a renderer, from the mark on a property to the
 * arguments of the texture tool. Images are painted into fresh folders and converted either by the
 * prepare functions, which leave the map's path in the texture's temp filename, or by
 * convertToEnvironmentMap, which returns it. A temp filename of "bogus" shows a failed conversion.
 * The first test judges by rendered colours, while later ones put a shell script in the tool's
 * place.
 */
#include "scene/EnvironmentMaps.h"

#include "SceneFixture.h"
#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"
#include "support/FakeRenderer.h"
#include "support/TestStudio.h"

#include <QDateTime>
#include <QImageReader>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EnvironmentMaps : public SceneFixture {
protected:
    /// A path that no earlier test has made a texture of, since textures last as long as the application.
    static QString imagePath(const QString& fileName)
    {
        // The number goes into the folder because tests compare names derived from the file:
        // "images 7/a.jpg" still gives a map ending in "_a" and its suffixes.
        static int count = 0;
        return homeFile(QString("images %1/%2").arg(++count).arg(fileName));
    }

    static void paint(const QString& path, const QColor& color)
    {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(color);
        // QImage::save does not create folders, so putFile has to make the new one first.
        putFile(path, {});
        ASSERT_TRUE(image.save(path));
    }

    static KvTexture* newTexture(const QString& fileName)
    {
        const QString path = imagePath(fileName);
        paint(path, Qt::red);
        return kvApp->getImageMgr()->getImage(path);
    }

    // The mark is a float property named after the image's, such as "a1___envlatl" for "a1". Its
    // value is never set here, as its name and type are what count.
    static void addImage(KvElement* owner, const QString& name, KvTexture* texture, bool marked)
    {
        owner->createProperty<KvImageProperty>(name)->setValue(texture);
        if (marked)
            owner->createProperty<KvFloatProperty>(name + "___envlatl");
    }

    static void setTime(const QString& path, const QDateTime& time)
    {
        // ReadWrite keeps the image's content, which WriteOnly alone would empty.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    /// Gives the renderer a texture tool that only notes its arguments, one a line, and keeps a copy of its source.
    static void giveNotingTool(FakeRenderer& renderer, const QString& family, const QString& suffix = {})
    {
        const QString tool = homeFile("tool");
        // The shift leaves the last two arguments, source and map: with three arguments one is
        // dropped and $1 is the source. It is copied because a temporary TIFF is gone once the
        // conversion returns. No map is written, so tests using this tool can check its path but
        // not its content.
        putFile(tool,
                "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\nshift $(($# - 2))\ncp \"$1\" \"$0.source\"\n");
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        renderer.toolInfo = {.family = family, .textureToolPath = tool, .textureSuffix = suffix};
    }
};

} // namespace

TEST_F(EnvironmentMaps, TheRenderUsesTheMapWhichIsMadeAgainOnlyForANewerImage)
{
    TestStudio studio;
    QObject::connect(&studio.renderer(), &KvRenderer::aboutToRender, &studio, prepareSurfaceEnvironmentMaps);
    KvShaderDefinition& chrome = samples.addShader(Surface, "Chrome");
    TShaderOutput* sky = addUserParameter(chrome, "sky", TDataType::Environment);
    // The surface shows nothing but the map's colour, and -I is as good as any direction because
    // the images are of one flat colour.
    driveRoot(chrome, TRootType::Surface, sky, "color environment( %1%, -I )", "Oi = 1;")->inputs.front()->type =
        TDataType::Environment;
    const KvNode* ball = studio.addShape(KvShapeKind::Sphere);
    applyTo(ball, compiled(chrome));

    // Quotes, spaces and $( ) would be changed by a shell or end a quoted string, so this name
    // shows whether it reaches tool and shader intact.
    const QString image = imagePath("it's \"the\" $(sky).png");
    KvTexture* texture = kvApp->getImageMgr()->getImage(image);
    qobject_cast<KvImageProperty*>(materialOf(ball)->findProperty("sky"))->setValue(texture);
    studio.render();
    EXPECT_EQ(texture->getTempFilename(), "bogus") << "The image does not exist yet.";

    const auto middle = [&] { return studio.colorAt(studio.render(), {0, 0, 1}); };
    paint(image, Qt::red);
    EXPECT_THAT(middle(), isNear({1, 0, 0}));
    const QFileInfo map(texture->getTempFilename());
    EXPECT_TRUE(map.fileName().endsWith("_it's \"the\" $(sky).t3d.env")) << map.fileName();
    EXPECT_THAT(map.dir().entryList({"*.tif"}), IsEmpty());

    const QDateTime made = map.lastModified();
    paint(image, Qt::green);
    // Painting renewed the image's time, so it is set by hand: 10 seconds older than the map keeps
    // the red map although the image is now green, and 10 seconds newer has it made again at the
    // same path.
    setTime(image, made.addSecs(-10));
    EXPECT_THAT(middle(), isNear({1, 0, 0})) << "The map is read, not the image, and it was not made again.";

    setTime(image, made.addSecs(10));
    EXPECT_THAT(middle(), isNear({0, 1, 0}));
    EXPECT_EQ(texture->getTempFilename(), map.filePath());
}

TEST_F(EnvironmentMaps, OnlyTexturesThatAreMarkedOnShaderItemsAreConverted)
{
    KvMaterial* material = materialOf(addBall("Ball", new KvShaderMaterial));
    const std::map<QString, KvTexture*> textures = {
        {"twice", newTexture("a.jpg")},
        {"map", newTexture("b.jpg")},
        {"marked, then plain", newTexture("c.jpg")},
        {"plain, then marked", newTexture("d.jpg")},
        {"wrong companion", newTexture("e.jpg")},
        {"plain material", newTexture("f.jpg")},
        {"light", newTexture("g.jpg")},
        {"unmarked light", newTexture("h.jpg")},
        {"plain light", newTexture("i.jpg")},
    };
    // Two marked uses of a texture go together, but one plain use, before or after a marked one,
    // rules conversion out, since all uses share the texture's single temp filename.
    addImage(material, "a1", textures.at("twice"), true);
    addImage(material, "a2", textures.at("twice"), true);
    material->getDiffuseProperty()->setMap(textures.at("map"));
    material->createProperty<KvFloatProperty>("Diffuse Color___envlatl");
    addImage(material, "c1", textures.at("marked, then plain"), true);
    addImage(material, "c2", textures.at("marked, then plain"), false);
    addImage(material, "d1", textures.at("plain, then marked"), false);
    addImage(material, "d2", textures.at("plain, then marked"), true);
    addImage(material, "e", textures.at("wrong companion"), false);
    material->createProperty<KvIntProperty>("e___envlatl");
    addImage(materialOf(addBall("Plain")), "f", textures.at("plain material"), true);
    auto* light = addNode<KvShaderLight>("Light");
    addImage(light, "g", textures.at("light"), true);
    addImage(light, "h", textures.at("unmarked light"), false);
    addImage(addNode<KvPointLight>("Bulb"), "i", textures.at("plain light"), true);

    prepareLightEnvironmentMaps();
    prepareSurfaceEnvironmentMaps();
    QStringList converted;
    // The map's keys come in alphabetical order, which fixes the order of the result.
    // completeSuffix takes all after the first dot, hence "t3d.env".
    for (const auto& [use, texture] : textures)
        if (QFile::exists(texture->getTempFilename()))
            converted << use + ' ' + QFileInfo(texture->getTempFilename()).completeSuffix();
    EXPECT_THAT(converted, ElementsAre("light t3d.env", "map t3d.env", "twice t3d.env"));
}

// Options come first, then source and map. For "pixie" and "a.jpg" the source is a.tif beside the
// map, because that family gets its JPEG by way of a TIFF, while "prman" gets the same image
// directly.
TEST_F(EnvironmentMaps, TheRenderersFamilyDecidesOnOptionsAndFormat)
{
    const ActiveFakeRenderer glimmora("Glimmora");
    const struct {
        const char* family;
        const char* image;
        QStringList options;
        bool viaTiff;
    } cases[] = {
        {"3del", "a.jpg", {"-envlatl"}, false},
        {"3del", "a.PNG", {"-envlatl"}, true},
        {"prman", "a.jpg", {"-resize", "up-", "-envlatl"}, false},
        {"pixie", "a.jpg", {"-resize", "up-", "-envlatl"}, true},
        {"pixie", "a.TIFF", {"-resize", "up-", "-envlatl"}, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.family) + ' ' + row.image);
        giveNotingTool(*glimmora.get(), row.family);
        // No texture knows this image, so it is the host's importer that reads it.
        const QString image = imagePath(row.image);
        paint(image, Qt::red);

        const QString map = convertToEnvironmentMap(image, glimmora.get());
        const QString source = row.viaTiff ? QFileInfo(map).path() + "/a.tif" : image;
        EXPECT_TRUE(map.endsWith("_a.tpr.env")) << map;
        EXPECT_EQ(QString(fileContent(homeFile("tool.arguments"))).split('\n', Qt::SkipEmptyParts),
                  (row.options + QStringList{source, map}));
        EXPECT_EQ(QImageReader::imageFormat(homeFile("tool.source")),
                  row.viaTiff ? "tiff" : QImageReader::imageFormat(image));
        // The temporary TIFF must be deleted after the tool has run, but the user's own image must
        // survive.
        EXPECT_EQ(QFile::exists(source), !row.viaTiff);
    }
}

TEST_F(EnvironmentMaps, AnImageThatCannotBeTurnedIntoATiffGoesToTheToolItself)
{
    const ActiveFakeRenderer glimmora("Glimmora");
    giveNotingTool(*glimmora.get(), "3del");
    const QString image = imagePath("odd.png");
    // The suffix asks for a detour through a TIFF, but this content cannot be read as an image, so
    // the original path is passed on instead.
    putFile(image, "only the tool can read this");

    EXPECT_NE(convertToEnvironmentMap(image, glimmora.get()), "");
    EXPECT_EQ(fileContent(homeFile("tool.source")), fileContent(image));
    EXPECT_TRUE(QFile::exists(image));
}

TEST_F(EnvironmentMaps, ARendererWithItsOwnToolsGetsOnlyTheLightsConverted)
{
    const ActiveFakeRenderer glimmora("Glimmora");
    KvTexture* onLight = newTexture("sky.jpg");
    KvTexture* onSurface = newTexture("room.jpg");
    addImage(addNode<KvShaderLight>("Light"), "sky", onLight, true);
    addImage(materialOf(addBall("Ball", new KvShaderMaterial)), "room", onSurface, true);
    // Nothing renders here, so the steps are called by hand. The prepare functions take no
    // renderer and go by the active one, whose toolInfo changes between calls.
    const auto prepare = [&] {
        kvApp->getImageMgr()->beginRender();
        prepareLightEnvironmentMaps();
        prepareSurfaceEnvironmentMaps();
        return onLight->getTempFilename();
    };

    giveNotingTool(*glimmora.get(), "prman", "tex");
    EXPECT_TRUE(prepare().endsWith("_sky.tex.env"));
    EXPECT_EQ(onSurface->getTempFilename(), "");

    giveNotingTool(*glimmora.get(), "3delintern");
    EXPECT_EQ(prepare(), "bogus");

    // A file name of 512 characters is longer than common file systems allow, so this tool cannot
    // be started.
    glimmora->toolInfo = {.family = "3del", .textureToolPath = QString(512, 'x')};
    EXPECT_EQ(prepare(), "bogus");
}
