/*
 * Implements a node of the shader tree, which owns its child nodes and the block network of its
 * shader. Folder paths are derived from the chain of parents up to a type root, so a node has to
 * be attached before it can load, save or name its files properly. Loading replaces the network
 * and takes type and name from the file, while saving writes to the path given by tree position
 * and name. Copying combines these steps: attach, load the source file, rename, save.
 */
#include "definitions/KvShaderDefinition.h"

#include "common/FileHelpers.h"
#include "common/MessageBoxes.h"
#include "common/StandardFolders.h"
#include "definitions/NetworkFile.h"
#include "definitions/NetworkXml.h"
#include "definitions/Roots.h"
#include "kvcore/KvApp.h"
#include "kvcore/KvFileIO.h"

#include <QFile>

namespace {

constexpr char networkExtension[] = ".kvs";
constexpr int mainRootX = 600;

/// The node's folder, with `base` in front of the type folder.
QString folderBelow(const QString& base, const KvShaderDefinition& node)
{
    // The recursion ends here. A folder node "Wood" below a type root adds "/Wood" to the root's
    // path, and a shader in it adds nothing, so it gets the same path as its folder.
    if (node.type == ShaderDefinitionType::TypeRoot)
        return base + shaderTypeFolder(node.categoryType);
    // Without a type root above it, the topmost node gives an empty string and `base` is dropped.
    if (!node.parent)
        return {};
    QString folder = folderBelow(base, *node.parent);
    if (node.type == ShaderDefinitionType::Folder)
        if (const QString directory = KvFileIO::getShortFileName(node.filePath); !directory.isEmpty())
            folder += '/' + directory;
    return folder;
}

void reportNameTaken(const QString& name)
{
    showCriticalWithCancel("Shader Creation Error",
                           QString(R"(The shader named "%1" already exists! Please choose another name.)").arg(name));
}

} // namespace

KvShaderDefinition::KvShaderDefinition(QString label, QString name, QString filePath, ShaderDefinitionType type)
    : label(std::move(label)), filePath(std::move(filePath)), type(type), m_name(std::move(name))
{
}

KvShaderDefinition::~KvShaderDefinition() = default;

KvShaderDefinition* KvShaderDefinition::addChild(std::unique_ptr<KvShaderDefinition> child)
{
    child->parent = this;
    // Only the child itself takes over the category, not nodes already below it, so a tree has to
    // be built from the top down.
    child->categoryType = categoryType;
    return m_children.emplace_back(std::move(child)).get();
}

// Hands ownership to the caller, so ignoring the result deletes the node. Null when it is not a
// direct child.
std::unique_ptr<KvShaderDefinition> KvShaderDefinition::removeChild(const KvShaderDefinition* child)
{
    const auto found = std::ranges::find(m_children, child, &std::unique_ptr<KvShaderDefinition>::get);
    if (found == m_children.end())
        return nullptr;
    std::unique_ptr<KvShaderDefinition> removed = std::move(*found);
    m_children.erase(found);
    removed->parent = nullptr;
    return removed;
}

void KvShaderDefinition::clear()
{
    m_children.clear();
    m_blocks.clear();
    pixmap = {};
    setThumbnailData({});
}

QString KvShaderDefinition::getFolderPath() const
{
    return folderBelow(getDataPath() + "/Shaders/Src/", *this);
}

QString KvShaderDefinition::getRelativeFolderPath() const
{
    return folderBelow({}, *this);
}

QString KvShaderDefinition::getCompiledShaderFolder() const
{
    return kvApp->getGeneratedShadersPath() + "/Tinctor/" + getRelativeFolderPath();
}

QString KvShaderDefinition::getPresetScriptPath(const QString& subFolder) const
{
    // No separator is added before subFolder, so one of the two parts has to bring it.
    return getShaderPresetsPath(getRelativeFolderPath()) + subFolder + '/' + m_name + ".hvs";
}

QString KvShaderDefinition::sourceFile(const QString& extension) const
{
    return getFolderPath() + '/' + m_name + extension;
}

TRootType KvShaderDefinition::getRootType() const
{
    return mainRootType(type);
}

TRootBlock* KvShaderDefinition::findRootBlock(TRootType rootType) const
{
    // None stands for the main root of this node's own type.
    return m_blocks.findRoot(rootType == TRootType::None ? getRootType() : rootType);
}

void KvShaderDefinition::createDefaultNetwork()
{
    if (getRootType() != TRootType::None)
        m_blocks.emplace<TRootBlock>(m_name, getRootType(), m_name, mainRootX, 0);
}

void KvShaderDefinition::setThumbnailData(QByteArray png)
{
    m_thumbnailData = std::move(png);
    // The size belongs to the absent thumbnail of a loaded file, so new data resets it.
    m_noThumbnailSize = 0;
}

QImage KvShaderDefinition::getThumbnail() const
{
    return m_thumbnailData.isEmpty() ? QImage() : QImage::fromData(m_thumbnailData, "PNG");
}

