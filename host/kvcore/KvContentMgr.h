#pragma once

#include <QString>

/// The folders in which the host looks for content such as presets.
class KvContentMgr {
public:
    int getNumContentDirectories() const;
    /// Empty for an index that is out of range.
    QString getContentDirectoryPath(int index) const;
};
