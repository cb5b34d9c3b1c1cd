/*
 * Checks the services that the application object offers to everything else: settings, temporary
 * names, the busy cursor, the log and image files. The tests work on real files and on the shared
 * kvApp.
 */
#include "SceneFixtures.h"
#include "kvcore/KvAppSettings.h"
#include "kvcore/image/KvImageMgr.h"
#include "support/Files.h"

TEST(Application, SettingsLastAndKeepToTheirGroup)
{
    // Each line makes its own settings object, so the value has to outlive the one that wrote it,
    // with its comma and accent intact.
    KvAppSettings("One").setStringValue("path", "/a, \u00e9");
    EXPECT_EQ(KvAppSettings("One").getStringValue("path", "none"), "/a, \u00e9");
    EXPECT_EQ(KvAppSettings("Two").getStringValue("path", "none"), "none");
}

TEST(Application, TemporaryNamesAreFreshAndWritable)
{
    const QString first = kvApp->getTempFilename();
    EXPECT_NE(first, kvApp->getTempFilename());
    // NewOnly fails on an existing file, so handing out a name must not create it.
    EXPECT_TRUE(QFile(first).open(QIODevice::NewOnly));
}

TEST(Application, BusyCursorNestsAndSurvivesAnExtraClear)
{
    // Were this clear counted, the two sets and one clear below would come to 0 and the cursor
    // would be gone too early.
    kvApp->clearBusyCursor();
    kvApp->setBusyCursor();
    kvApp->setBusyCursor();
    kvApp->clearBusyCursor();
    EXPECT_NE(KvApp::overrideCursor(), nullptr);
    kvApp->clearBusyCursor();
    EXPECT_EQ(KvApp::overrideCursor(), nullptr);
}

TEST(Application, AFullLogIsSetAside)
{
    kvApp->log(QString(3 << 20, 'x'));
    kvApp->log("fresh");
    EXPECT_LT(hostLog().size(), 100);
    EXPECT_THAT(hostLog(), Mentions("fresh"));
    EXPECT_TRUE(QFile::exists(kvApp->getLogPath() + ".old"));
}

TEST(Images, AreWrittenByExtensionAndReadByContent)
{
    const KvImageMgr& images = *kvApp->getImageMgr();
    QImage red(3, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString path = homeFile("red.TIF");
    ASSERT_TRUE(images.findExporter(path)->saveImage(path, red));
    // With the wrong extension now, only the content can lead to the right importer.
    ASSERT_TRUE(QFile::rename(path, homeFile("red.png")));

    QImage read;
    ASSERT_TRUE(images.findImporter(homeFile("red.png"))->loadImage(homeFile("red.png"), read));
    EXPECT_EQ(read.convertToFormat(red.format()), red);

    putFile(homeFile("notes.png"), "no image");
    EXPECT_EQ(images.findImporter(homeFile("notes.png")), nullptr);
    EXPECT_EQ(images.findExporter(homeFile("notes.txt")), nullptr);
    // The exporter is found by name alone, as the file was renamed away; only saving meets the
    // missing directory.
    EXPECT_FALSE(images.findExporter(path)->saveImage(homeFile("missing/red.tif"), red));
    EXPECT_THAT(hostLog(), Mentions("missing/red.tif"));
}

TEST(Images, EveryRenderStartsFromTheFirstTemporaryName)
{
    KvTexture texture("/maps/sky.png");
    texture.setTempFilename("bogus");
    EXPECT_EQ(texture.getRenderFilename(), "bogus");
    // Forgets a name set before the first render. Later calls go back to the first name set since,
    // here "/temp/sky", but getRenderFilename() gives the original until a name is set again.
    texture.beginRender();
    EXPECT_EQ(texture.getTempFilename(), "");

    texture.setTempFilename("/temp/sky");
    texture.setTempFilename("/temp/sky.env");
    EXPECT_EQ(texture.getRenderFilename(), "/temp/sky.env");
    texture.beginRender();
    EXPECT_EQ(texture.getTempFilename(), "/temp/sky");
    EXPECT_EQ(texture.getRenderFilename(), "/maps/sky.png") << "nobody converted it for this render";
}