bool KvShaderDefinition::loadNetwork(int& version, const QString& path)
{
    // The old network goes before the file is read, so a failed load leaves the node without
    // blocks or thumbnail. Type, name and `version` change only on success.
    m_blocks.clear();
    setThumbnailData({});
    makePath(getFolderPath());

    // An explicit path wins over filePath, and the path derived from the tree is the last resort.
    const QString file = !path.isEmpty() ? path : !filePath.isEmpty() ? filePath : sourceFile(networkExtension);
    std::optional<StoredNetwork> stored = readNetworkFile(file);
    if (!stored)
        return false;

    version = stored->header.version;
    type = stored->header.type;
    // The file name counts, not the name stored in the header. That is why rename() can move the
    // file without rewriting it.
    m_name = KvFileIO::getBaseFileName(file);
    // Older files carry no light type, so the node keeps the one it has.
    if (version >= NetworkVersion::withLightType)
        lightType = stored->header.lightType;
    m_thumbnailData = stored->header.thumbnail;
    m_noThumbnailSize = stored->header.noThumbnailSize;
    m_blocks = std::move(stored->blocks);
    for (TRootBlock* root : rootBlocksOf(m_blocks))
        nameRoot(*root, m_name);
    if (TParameterBlock* parameters = findParameterBlock())
        upgradeParameters(*parameters, version);
    return true;
}

bool KvShaderDefinition::loadNetwork()
{
    int version = 0;
    return loadNetwork(version);
}

bool KvShaderDefinition::saveNetwork() const
{
    const NetworkHeader header{.type = type,
                               .name = m_name,
                               .lightType = lightType,
                               .thumbnail = m_thumbnailData,
                               .noThumbnailSize = m_noThumbnailSize};
    // The target follows from the tree position and m_name; filePath is neither used nor updated.
    return makePath(getFolderPath()) && writeNetworkFile(sourceFile(networkExtension), header, m_blocks);
}

bool KvShaderDefinition::writeXmlDescription() const
{
    return makePath(getFolderPath()) && writeNetworkXml(sourceFile(".hvx"), m_name, m_blocks);
}

bool KvShaderDefinition::writeSupportScripts(const TBlockList& /*blocks*/, const InstalledShader& /*shader*/) const
{
    return false;
}

bool KvShaderDefinition::rename(const QString& newName)
{
    if (newName == m_name)
        return true;
    const QString newFilePath = KvFileIO::getFilePath(filePath) + '/' + newName + networkExtension;
    if (QFile::exists(newFilePath)) {
        reportNameTaken(newName);
        return false;
    }
    // The file moves before any member changes, so a failure leaves the node as it was. Unlike a
    // taken name, a failed move is not reported here.
    if (!QFile::rename(filePath, newFilePath))
        return false;

    filePath = newFilePath;
    m_name = newName;
    for (TRootBlock* root : rootBlocksOf(m_blocks))
        nameRoot(*root, m_name);
    return true;
}

KvShaderDefinition* KvShaderDefinition::copyTo(const QString& newFilePath, KvShaderDefinition* folder) const
{
    // Without a folder the copy becomes a sibling of this node.
    if (!folder)
        folder = parent;
    if (!folder)
        return nullptr;

    // Attached before loading and saving, because both derive the folder from the parent.
    KvShaderDefinition* copy = folder->addChild(copyDetached(newFilePath));
    // Reads this shader's file, so unsaved changes in memory are not copied. Loading also sets the
    // name to that of the source file, which is why the new name is assigned again below.
    if (int version = 0; copy->loadNetwork(version, filePath)) {
        copy->m_name = KvFileIO::getBaseFileName(newFilePath);
        copy->lightType = lightType;
        for (TRootBlock* root : rootBlocksOf(copy->m_blocks))
            if (root->caption == m_name)
                root->caption = root->shaderName = copy->m_name;
        if (copy->saveNetwork())
            return copy;
    }
    // Dropping the returned pointer deletes the failed copy.
    folder->removeChild(copy);
    return nullptr;
}

// Copies the node's description without blocks, children or thumbnail data. The result has no
// parent yet.
std::unique_ptr<KvShaderDefinition> KvShaderDefinition::copyDetached(const QString& newFilePath,
                                                                     const QString& newName) const
{
    std::unique_ptr<KvShaderDefinition> copy = makeBlank();
    copy->label = label;
    copy->m_name = newName.isEmpty() ? KvFileIO::getBaseFileName(newFilePath) : newName;
    copy->filePath = newFilePath;
    copy->type = type;
    copy->lightType = lightType;
    copy->pixmap = pixmap;
    return copy;
}

std::unique_ptr<KvShaderDefinition> KvShaderDefinition::makeBlank() const
{
    return std::make_unique<KvShaderDefinition>();
}

// Nothing to upgrade here. loadNetwork() calls this last, when type and light type are already
// set, and only if there is a parameter block.
void KvShaderDefinition::upgradeParameters(TParameterBlock& /*parameters*/, int /*version*/) {}
