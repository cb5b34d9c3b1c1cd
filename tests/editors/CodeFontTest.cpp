#include "editors/PlainTextEdit.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr char childMark[] = "TINCTOR_CODE_FONT_CHILD";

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

} // namespace
