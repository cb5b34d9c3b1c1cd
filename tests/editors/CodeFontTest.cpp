#include "editors/PlainTextEdit.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QFontInfo>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

namespace {

constexpr char childMark[] = "TINCTOR_CODE_FONT_CHILD";
constexpr char scaledChildMark[] = "TINCTOR_SCALED_CHILD";

/// Fonts as a desktop may set them up: the system's faces, with "monospace" taken by a proportional one.
QByteArray fontsWhereMonospaceIsProportional(const QString& cacheFolder)
{
    return R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir>)" +
           cacheFolder.toUtf8() +
           R"(</cachedir>
  <alias binding="strong">
    <family>monospace</family>
    <prefer><family>DejaVu Sans</family></prefer>
  </alias>
</fontconfig>
)";
}

// Fontconfig reads its configuration once, so the case runs in a child of this program that is given its own.
TEST(CodeFont, IsFixedPitchEvenWhereMonospaceNamesAProportionalFace)
{
    if (qEnvironmentVariableIsSet(childMark)) {
        QFont monospace("monospace");
        monospace.setStyleHint(QFont::Monospace);
        ASSERT_FALSE(QFontInfo(monospace).fixedPitch()) << "the fonts are not set up as the case needs";
        PlainTextEdit field;
        field.useCodeFont();
        EXPECT_TRUE(QFontInfo(field.font()).fixedPitch()) << qPrintable(QFontInfo(field.font()).family());
        return;
    }

    const QTemporaryDir folder;
    const QString configuration = folder.filePath("fonts.conf");
    putFile(configuration, fontsWhereMonospaceIsProportional(folder.filePath("cache")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", configuration);
    environment.insert(childMark, "1");

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=CodeFont.IsFixedPitchEvenWhereMonospaceNamesAProportionalFace"});
    ASSERT_TRUE(child.waitForFinished(60'000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    EXPECT_THAT(output.toStdString(), testing::HasSubstr("[  PASSED  ] 1 test."));
}

// Texts are measured in the faces that a bare system gives, whatever else this machine has installed.
TEST(CodeFont, TestsSeeTheFacesOfABareSystem)
{
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "DejaVu Sans");
    PlainTextEdit field;
    field.useCodeFont();
    EXPECT_EQ(QFontInfo(field.font()).family(), "DejaVu Sans Mono");
}

/// What texts and pictures are measured by: device pixels per pixel, and the dots per inch by which fonts are sized.
QString screenMeasures()
{
    const QScreen& screen = *QGuiApplication::primaryScreen();
    return QString("%1 %2").arg(screen.devicePixelRatio()).arg(screen.logicalDotsPerInch());
}

// A desktop that scales its screens says so to the applications it starts, and so to the tests and their children.
TEST(CodeFont, TestsSeeTheScreenOfABareSystem)
{
    if (qEnvironmentVariableIsSet(scaledChildMark)) {
        EXPECT_EQ(screenMeasures(), qEnvironmentVariable(scaledChildMark));
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        environment.insert(name, "2");
    environment.insert("QT_FONT_DPI", "144");
    environment.insert(scaledChildMark, screenMeasures());

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CodeFont.TestsSeeTheScreenOfABareSystem"});
    ASSERT_TRUE(child.waitForFinished(60'000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    EXPECT_THAT(output.toStdString(), testing::HasSubstr("[  PASSED  ] 1 test."));
}

} // namespace
