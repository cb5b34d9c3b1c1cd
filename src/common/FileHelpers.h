#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

/// Creates a folder with all its missing parents; backslashes count as separators. Returns whether it now exists,
/// which a caller that goes on to write a file there may leave for that write to find out.
bool makePath(const QString& path);

/// Removes a folder that is empty.
[[nodiscard]] bool removeDirectory(const QString& path);

/// The whole content of a file, or nothing when it cannot be read.
[[nodiscard]] std::optional<QByteArray> readFile(const QString& path);

/// Replaces a file atomically: after a failure or a crash the old content is still there. The folder must exist.
[[nodiscard]] bool writeFile(const QString& path, const QByteArray& content);

/// Copies a file, replacing the target atomically. With `keepExisting`, a target that exists is a failure.
[[nodiscard]] bool copyFile(const QString& source, const QString& target, bool keepExisting);

/// Removes those that exist, as far as it can.
void removeFiles(const QStringList& paths);
