#pragma once

#include <QDir>
#include <QTemporaryDir>

/// For LeakSanitizer. QtScript, the offscreen platform and the fonts keep a few blocks until the process ends.
inline constexpr char leakSuppressions[] = "leak:libQt5Script.so\nleak:libqoffscreen.so\nleak:libfontconfig.so\n";

/// Gives the process an empty home folder and a platform that needs no display. Made before the application.
class TemporaryHome {
public:
    explicit TemporaryHome(const QString& parentFolder = QDir::tempPath());

    /// A parent folder that keeps the disk out of it, where the system has one.
    static QString memoryFolder();

    /// Empties the home folder again.
    void wipe() const;

private:
    QTemporaryDir m_root;
};
