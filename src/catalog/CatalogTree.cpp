/*
 * Builds the shader catalog in memory from the folders on disk and answers questions about its
 * nodes. loadTypeRoots makes one tree for each shader type; below a root, loadFolders and
 * loadCategory call each other down the directories, while loadShaders adds the network files.
 * Nodes hold whole paths, so after a rename setFolderName has to pass the new one down, or
 * findDefinitionByPath would go on matching the old.
 */
#include "catalog/CatalogTree.h"

#include "common/FileHelpers.h"
#include "common/FileSearch.h"
#include "definitions/types/PGDisplacementDef.h"
#include "definitions/types/PGImagerDef.h"
#include "definitions/types/PGLightDef.h"
#include "definitions/types/PGMaterialDef.h"
#include "definitions/types/PGVolumeDef.h"
#include "kvcore/KvFileIO.h"

#include <QFileInfo>

#include <algorithm>

namespace {

using enum ShaderDefinitionType;

constexpr char resetItemName[] = "<>";

void loadShaders(KvShaderDefinition& category)
{
    const QString directory = category.getFolderPath();
    for (const QString& fileName : listFiles(directory, "*.kvs")) {
        // Where case matters, "Wood.KVS" is not the file that saving Wood writes, and that may be another shader's.
        const QString path = directory + '/' + fileName;
        const QString savedPath = networkFilePath(directory, KvFileIO::getBaseFileName(fileName));
        // QFileInfo compares by the case rules of the file system, so where case does not matter
        // "Wood.KVS" counts as "Wood.kvs" and is loaded.
        if (!isCatalogEntryName(fileName) || QFileInfo(path) != QFileInfo(savedPath))
            continue;
        KvShaderDefinition* shader = category.addChild(category.copyDetached(path));
        shader->label = shader->getName();
        shader->type = None;
        // The node joins the category before it is read, so one whose file fails to load has to be
        // taken out again.
        if (!shader->loadNetwork())
            category.removeChild(shader);
    }
}

void loadFolders(KvShaderDefinition& parent)
{
    for (const QString& name : listSubdirectories(parent.getFolderPath()))
        if (isCatalogEntryName(name))
            loadCategory(parent, name);
}

template <class Definition>
std::unique_ptr<KvShaderDefinition> loadTypeRoot(const QString& label, ShaderDefinitionType type)
{
    auto root = std::make_unique<Definition>(label, label, QString(), TypeRoot);
    root->categoryType = type;
    // The folder has to exist before it is listed; a new one simply gives a tree without children.
    makePath(root->getFolderPath());
    loadFolders(*root);
    loadShaders(*root);
    return root;
}

void updateChildPaths(const KvShaderDefinition& folder)
{
    for (int index = 0; index < folder.getNumChildren(); ++index) {
        KvShaderDefinition& child = *folder.getChild(index);
        // The child keeps the last part of its path and takes the rest from the folder, whose own
        // path must already be the new one: when "Metal" becomes "Steel", "Metal/Rust.kvs" becomes
        // "Steel/Rust.kvs".
        child.filePath = folder.filePath + '/' + KvFileIO::getShortFileName(child.filePath);
        updateChildPaths(child);
    }
}

KvShaderDefinition* findBelow(KvShaderDefinition& node, const QString& path)
{
    // Paths are compared as plain text, so one spelled with other separators or another case is
    // not found.
    if (node.filePath == path)
        return &node;
    for (int index = 0; index < node.getNumChildren(); ++index)
        if (KvShaderDefinition* found = findBelow(*node.getChild(index), path))
            return found;
    return nullptr;
}

} // namespace

TypeRoots loadTypeRoots()
{
    TypeRoots roots;
    roots.push_back(loadTypeRoot<PGMaterialDef>("Surface", Surface));
    roots.push_back(loadTypeRoot<PGLightDef>("Light", Light));
    roots.push_back(loadTypeRoot<PGDisplacementDef>("Displacement/Bump", Displacement));
    roots.push_back(loadTypeRoot<PGVolumeDef>("Volume", Volume));
    roots.push_back(loadTypeRoot<PGImagerDef>("Imager", Imager));
    return roots;
}

KvShaderDefinition* loadCategory(KvShaderDefinition& parent, const QString& name)
{
    KvShaderDefinition* folder = parent.addChild(parent.copyDetached(parent.getFolderPath() + '/' + name, name));
    folder->label = name;
    folder->type = Folder;
    loadFolders(*folder);
    loadShaders(*folder);
    return folder;
}

void setFolderName(KvShaderDefinition& folder, const QString& name)
{
    folder.label = name;
    // This needs a parent, so a type root cannot be renamed here.
    folder.filePath = folder.parent->getFolderPath() + '/' + name;
    updateChildPaths(folder);
}

KvShaderDefinition* findDefinitionByPath(const TypeRoots& roots, const QString& path)
{
    for (const auto& root : roots)
        if (KvShaderDefinition* found = findBelow(*root, path))
            return found;
    return nullptr;
}

bool isShader(const KvShaderDefinition& node)
{
    return node.type != Folder && node.type != TypeRoot;
}

std::unique_ptr<KvShaderDefinition> createResetItem()
{
    return std::make_unique<KvShaderDefinition>("Reset Shader", resetItemName, resetItemName, Folder);
}

bool isResetItem(const KvShaderDefinition& node)
{
    // The path of a category has a '/' before its name, so no folder on disk can pass for this
    // item.
    return node.type == Folder && node.filePath == resetItemName;
}

// The test for a leading dot rules out "." and ".." along with hidden entries. An empty name would
// lead back to the folder itself.
bool isCatalogEntryName(const QString& name)
{
    // The file helpers take a backslash for a separator on every system.
    return !name.isEmpty() && !name.startsWith('.') && !name.contains('/') && !name.contains('\\');
}

bool isNewCategoryName(const QString& name)
{
    // The preprocessor writes the path of a shader's source into the text that the compiler reads, between double
    // quotes, where a line break or another control character ends or spoils it.
    return isCatalogEntryName(name) &&
           std::ranges::none_of(name, [](QChar c) { return c.category() == QChar::Other_Control; });
}

// loadShaders measures the files it finds against this path, so a change of the ending here also
// changes which files are loaded.
QString networkFilePath(const QString& folder, const QString& shaderName)
{
    return folder + '/' + shaderName + ".kvs";
}
