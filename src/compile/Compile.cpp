#include "compile/Compile.h"

#include "codegen/GenerationError.h"
#include "common/FileHelpers.h"
#include "common/MessageBoxes.h"
#include "compile/NameChecks.h"
#include "compile/Process.h"
#include "compile/Renderers.h"
#include "definitions/KvShaderDefinition.h"
#include "definitions/Roots.h"
#include "kvcore/KvFileIO.h"
#include "kvcore/render/KvRenderer.h"
#include "scripts/PropertyScript.h"

#include <QFile>

#include <algorithm>

namespace {

/// The lines that let a source tell which renderer is compiling it.
QString rendererGuard(const QString& shaderExtension)
{
    static constexpr std::pair<const char*, const char*> macros[] = {
        {"slo", "PRMAN"}, {"sdl", "DELIGHT"}, {"sdr", "PIXIE"}};
    for (const auto& [extension, macro] : macros)
        if (shaderExtension == extension)
            return QString("#ifndef %1\n#define %1\n#endif\n").arg(macro);
    return {};
}

/// Where a compiled file goes among the host's generated shaders.
InstalledShader installedShaderFor(const KvShaderDefinition& definition, const QString& compiledPath)
{
    const KvRenderer* renderer = getRenderManRenderer();
    const QString extension = renderer->getShaderExtension();
    const QString baseName = KvFileIO::getBaseFileName(compiledPath);
    const QString ending = extension == "sdl" && isGlimmora(renderer) ? "PG" : "";
    return {definition.getCompiledShaderFolder() + '/' + baseName + ending + '.' + extension, baseName, ending};
}

void addLine(QString& messages, const QString& line)
{
    if (!messages.isEmpty() && !messages.endsWith('\n'))
        messages += '\n';
    messages += line;
}

/// Adds a line to the messages of a part that has failed.
bool fail(QString& messages, const QString& line)
{
    addLine(messages, line);
    return false;
}

bool failToWrite(QString& messages, const QString& path)
{
    return fail(messages, QString("%1 could not be written.").arg(path));
}

struct CompileJob {
    const KvShaderDefinition& definition;
    const TBlockList& blocks;
    const TUserBlockList* library;
    CompileEditor* editor;
};

[[nodiscard]] bool writeSupportScripts(const CompileJob& job, const InstalledShader& shader, QString& messages)
{
    try {
        if (job.definition.writeSupportScripts(job.blocks, shader)) {
            // The shader works without what the scripts left out, so the compile goes on, and the user learns why a
            // property lacks its default or its limits.
            for (const QString& warning : describeUnusablePropertyTexts(job.blocks, job.definition.getName()))
                addLine(messages, warning);
            return true;
        }
    } catch (const GenerationError& error) {
        // Only the first root of a type is generated, but the scripts walk from all of them.
        fail(messages, error.text);
    }
    return fail(messages, QString("The support scripts of %1 could not be written.").arg(job.definition.getName()));
}

/// Takes one shader from its root to its installed file; the main one is followed by the support scripts.
[[nodiscard]] bool compileShaderPart(const CompileJob& job, TRootType rootType, QString& messages)
{
    const KvShaderDefinition& definition = job.definition;
    QString source;
    if (job.editor && !job.editor->generateSource(source, rootType))
        return false;
    TShaderBlock* errorBlock = nullptr;
    QString errorText;
    if (!job.editor && !generateShaderSource(job.blocks, job.library, source, errorBlock, rootType, &errorText)) {
        // The designer has its log for this; elsewhere it is the only word of where the compile stopped.
        if (!errorText.isEmpty())
            addLine(messages, describeGenerationFailure(definition, rootType, errorBlock, errorText));
        return false;
    }

    const QString folder = definition.getFolderPath();
    const QString sourcePath = folder + '/' + definition.getName() + partSuffix(rootType) + ".sl";
    if (!makePath(folder) || !writeFile(sourcePath, source.toLatin1()))
        return failToWrite(messages, sourcePath);

    const QString compiledPath = compileShaderFile(sourcePath, messages);
    if (compiledPath.isEmpty())
        return false;

    const InstalledShader installed = installedShaderFor(definition, compiledPath);
    if (!makePath(definition.getCompiledShaderFolder()) || !copyFile(compiledPath, installed.path, false))
        return failToWrite(messages, installed.path);

    return rootType != definition.getRootType() || writeSupportScripts(job, installed, messages);
}

} // namespace

