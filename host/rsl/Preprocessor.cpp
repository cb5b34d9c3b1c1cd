#include "rsl/Preprocessor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace rsl {

namespace {

// A few lines of macros or of includes can expand without end.
constexpr int timeLimitMs = 10'000;
constexpr int pollIntervalMs = 50;
constexpr int outputLimit = 16 << 20;
constexpr size_t mostErrors = 20;

/// The text without the marks that some editors put at its ends, on which mcpp would trip.
std::optional<QByteArray> readSource(const QString& path)
{
    constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
    constexpr char endOfFileMark = '\x1A';
    QFile file(path);
    if (!QFileInfo(file).isFile() || file.size() > outputLimit || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    if (text.startsWith(byteOrderMark))
        text.remove(0, sizeof byteOrderMark - 1);
    if (text.endsWith(endOfFileMark))
        text.chop(1);
    return text;
}

QStringList argumentsFor(const PreprocessorOptions& options)
{
    // C99 for its comments; no warnings, source lines, system macros or system include folders.
    QStringList arguments{"-V199901L", "-W0", "-j", "-N", "-I-"};
    for (const QString& define : options.defines)
        arguments << "-D" << define;
    for (const QString& folder : options.includeFolders)
        arguments << "-I" << QFileInfo(folder).absoluteFilePath();
    return arguments;
}

void addErrors(const QByteArray& messages, Diagnostics& diagnostics)
{
    // Compiling the pattern would cost more than compiling most shaders.
    if (messages.isEmpty())
        return;
    const QRegularExpression pattern(R"(^(.+?):(\d+): (?:fatal )?error: (.*)$)", QRegularExpression::MultilineOption);
    auto matches = pattern.globalMatch(QString::fromUtf8(messages));
    for (size_t count = 0; count < mostErrors && matches.hasNext(); ++count) {
        const auto match = matches.next();
        diagnostics.push_back({match.captured(1).toStdString(), std::max(1, match.captured(2).toInt()),
                               match.captured(3).trimmed().toStdString()});
    }
}

/// mcpp names a file that it found beside its includer as the "#include" did, which tells a reader no folder.
QByteArray withFullPaths(const QByteArray& output)
{
    QByteArray result;
    QStringList open; // the chain of includes
    for (const QByteArray& line : output.split('\n')) {
        const int quote = line.startsWith("#line ") ? line.indexOf('"') : -1;
        if (quote < 0) {
            result += line + '\n';
            continue;
        }
        const QString name = QString::fromUtf8(line.mid(quote + 1, line.lastIndexOf('"') - quote - 1));
        const auto isNamed = [&](const QString& path) { return path == name || path.endsWith('/' + name); };
        const bool enters = line.startsWith("#line 1 ") || std::ranges::none_of(open, isNamed);
        if (enters)
            open << (open.isEmpty() ? name : QFileInfo(open.last()).dir().filePath(name));
        while (open.size() > 1 && !isNamed(open.last()))
            open.removeLast();
        result += line.left(quote + 1) + open.last().toUtf8() + "\"\n";
    }
    return result;
}

/// False when the process had to be killed.
bool runToEnd(QProcess& process, QByteArray& output, QByteArray& messages)
{
    const QDeadlineTimer deadline(timeLimitMs);
    for (bool running = true; running;) {
        process.waitForFinished(pollIntervalMs);
        running = process.state() != QProcess::NotRunning;
        output += process.readAllStandardOutput();
        messages += process.readAllStandardError();
        if (running && (deadline.hasExpired() || output.size() + messages.size() > outputLimit)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> preprocess(const QString& sourcePath, const PreprocessorOptions& options,
                                      Diagnostics& diagnostics)
{
    const auto failure = [&](const char* text) {
        diagnostics.push_back({sourcePath.toStdString(), 1, text});
        return std::nullopt;
    };
    const QFileInfo source(sourcePath);
    const std::optional<QByteArray> text = readSource(sourcePath);
    if (!text)
        return failure("cannot read the source");

    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(source.absolutePath());
    process.start("mcpp", argumentsFor(options));
    if (!process.waitForStarted())
        return failure("cannot start the preprocessor, mcpp");
    process.write(*text);
    process.closeWriteChannel();

    QByteArray output;
    QByteArray messages;
    if (!runToEnd(process, output, messages))
        return failure("the source's macros or includes expand without end");
    for (QByteArray* written : {&output, &messages})
        written->replace("<stdin>", source.absoluteFilePath().toUtf8());

    // Its exit code alone will not do: that is the number of errors, in eight bits.
    const size_t before = diagnostics.size();
    addErrors(messages, diagnostics);
    if (diagnostics.size() > before)
        return std::nullopt;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return failure("the preprocessor failed");
    return withFullPaths(output).toStdString();
}

} // namespace rsl
