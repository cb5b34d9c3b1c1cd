#pragma once

#include <QString>

/// The pieces of a path. Nothing here touches the disk.
class KvFileIO {
public:
    /// The last component without its extension.
    static QString getBaseFileName(const QString& path);
    /// The folder, without a trailing separator.
    static QString getFilePath(const QString& path);
    /// The last component with its extension.
    static QString getShortFileName(const QString& path);
    /// The extension without its dot.
    static QString getFileExtension(const QString& path);
};