bool compileShaderNetwork(const KvShaderDefinition& definition, const TBlockList& blocks, const TUserBlockList* library,
                          QString& errors, CompileEditor* editor)
{
    if (editor)
        editor->clearGeneratedCode();
    if (const QStringList faults = findNameFaults(definition, blocks); !faults.isEmpty()) {
        errors += '\n' + faults.join('\n');
        return false;
    }

    std::vector<TRootBlock*> roots = rootBlocksOf(blocks);
    std::stable_partition(roots.begin(), roots.end(),
                          [&](const TRootBlock* root) { return root->shaderType != definition.getRootType(); });
    for (const TRootBlock* root : roots) {
        QString messages;
        const bool compiled = compileShaderPart({definition, blocks, library, editor}, root->shaderType, messages);
        if (!messages.isEmpty())
            errors += '\n' + messages;
        if (!compiled)
            return false;
    }
    return true;
}

void showCompileWarnings(const QString& messages)
{
    if (const QString lines = messages.trimmed(); !lines.isEmpty())
        showWarning("Shader Compile Warning", "The shader was compiled, with these messages:\n\n" + lines);
}

void showCompileFailure(const KvShaderDefinition& definition, const QString& messages)
{
    showCritical("Shader Compile Error", describeCompileFailure(definition.getName(), messages));
}

QString describeCompileFailure(const QString& shader, const QString& messages)
{
    const QString lines = messages.trimmed();
    return QString(R"(Error compiling shader "%1":)").arg(shader) + '\n' +
           (lines.isEmpty() ? QString("%1 could not be compiled.").arg(shader) : lines);
}

QString describeGenerationFailure(const KvShaderDefinition& definition, TRootType rootType,
                                  const TShaderBlock* errorBlock, const QString& errorText)
{
    const QString part =
        definition.getName() + (rootType == definition.getRootType() ? QString() : partSuffix(rootType));
    const QString place = errorBlock ? QString(R"(, at the block "%1")").arg(errorBlock->caption) : QString();
    return QString("%1.sl: not generated%2: %3").arg(part, place, errorText);
}

bool generateShaderSource(const TBlockList& blocks, const TUserBlockList* library, QString& source,
                          TShaderBlock*& errorBlock, TRootType rootType, QString* errorText)
{
    errorBlock = nullptr;
    const KvRenderer* renderer = getRenderManRenderer();
    if (!renderer)
        return false;
    source.prepend(rendererGuard(renderer->getShaderExtension()));

    QString message;
    try {
        blocks.resetGenState();
        if (TRootBlock* root = blocks.findRoot(rootType))
            source += root->genShaderSource(blocks, library);
        return true;
    } catch (const GenerationError& error) {
        errorBlock = error.block;
        message = error.text;
    } catch (...) {
        message = "Exception occurred.";
    }
    showCritical("Shader Creation Error", message);
    if (errorText)
        *errorText = message;
    return false;
}

QString compileShaderFile(const QString& sourcePath, QString& errors)
{
    KvRenderer* renderer = getRenderManRenderer();
    if (!renderer)
        return {};

    QString compiledPath = renderer->compileShader(sourcePath, errors);
    if (QFile::exists(compiledPath)) {
        if (compareFileTimes(compiledPath, sourcePath) >= 0)
            return compiledPath;
        QFile::remove(compiledPath);
    }
    if (errors.isEmpty() && !isGlimmora(renderer))
        errors = QString("Compilation of shader %1 failed.").arg(KvFileIO::getBaseFileName(sourcePath));
    return {};
}

QStringList filesWrittenBeside(const KvShaderDefinition& definition)
{
    const KvRenderer* renderer = getRenderManRenderer();
    const QString stem = definition.getFolderPath() + '/' + definition.getName();
    QStringList files;
    for (const TRootType part : {TRootType::None, TRootType::AtmosphereSub, TRootType::InteriorSub,
                                 TRootType::ExteriorSub, TRootType::DisplacementSub}) {
        const QString base = stem + partSuffix(part);
        if (part != TRootType::None && QFile::exists(base + ".kvs"))
            continue;
        files << base + ".sl";
        if (renderer)
            files << base + '.' + renderer->getShaderExtension();
    }
    return files;
}

bool hasCompiledFiles(const KvShaderDefinition& definition)
{
    const QStringList beside = filesWrittenBeside(definition);
    if (std::ranges::any_of(beside, [](const QString& file) { return QFile::exists(file); }))
        return true;
    return getRenderManRenderer() && QFile::exists(installedShaderFor(definition, definition.getName()).path);
}
