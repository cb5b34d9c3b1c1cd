#include "rsl/ShaderFiles.h"

#include "rsl/Preprocessor.h"

#include <QCryptographicHash>
#include <QDir>

// A compiled shader is a line with the format's version and a checksum, and then the checked, preprocessed source.
// Compiling that again takes well under a millisecond, and leaves the instruction set free to change.
namespace rsl {

namespace {

QByteArray headerFor(const QByteArray& source)
{
    return "RSO 1 " + QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex() + '\n';
}

/// Not through QSaveFile: waiting for the disk can take longer than the compile, and the checksum tells a torn file.
/// Nor over the earlier file: a file system may write that out first when it is cut short.
bool write(const QString& path, const QByteArray& contents)
{
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush();
}

} // namespace

QString compiledPathFor(const QString& sourcePath)
{
    const QString suffix = QFileInfo(sourcePath).suffix();
    return (suffix.isEmpty() ? sourcePath + '.' : sourcePath.chopped(suffix.size())) + compiledExtension;
}

bool compileFile(const QString& sourcePath, const QString& compiledPath, Diagnostics& diagnostics,
                 const PreprocessorOptions& options)
{
    const std::string path = sourcePath.toStdString();
    if (QFileInfo::exists(sourcePath) && QFileInfo(sourcePath) == QFileInfo(compiledPath)) {
        diagnostics.push_back({path, 1, "the compiled shader would replace its source"});
        return false;
    }

    const auto source = preprocess(sourcePath, options, diagnostics);
    if (source && Program::compile(*source, path, diagnostics)) {
        const auto bytes = QByteArray::fromStdString(*source);
        if (write(compiledPath, headerFor(bytes) + bytes))
            return true;
        diagnostics.push_back({path, 1, "cannot write " + QFileInfo(compiledPath).fileName().toStdString()});
    }
    if (QFileInfo(compiledPath).isFile())
        QFile::remove(compiledPath);
    return false;
}

std::shared_ptr<const Program> loadProgram(const QString& compiledPath, QString& error)
{
    QFile file(compiledPath);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        error = QString("the compiled shader \"%1\" is missing or cannot be read").arg(compiledPath);
        return nullptr;
    }

    const QByteArray header = file.readLine();
    const QByteArray source = file.readAll();
    Diagnostics diagnostics;
    std::shared_ptr<const Program> program;
    if (header == headerFor(source))
        program = Program::compile(source.toStdString(), compiledPath.toStdString(), diagnostics);
    if (!program)
        error = QString("the compiled shader \"%1\" is damaged or of another version").arg(compiledPath);
    return program;
}

} // namespace rsl
