#include "common/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

bool makePath(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(QString(path).replace('\\', '/'));
}

bool removeDirectory(const QString& path)
{
    return !path.isEmpty() && QDir().rmdir(path);
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    // commit() does not notice when its own flush fails, and would put a truncated file in place.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit();
}

bool copyFile(const QString& source, const QString& target, bool keepExisting)
{
    if (keepExisting && QFile::exists(target))
        return false;
    const std::optional<QByteArray> content = readFile(source);
    return content && writeFile(target, *content);
}

void removeFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        QFile::remove(path);
}
