#include "support/TemporaryHome.h"

#include "support/Files.h"

namespace {

/// The offscreen platform remarks on every window operation that it cannot carry out.
void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

/// The faces that the package list installs and no others that the machine may have, so that texts are measured alike
/// everywhere. The system's own rules still say which of them stands for which family, as they do for a user.
QByteArray pinnedFonts(const QString& cacheFolder)
{
    return R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir>)" +
           cacheFolder.toUtf8() +
           R"(</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <selectfont>
    <rejectfont><glob>*</glob></rejectfont>
    <acceptfont>
      <glob>*/DejaVuSans.ttf</glob><glob>*/DejaVuSans-Bold.ttf</glob>
      <glob>*/DejaVuSansMono.ttf</glob><glob>*/DejaVuSansMono-Bold.ttf</glob>
      <glob>*/DejaVuSerif.ttf</glob><glob>*/DejaVuSerif-Bold.ttf</glob>
    </acceptfont>
  </selectfont>
</fontconfig>
)";
}

} // namespace

/// LeakSanitizer calls this.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return leakSuppressions;
}

TemporaryHome::TemporaryHome(const QString& parentFolder) : m_root(parentFolder + "/tinctor-XXXXXX")
{
    if (!m_root.isValid())
        qFatal("Cannot make a temporary home folder: %s", qPrintable(m_root.errorString()));
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(name);
    // A desktop that scales its screens says so to every application it starts; texts and pictures are measured at
    // one scale here.
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DEVICE_PIXEL_RATIO", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI"})
        qunsetenv(name);
    qputenv("HOME", QFile::encodeName(m_root.filePath("home")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_root.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // A test that brings fonts of its own to a child keeps them.
    if (!qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
        const QString fonts = m_root.filePath("fonts.conf");
        putFile(fonts, pinnedFonts(m_root.filePath("fontcache")));
        qputenv("FONTCONFIG_FILE", QFile::encodeName(fonts));
    }
    qInstallMessageHandler(dropPlatformChatter);
    wipe();
}

QString TemporaryHome::memoryFolder()
{
    return QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath();
}

void TemporaryHome::wipe() const
{
    QDir home(m_root.filePath("home"));
    home.removeRecursively();
    home.mkpath(home.path());
}
