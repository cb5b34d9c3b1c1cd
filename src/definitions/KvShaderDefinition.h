#pragma once

#include "blocks/TBlockList.h"
#include "blocks/TRootBlock.h"
#include "common/ShaderDefinitionType.h"
#include "definitions/LightType.h"

#include <QImage>
#include <QPixmap>

#include <memory>
#include <vector>

class KvShaderIconViewItem;
class TListViewItem;

/// The main shader of a definition, as a compile has installed it among the host's generated shaders.
struct InstalledShader {
    QString path;
    QString compiledBaseName; ///< The name of the compiled file, without its extension.
    QString ending;           ///< What the renderer wants appended to that name in every installed file; mostly empty.
};

/// A node of the shader catalog: the root of a shader type's tree, a folder, or a shader with its network and
/// thumbnail. A shader's name and place in the tree decide the name and folder of every file that belongs to it.
///
/// All nodes of a tree are of that shader type's class (definitions/types), so any of them can make further ones.
class KvShaderDefinition {
public:
    /// The `categoryType` of a node that is in no tree yet.
    static constexpr auto noCategory = static_cast<ShaderDefinitionType>(8);

    explicit KvShaderDefinition(QString label = {}, QString name = {}, QString filePath = {},
                                ShaderDefinitionType type = ShaderDefinitionType::None);
    virtual ~KvShaderDefinition();
    Q_DISABLE_COPY_MOVE(KvShaderDefinition)

    QString getName() const { return m_name; }
    QString getLabel() const { return label; }
    QString getFilePath() const { return filePath; }
    QPixmap getPixmap() const { return pixmap; }

    // The tree. A node owns its children.

    int getNumChildren() const { return static_cast<int>(m_children.size()); }
    KvShaderDefinition* getChild(int index) const { return m_children[index].get(); }
    /// Appends a node, which takes this one's `categoryType`, and returns it.
    KvShaderDefinition* addChild(std::unique_ptr<KvShaderDefinition> child);
    /// Takes a child out of the tree; dropping the result deletes it with its subtree. Null when it is no child.
    std::unique_ptr<KvShaderDefinition> removeChild(const KvShaderDefinition* child);
    /// Deletes the children, the network, the thumbnail and the icon.
    void clear();

    // Paths, built from the node's place in its tree. A node that is in no tree has empty folder paths.

    /// The absolute source folder: a shader's holds its network file and its generated sources.
    QString getFolderPath() const;
    /// The same folder from its type folder on, such as "Surface/Metals".
    QString getRelativeFolderPath() const;
    /// The folder into which the compiled shaders are installed.
    QString getCompiledShaderFolder() const;
    /// `subFolder` is empty or begins with a slash.
    QString getPresetScriptPath(const QString& subFolder = {}) const;

    // The network.

    TBlockList& getBlocks() { return m_blocks; }
    const TBlockList& getBlocks() const { return m_blocks; }
    /// The type of the main root block; None for a node that is no shader.
    TRootType getRootType() const;
    /// The first root of that type, or null. None stands for the main type.
    TRootBlock* findRootBlock(TRootType rootType = TRootType::None) const;
    TParameterBlock* findParameterBlock() const { return m_blocks.findParameterBlock(); }
    /// Appends the blocks with which a new shader starts. A light's `lightType` must be set before.
    virtual void createDefaultNetwork();

    // The thumbnail, kept as PNG bytes; empty when there is none.

    const QByteArray& getThumbnailData() const { return m_thumbnailData; }
    void setThumbnailData(QByteArray png);
    /// Null when there is no thumbnail or it does not decode.
    QImage getThumbnail() const;

    // Files. What is written replaces its file atomically.

    /// Replaces network, thumbnail, type, light type and name with those of a network file of any version, upgraded
    /// to the current one. The file is `path`, else `filePath`, else the one that `saveNetwork` writes. When it cannot
    /// be read, or holds no shader, the node is left without network and thumbnail.
    [[nodiscard]] bool loadNetwork(int& version, const QString& path = {});
    [[nodiscard]] bool loadNetwork();
    /// Writes the network file that the node's name and place in the tree give, whatever `filePath` says.
    [[nodiscard]] bool saveNetwork() const;
    /// Writes the network as an XML document beside the network file.
    [[nodiscard]] bool writeXmlDescription() const;
    /// Writes the scripts through which the host uses the shader, once `blocks` has been compiled and installed. They
    /// describe `blocks`, not the node's own network. Stops at the first that fails.
    [[nodiscard]] virtual bool writeSupportScripts(const TBlockList& blocks, const InstalledShader& shader) const;

    /// Renames the shader, its roots and its network file, which is not rewritten. A name that is taken is reported to
    /// the user; after any failure nothing has changed.
    [[nodiscard]] bool rename(const QString& newName);
    /// Copies the shader as it is stored, under the base name of `newFilePath`, into `folder` or else beside this one,
    /// and saves the copy. That folder owns the result. Null, with no node and no file left, when either step fails.
    [[nodiscard]] KvShaderDefinition* copyTo(const QString& newFilePath, KvShaderDefinition* folder = nullptr) const;
    /// A node of the same class, label, type, light type and icon, with no parent and no network. No file is touched.
    /// Without `newName` it is named after its file.
    [[nodiscard]] std::unique_ptr<KvShaderDefinition> copyDetached(const QString& newFilePath,
                                                                   const QString& newName = {}) const;

    QString label;    ///< What the catalog shows.
    QString filePath; ///< The network file of a shader, the directory of a folder; empty for a type root.
    ShaderDefinitionType type;
    ShaderDefinitionType categoryType = noCategory; ///< The shader type of the node's tree; set on a type root by hand.
    LightType lightType = LightType::None;
    KvShaderDefinition* parent = nullptr; ///< Changed only by `addChild` and `removeChild`.
    QPixmap pixmap;                       ///< An icon that the catalog may give the node.

    KvShaderIconViewItem* iconItem = nullptr; ///< Shows the node among the catalog's icons; not owned.
    TListViewItem* folderItem = nullptr;      ///< Shows a folder or type root in the category tree; not owned.

protected:
    /// An empty node of the same class.
    virtual std::unique_ptr<KvShaderDefinition> makeBlank() const;
    /// Adds to the user parameters what a network file of that version lacks.
    virtual void upgradeParameters(TParameterBlock& parameters, int version);

private:
    /// The file with that extension that is named after the shader, in its source folder.
    QString sourceFile(const QString& extension) const;

    QString m_name;
    std::vector<std::unique_ptr<KvShaderDefinition>> m_children;
    TBlockList m_blocks;
    QByteArray m_thumbnailData;
    qint32 m_noThumbnailSize = 0; ///< How the loaded file said that it has no thumbnail.
};
