#include "kvcore/KvFileIO.h"

#include <QFileInfo>

QString KvFileIO::getBaseFileName(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

QString KvFileIO::getFilePath(const QString& path)
{
    return QFileInfo(path).path();
}

QString KvFileIO::getShortFileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString KvFileIO::getFileExtension(const QString& path)
{
    return QFileInfo(path).suffix();
}
