#include "support/TemporaryHome.h"

namespace {

/// The offscreen platform remarks on every window operation that it cannot carry out.
void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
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
    qputenv("HOME", QFile::encodeName(m_root.filePath("home")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_root.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
