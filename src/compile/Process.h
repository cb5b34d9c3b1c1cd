#pragma once

#include <QStringList>

#include <optional>

/// Compares the last-write times of two files at the file system's full resolution: -1 when the first is older, 0 when
/// they are equal, 1 when it is newer. A first file that cannot be opened gives 1, otherwise a second one gives -1.
int compareFileTimes(const QString& path1, const QString& path2);

enum class ProcessWait { UntilStarted, UntilFinished };

/// Runs a program without a shell; a bare name is searched for on the system's path. With an `outputFile`, standard
/// output and standard error both replace the content of that file. The exit code is not looked at.
///
/// Returns the id of the process, or nothing when it did not start. That includes a command line of more than 1,023
/// characters and an output file that cannot be made.
std::optional<qint64> runProcess(const QString& program, const QStringList& arguments,
                                 ProcessWait wait = ProcessWait::UntilFinished, const QString& outputFile = {});

/// The path of a tool with the platform's suffix for executables.
QString executablePath(const QString& pathWithoutSuffix);
