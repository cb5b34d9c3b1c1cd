#pragma once

#include "controls/TListView.h"

class KvShaderDefinition;

/// The tree of shader categories. Its menu makes, renames and removes their directories and signals what it did;
/// shaders that are dropped on a category are moved there, or copied with Ctrl.
class KvShaderFolderView : public TListView {
    Q_OBJECT

public:
    explicit KvShaderFolderView(QWidget* parent = nullptr);

    /// The category or type root that an item shows; null for no item.
    [[nodiscard]] static KvShaderDefinition* folderDefinition(QTreeWidgetItem* item);
    [[nodiscard]] KvShaderDefinition* currentDefinition() const { return folderDefinition(currentItem()); }

    /// The width at which no label of a usual length is cut short, whichever categories are opened.
    [[nodiscard]] int neededWidth();

public slots:
    // These act on the current item.
    void newFolder();
    void renameFolder();
    void removeFolder();
    void browseToFolder();

signals:
    /// The directory now exists below the current item. It may have been there before.
    void folderCreated(const QString& folderName);
    void folderRemoved(KvShaderDefinition* itemToRemove);
    void folderNameChanged(KvShaderDefinition* definition, const QString& newName);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
