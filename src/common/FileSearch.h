#pragma once

#include <QFileInfo>
#include <QFlags>
#include <QStringList>

enum class FileAttribute : quint32 {
    Hidden = 0x02,
    System = 0x04, ///< Neither an ordinary file nor a folder: a device, a pipe, a broken link.
    VolumeLabel = 0x08,
    Directory = 0x10,
    Archive = 0x20, ///< Every ordinary file has it.
};
Q_DECLARE_FLAGS(FileAttributes, FileAttribute)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileAttributes)

/// The state of one directory search, and its current entry.
struct FileSearchRecord {
    QString directory;
    quint16 time = 0; ///< Of the last write, in local time and DOS form.
    quint16 date = 0;
    quint32 size = 0;
    FileAttributes attributes;
    QString name;
    FileAttributes excludeMask;
    QFileInfoList pending;
};

/// Starts a search for the entries that match a pattern such as "folder/*.kvb", in the order of their names. Ordinary
/// files always match, other entries only when their class is among `attributes`. A link to a folder that the search
/// has come through is left out, so that a recursive scan ends. Returns 0 when the record holds an entry.
[[nodiscard]] int findFirstFile(const QString& pattern, FileAttributes attributes, FileSearchRecord& record);
/// Returns 0 when the record holds the next entry.
[[nodiscard]] int findNextFile(FileSearchRecord& record);
void closeFileSearch(FileSearchRecord& record);

/// The names of a folder's sub-folders that are not hidden.
QStringList listSubdirectories(const QString& folder);
/// The names of a folder's ordinary files that match a wildcard such as "*.kvb".
QStringList listFiles(const QString& folder, const QString& wildcard);
