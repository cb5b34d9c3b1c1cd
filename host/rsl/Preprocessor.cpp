#include "rsl/Preprocessor.h"

#include "rsl/PreprocessorLibrary.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstring>

namespace rsl {

namespace {

// A few lines of macros or of includes can expand without end.
constexpr std::chrono::milliseconds timeLimit(10'000);
constexpr int outputLimit = 16 << 20;
constexpr size_t mostErrors = 20;

/// A source's text without the marks that some editors put at its ends, on which mcpp would trip.
struct SourceText {
    QByteArray text;
    bool hadMarks = false;
};

std::optional<SourceText> readSource(const QString& path)
{
    constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
    constexpr char endOfFileMark = '\x1A';
    QFile file(path);
    if (!QFileInfo(file).isFile() || file.size() > outputLimit || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    SourceText source{file.readAll()};
    if (source.text.startsWith(byteOrderMark)) {
        source.text.remove(0, sizeof byteOrderMark - 1);
        source.hadMarks = true;
    }
    if (source.text.endsWith(endOfFileMark)) {
        source.text.chop(1);
        source.hadMarks = true;
    }
    return source;
}

QByteArrayList argumentsFor(const QStringList& includeFolders, const PreprocessorOptions& options, const QString& input)
{
    // C99 for its comments; no warnings, source lines, system macros or system include folders; and no multi-byte
    // characters, whatever the locale. mcpp looks at the sixth character of an encoding's name, whatever its length,
    // so a shorter name such as "C" is now and then refused, depending on what the stack held.
    QByteArrayList arguments{"-e", "latin1", "-V199901L", "-W0", "-j", "-N", "-I-"};
    for (const QString& define : options.defines)
        arguments << "-D" << define.toLocal8Bit();
    for (const QString& folder : includeFolders)
        arguments << "-I" << QFile::encodeName(QFileInfo(folder).absoluteFilePath());
    // An absolute path, which no option begins like.
    arguments << QFile::encodeName(input);
    return arguments;
}

/// The file that mcpp read, as the first line of its output names it: mcpp resolves links and dots.
QByteArray nameOfInput(const QByteArray& output, const QString& input)
{
    constexpr char first[] = "#line 1 \"";
    if (output.startsWith(first)) {
        const qsizetype end = output.indexOf("\"\n");
        if (end > 0)
            return output.mid(sizeof first - 1, end - sizeof first + 1);
    }
    return QFile::encodeName(input);
}

/// A line of mcpp's that names its place: "file:line: error: text", or "fatal error" or "warning" in place of "error".
struct PlacedMessage {
    QByteArray file;
    int line = 1;
    bool isError = false;
    QByteArray text;
};

/// The message when `line` reads like one with the name of its file ending at `nameEnd`.
std::optional<PlacedMessage> readAsPlaced(const QByteArray& line, int nameEnd)
{
    static constexpr std::pair<const char*, bool> severities[] = {
        {"fatal error: ", true}, {"error: ", true}, {"warning: ", false}};
    const int digits = nameEnd + 1;
    int end = digits;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9')
        ++end;
    if (end == digits || line.mid(end, 2) != ": ")
        return std::nullopt;
    const QByteArray rest = line.mid(end + 2);
    for (const auto& [severity, isError] : severities)
        if (rest.startsWith(severity))
            return PlacedMessage{line.left(nameEnd), std::max(1, line.mid(digits, end - digits).toInt()), isError,
                                 rest.mid(int(std::strlen(severity)))};
    return std::nullopt;
}

/// mcpp begins a message with the path of the file that it was reading, and a folder's name may read like the rest of
/// a message: the place is where the file's name ends, the file that mcpp was given or another that is there.
std::optional<PlacedMessage> placeOf(const QByteArray& line, const QByteArray& inputName)
{
    if (line.startsWith(inputName + ':'))
        if (std::optional<PlacedMessage> message = readAsPlaced(line, inputName.size()))
            return message;
    for (int colon = line.indexOf(':'); colon > 0; colon = line.indexOf(':', colon + 1))
        if (std::optional<PlacedMessage> message = readAsPlaced(line, colon);
            message && QFileInfo(QFile::decodeName(message->file)).isFile())
            return message;
    return std::nullopt;
}

/// mcpp names the file and line of an error. Without warnings it writes nothing else but the warnings that a source
/// asks for, and its own errors, such as an option that it refuses: those name no line. With "-j" it returns success
/// whatever it met, but it counts its errors.
void addErrors(const PreprocessorRun& run, const QByteArray& inputName, const QString& sourcePath,
               Diagnostics& diagnostics)
{
    if (run.messages.isEmpty() && run.errors == 0)
        return;
    std::optional<QString> unplaced;
    size_t count = 0;
    for (const QByteArray& line : run.messages.split('\n')) {
        const std::optional<PlacedMessage> message = placeOf(line, inputName);
        if (!message) {
            if (!unplaced && !line.trimmed().isEmpty())
                unplaced = QString::fromUtf8(line.trimmed());
            continue;
        }
        if (!message->isError || count++ >= mostErrors)
            continue;
        const QString path = message->file == inputName ? sourcePath : QString::fromUtf8(message->file);
        diagnostics.push_back({path.toStdString(), message->line, message->text.trimmed().toStdString()});
    }
    if (count == 0 && (unplaced || run.errors > 0))
        diagnostics.push_back({sourcePath.toStdString(), 1,
                               unplaced.value_or("the preprocessor failed and did not say why").toStdString()});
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

/// mcpp writes the path of each file that it reads between the double quotes of a "#line", and the compiler reads a
/// line break there as the end of an unterminated string: the first folder or file whose name holds one, if any.
std::optional<QString> cutByALineBreak(const QString& path)
{
    const qsizetype lineBreak = path.indexOf('\n');
    if (lineBreak < 0)
        return std::nullopt;
    const qsizetype end = path.indexOf('/', lineBreak);
    return end < 0 ? path : path.left(end);
}

bool write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush();
}

} // namespace

std::optional<std::string> preprocess(const QString& sourcePath, const PreprocessorOptions& options,
                                      Diagnostics& diagnostics)
{
    const auto failure = [&](std::string text) {
        diagnostics.push_back({sourcePath.toStdString(), 1, std::move(text)});
        return std::nullopt;
    };
    const QFileInfo source(sourcePath);
    const std::optional<SourceText> text = readSource(sourcePath);
    if (!text)
        return failure("cannot read the source");
    if (const std::optional<QString> cut = cutByALineBreak(source.absoluteFilePath()))
        return failure(
            QString(R"(the name of "%1" holds a line break, which the compiler cannot take in the path of a )"
                    "source")
                .arg(*cut)
                .toStdString());

    // mcpp reads the file itself. A source with marks it reads as a copy without them, alone in a folder, and the
    // source's folder is searched next, so that the includes beside the source are still found.
    const QString absolutePath = source.absoluteFilePath();
    QString input = absolutePath;
    QStringList includeFolders = options.includeFolders;
    std::optional<QTemporaryDir> copyFolder;
    if (text->hadMarks) {
        copyFolder.emplace();
        input = copyFolder->filePath(source.fileName());
        if (!copyFolder->isValid() || !write(input, text->text))
            return failure("cannot copy the source for the preprocessor");
        includeFolders.prepend(source.absolutePath());
    }

    const PreprocessorRun run = runPreprocessor(argumentsFor(includeFolders, options, input), timeLimit, outputLimit);
    if (!run.finished)
        return failure("the source's macros or includes expand without end");

    const QByteArray inputName = nameOfInput(run.output, input);
    const size_t before = diagnostics.size();
    addErrors(run, inputName, absolutePath, diagnostics);
    if (diagnostics.size() > before)
        return std::nullopt;
    // Both in "#line" and where __FILE__ stood.
    const QByteArray output = QByteArray(run.output).replace('"' + inputName + '"', '"' + absolutePath.toUtf8() + '"');
    return withFullPaths(output).toStdString();
}

} // namespace rsl
