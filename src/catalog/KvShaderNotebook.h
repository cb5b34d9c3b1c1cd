#pragma once

#include "blocks/TUserBlock.h"
#include "catalog/CatalogTree.h"
#include "controls/KvShaderTabWidget.h"
#include "scripts/VolumeType.h"

class KvShaderDesignerLayout;
class KvShaderFolderView;
class KvShaderItemView;
class QTreeWidgetItem;

/// A camera that is to be made for a volume shader.
struct NewVolumeCamera {
    QString name; ///< Empty when the user has cancelled.
    VolumeType kind = VolumeType::None;
};

/// The catalog: a page with the category tree and the shaders' icons, and a Designer page while a shader is selected.
/// It owns the catalog's definitions and the user's block library.
class KvShaderNotebook : public KvShaderTabWidget {
    Q_OBJECT

public:
    /// The names of the notebook's widgets begin with `name`.
    KvShaderNotebook(QWidget* parent, const QString& name, bool flat);
    ~KvShaderNotebook() override;

    /// Reads the catalog from the disk again and selects the same category, or else its type root. The Designer page
    /// is closed without a question.
    void reloadCatalog();

    /// Applies a shader, compiling it first when its scripts are stale, or carries the "Reset Shader" item out.
    /// `which` is one of the `ApplyTo` numbers.
    void applyCatalogShader(KvShaderDefinition* definition, int which);

    [[nodiscard]] static NewVolumeCamera getNewCameraName(const QString& defaultName);

    [[nodiscard]] KvShaderItemView* itemView() const { return m_itemView; }

    TUserBlockList blockLibrary;
    TypeRoots roots;
    KvShaderPage* const catalogPage;
    KvShaderPage* const designerPage;
    KvShaderDesignerLayout* const designerLayout;
    KvShaderFolderView* const folderView;

private slots:
    // The category tree has changed the directory by the time it signals.
    void addShaderFolder(const QString& folderName);
    void removeShaderFolder(KvShaderDefinition* definition);
    void renameShaderFolder(KvShaderDefinition* definition, const QString& newName);

    void folderChanged(QTreeWidgetItem* item);
    void shaderItemDoubleClicked(KvShaderIconViewItem* item, int which);
    void shaderViewSelectionChanged(KvShaderIconViewItem* item);

private:
    void buildCatalogPage(const QString& name);
    void connectViews();
    void clearCatalog();
    void restoreSelection(const QString& path, ShaderDefinitionType category);
    void closeDesignerPage();

    KvShaderItemView* const m_itemView;
};
