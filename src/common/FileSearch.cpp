#include "common/FileSearch.h"

#include "kvcore/KvFileIO.h"

#include <QDateTime>
#include <QDir>

#include <cerrno>

namespace {

constexpr FileAttributes skippedUnlessAsked =
    FileAttribute::Hidden | FileAttribute::System | FileAttribute::VolumeLabel | FileAttribute::Directory;

FileAttributes attributesOf(const QFileInfo& entry)
{
    FileAttributes attributes = entry.isDir()    ? FileAttribute::Directory
                                : entry.isFile() ? FileAttribute::Archive
                                                 : FileAttribute::System;
    return attributes.setFlag(FileAttribute::Hidden, entry.isHidden());
}

/// Whether the entry is a link to one of the folders on its own path.
bool closesLoop(const QFileInfo& entry)
{
    if (!entry.isSymLink())
        return false;
    const QString target = entry.canonicalFilePath();
    for (QFileInfo above(entry.absolutePath());; above.setFile(above.path())) {
        if (above.canonicalFilePath() == target)
            return true;
        if (above.path() == above.filePath())
            return false;
    }
}

void describe(const QFileInfo& entry, FileSearchRecord& record)
{
    const QDateTime written = entry.lastModified();
    const QDate date = written.date();
    const QTime time = written.time();
    record.time = static_cast<quint16>(time.hour() * 2048 + time.minute() * 32 + time.second() / 2);
    record.date = static_cast<quint16>((date.year() - 1980) * 512 + date.month() * 32 + date.day());
    record.size = static_cast<quint32>(entry.size());
    record.attributes = attributesOf(entry);
    record.name = entry.fileName();
}

QStringList listEntries(const QString& pattern, FileAttribute kind)
{
    QStringList names;
    FileSearchRecord record;
    for (int status = findFirstFile(pattern, kind, record); status == 0; status = findNextFile(record))
        if (record.attributes.testFlag(kind) && !record.name.startsWith('.'))
            names << record.name;
    closeFileSearch(record);
    return names;
}

} // namespace

int findFirstFile(const QString& pattern, FileAttributes attributes, FileSearchRecord& record)
{
    const QString wildcard = KvFileIO::getShortFileName(pattern);
    record.excludeMask = ~attributes & skippedUnlessAsked;
    record.directory = KvFileIO::getFilePath(pattern);
    record.pending = QDir(record.directory)
                         .entryInfoList({wildcard == "*.*" ? "*" : wildcard},
                                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name | QDir::IgnoreCase);
    return findNextFile(record);
}

int findNextFile(FileSearchRecord& record)
{
    while (!record.pending.isEmpty()) {
        const QFileInfo entry = record.pending.takeFirst();
        if (!(attributesOf(entry) & record.excludeMask) && !closesLoop(entry)) {
            describe(entry, record);
            return 0;
        }
    }
    return ENOENT;
}

void closeFileSearch(FileSearchRecord& record)
{
    record.pending.clear();
}

QStringList listSubdirectories(const QString& folder)
{
    return listEntries(folder + "/*.*", FileAttribute::Directory);
}

QStringList listFiles(const QString& folder, const QString& wildcard)
{
    return listEntries(folder + '/' + wildcard, FileAttribute::Archive);
}
