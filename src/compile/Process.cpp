/*
 * Launches external programs and tells which of two files was written last. A launch first checks
 * the length of the command line, then empties the output file, so a refused length leaves that
 * file untouched. One QProcess setup serves both the detached start and the run that blocks until
 * the end.
 */
#include "compile/Process.h"

#include <QFile>
#include <QProcess>

#include <filesystem>

namespace {

constexpr int maxCommandLineLength = 1023;

bool canOpen(const QString& path)
{
    return !path.isEmpty() && QFile(path).open(QIODevice::ReadOnly);
}

/// Qt's file times end at milliseconds.
std::optional<std::filesystem::file_time_type> lastWriteTime(const QString& path)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path.toStdU16String(), error);
    return error ? std::nullopt : std::optional(time);
}

// Counts the program with two quotes and a blank, and the arguments as they stand: a program of 10
// characters and one argument of 20 give 33.
int commandLineLength(const QString& program, const QStringList& arguments)
{
    return QString(R"("%1" %2)").arg(program, arguments.join(' ')).size();
}

[[nodiscard]] bool captureOutput(QProcess& process, const QString& outputFile)
{
    // This open discards an earlier run's text, which the appending streams would otherwise keep.
    if (!QFile(outputFile).open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Appending keeps the two streams from overwriting each other.
    process.setStandardOutputFile(outputFile, QIODevice::Append);
    process.setStandardErrorFile(outputFile, QIODevice::Append);
    return true;
}

} // namespace

int compareFileTimes(const QString& path1, const QString& path2)
{
    // The first file is judged before the second, so two files that cannot be opened give 1.
    if (!canOpen(path1))
        return 1;
    const auto time1 = lastWriteTime(path1);
    if (!time1 || !canOpen(path2))
        return -1;
    const auto time2 = lastWriteTime(path2);
    if (!time2 || *time1 > *time2)
        return 1;
    return *time1 < *time2 ? -1 : 0;
}

std::optional<qint64> runProcess(const QString& program, const QStringList& arguments, ProcessWait wait,
                                 const QString& outputFile)
{
    if (commandLineLength(program, arguments) > maxCommandLineLength)
        return std::nullopt;

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    if (outputFile.isEmpty())
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    else if (!captureOutput(process, outputFile))
        return std::nullopt;

    qint64 id = 0;
    if (wait == ProcessWait::UntilStarted)
        return process.startDetached(&id) ? std::optional(id) : std::nullopt;

    process.start();
    if (!process.waitForStarted(-1))
        return std::nullopt;
    // Read before the wait, because QProcess gives 0 as the id of a process that has ended. The
    // wait itself has no time limit.
    id = process.processId();
    process.waitForFinished(-1);
    return id;
}

QString executablePath(const QString& pathWithoutSuffix)
{
#ifdef Q_OS_WIN
    return pathWithoutSuffix + ".exe";
#else
    return pathWithoutSuffix;
#endif
}
