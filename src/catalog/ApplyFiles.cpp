/*
 * Derives from a shader's name and type where its markers, preset scripts and thumbnails lie, and
 * deletes those that no shader claims any more. As the paths follow the current name, a caller
 * gathers them with applyFilesBelow before it deletes, renames or moves shaders, and hands them to
 * forgetApplyFiles once the tree has changed. A shader still under its old name and place would
 * keep its files.
 */
#include "catalog/ApplyFiles.h"

#include "catalog/CatalogTree.h"
#include "catalog/VersionMarker.h"
#include "common/FileHelpers.h"
#include "common/StandardFolders.h"
#include "kvcore/KvFileIO.h"

#include <QSet>

namespace {

using enum ShaderDefinitionType;

/// The folders, below that of the type, of a shader's markers and presets: volumes have one for each scope and kind.
QStringList useFolders(ShaderDefinitionType type)
{
    // The single empty name makes the loop in applyFilesOf run once, for the folder of the type
    // itself; an empty list would give such shaders no files at all. A volume gets 2 scopes times
    // 3 kinds, so 6 folders and 18 files.
    if (type != Volume)
        return {QString()};
    QStringList folders;
    for (const VolumeScope scope : {VolumeScope::Surface, VolumeScope::Global})
        for (const VolumeType kind : {VolumeType::Atmosphere, VolumeType::Interior, VolumeType::Exterior})
            folders << volumeSubFolder(scope, kind);
    return folders;
}

QString scopeFolder(ShaderDefinitionType type, const QString& useFolder)
{
    return shaderTypeFolder(type) + '/' + (useFolder.isEmpty() ? QString() : useFolder + '/');
}

void addApplyFilesBelow(const KvShaderDefinition& node, const KvShaderDefinition* except, QStringList& files)
{
    if (isShader(node) && &node != except)
        files << applyFilesOf(node);
    for (int i = 0; i < node.getNumChildren(); ++i)
        addApplyFilesBelow(*node.getChild(i), except, files);
}

/// Removes those of `files` that no shader but `except` in the tree of `typeRoot` has among its own.
void forgetApplyFilesBut(const QStringList& files, const KvShaderDefinition& typeRoot, const KvShaderDefinition* except)
{
    // Every path holds the shader's name, so only another shader of that name and type can keep one.
    QStringList others;
    addApplyFilesBelow(typeRoot, except, others);
    const QSet<QString> kept(others.begin(), others.end());
    QStringList forgotten;
    for (const QString& file : files)
        if (!kept.contains(file))
            forgotten << file;
    removeFiles(forgotten);
}

} // namespace

QString applyScopeFolder(ShaderDefinitionType type, VolumeScope scope, VolumeType kind)
{
    return scopeFolder(type, type == Volume ? volumeSubFolder(scope, kind) : QString());
}

QString versionMarkerPath(const QString& scopeFolder, const QString& shaderName)
{
    // The folder has to end in '/', as those from scopeFolder do, because the name follows it
    // directly.
    return getSupportPath() + '/' + scopeFolder + shaderName + versionMarkerName;
}

QStringList applyFilesOf(const KvShaderDefinition& shader)
{
    QStringList files;
    for (const QString& useFolder : useFolders(shader.type)) {
        const QString preset = shader.getPresetScriptPath(useFolder.isEmpty() ? QString() : '/' + useFolder);
        files << versionMarkerPath(scopeFolder(shader.type, useFolder), shader.getName()) << preset
              << KvFileIO::getFilePath(preset) + '/' + shader.getName() + ".png";
    }
    return files;
}

QStringList applyFilesBelow(const KvShaderDefinition& node)
{
    QStringList files;
    addApplyFilesBelow(node, nullptr, files);
    return files;
}

void forgetApplyFiles(const QStringList& files, const KvShaderDefinition& typeRoot)
{
    forgetApplyFilesBut(files, typeRoot, nullptr);
}

void forgetEarlierApplyFiles(const KvShaderDefinition& arrived, const QStringList& brought)
{
    QStringList found;
    std::ranges::copy_if(applyFilesOf(arrived), std::back_inserter(found),
                         [&brought](const QString& file) { return !brought.contains(file); });
    // `arrived` is excepted because its own list holds every path in `found` and would keep them
    // all. It has to be in its tree by now, or other shaders that share its files would not be
    // seen.
    forgetApplyFilesBut(found, typeRootOf(arrived), &arrived);
}

const KvShaderDefinition& typeRootOf(const KvShaderDefinition& node)
{
    const KvShaderDefinition* root = &node;
    while (root->parent)
        root = root->parent;
    return *root;
}
