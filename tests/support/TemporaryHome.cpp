#include "support/TemporaryHome.h"

TemporaryHome::TemporaryHome(const QString& parentFolder) : m_root(parentFolder + "/tinctor-XXXXXX")
{
    if (!m_root.isValid())
        qFatal("Cannot make a temporary home folder: %s", qPrintable(m_root.errorString()));
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(name);
    qputenv("HOME", QFile::encodeName(m_root.filePath("home")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_root.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    wipe();
}

void TemporaryHome::wipe() const
{
    QDir home(m_root.filePath("home"));
    home.removeRecursively();
    home.mkpath(home.path());
}
