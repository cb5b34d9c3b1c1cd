/*
 * Runs the menu of the category tree, which makes, renames and deletes directories on disk. Each
 * of these commands takes the current item through currentDefinition, asks the user, changes the
 * disk and emits its signal only once that has succeeded. The tree's items are not touched here;
 * that is left to whoever receives the signals. The commands expect a current item, and renaming
 * and deleting expect one that is not a type root, which the menu sees to by what it offers.
 */
#include "catalog/KvShaderFolderView.h"

#include "catalog/ApplyFiles.h"
#include "catalog/CatalogTree.h"
#include "common/FileHelpers.h"
#include "common/MessageBoxes.h"
#include "editors/KvTinctorNameDlg.h"
#include "kvcore/KvApp.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>

#include <algorithm>

namespace {

// In pixels; neededWidth never asks for more than this.
constexpr int widestAtFirst = 220;

/// What keeps a folder from being removed, as the user is told it. Empty when there is nothing in it.
QString whatIsLeftIn(const QString& path)
{
    constexpr int namedEntries = 8;
    // Hidden and system entries are listed too, since they also keep a directory from being
    // removed.
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
    if (entries.isEmpty())
        return {};
    QStringList names;
    for (const QFileInfo& entry : entries.mid(0, namedEntries))
        names << entry.fileName() + (entry.isDir() ? "/" : "");
    QString list = names.join(", ");
    // With 11 entries the first 8 are named and the text ends in "and 3 more"; with 8 or fewer all
    // are named.
    if (entries.size() > namedEntries)
        list += QString(" and %1 more").arg(entries.size() - namedEntries);
    return QString("\n\nIt still holds %1.").arg(list);
}

} // namespace

KvShaderFolderView::KvShaderFolderView(QWidget* parent) : TListView(parent)
{
    setAcceptDrops(true);
}

int KvShaderFolderView::neededWidth()
{
    // Collapsed items count too, since the iterator visits the whole tree. A top-level item has
    // depth 1; with an indentation of 20, a label 90 wide two levels below it needs 3 * 20 + 90 =
    // 150. The frame is added on both sides before the cap applies.
    int width = 0;
    for (QTreeWidgetItemIterator item(this); *item; ++item) {
        int depth = 1;
        for (const QTreeWidgetItem* above = (*item)->parent(); above; above = above->parent())
            ++depth;
        width = std::max(width, depth * indentation() + sizeHintForIndex(indexFromItem(*item)).width());
    }
    return std::min(width + 2 * frameWidth(), widestAtFirst);
}

KvShaderDefinition* KvShaderFolderView::folderDefinition(QTreeWidgetItem* item)
{
    const TListViewItem* folderItem = TListViewItem::from(item);
    return folderItem ? folderItem->data.pointer<KvShaderDefinition>() : nullptr;
}

void KvShaderFolderView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is for the current item rather than the one under the pointer, because the slots it
    // calls act on the current item as well.
    const KvShaderDefinition* folder = currentDefinition();
    if (!folder)
        return;
    QMenu menu(this);
    menu.addAction("New Sub Category...", this, &KvShaderFolderView::newFolder);
    // A type root has neither entry; renameFolder builds the new path from the folder's parent.
    if (folder->type != ShaderDefinitionType::TypeRoot) {
        menu.addSeparator();
        menu.addAction("Rename Category...", this, &KvShaderFolderView::renameFolder);
        menu.addAction("Delete Category", this, &KvShaderFolderView::removeFolder);
    }
    menu.addSeparator();
    menu.addAction("Browse to category location...", this, &KvShaderFolderView::browseToFolder);
    menu.exec(event->globalPos());
}

void KvShaderFolderView::newFolder()
{
    const QString name = getName("New Sub Category", "Category name:", {});
    if (name.isEmpty())
        return;
    // The name is tested first, so no directory is made for one that is refused. Both failures end
    // in the message below.
    if (isNewCategoryName(name) && makePath(currentDefinition()->getFolderPath() + '/' + name)) {
        emit folderCreated(name);
        return;
    }
    showCritical("Category Creation Error",
                 QString(R"(Cannot create category "%1." Please check if you have permissions to change this folder.)")
                     .arg(name));
}

void KvShaderFolderView::renameFolder()
{
    KvShaderDefinition* folder = currentDefinition();
    const QString name = getName(QString("Rename Category (%1)").arg(folder->label), "Category name:", folder->label);
    if (name.isEmpty() || name == folder->label)
        return;
    // Collected before the rename, while the definitions still lead to the old paths.
    const QStringList applied = applyFilesBelow(*folder);
    if (isNewCategoryName(name) && QFile::rename(folder->filePath, folder->parent->getFolderPath() + '/' + name)) {
        // The folder is read again below, so a directly connected slot must leave it alive.
        emit folderNameChanged(folder, name);
        // The presets of its shaders stay under the old name, where a new category's shaders would be applied with
        // them.
        forgetApplyFiles(applied, typeRootOf(*folder));
        return;
    }
    showCriticalWithCancel(
        "Category Rename Error",
        QString(R"(Cannot rename category "%1." Please check if you have permissions to change this folder.)")
            .arg(folder->label));
}

void KvShaderFolderView::removeFolder()
{
    KvShaderDefinition* folder = currentDefinition();
    if (!confirm("Remove Category", QString(R"(Do you really want to delete the category "%1?")").arg(folder->label)))
        return;
    if (removeDirectory(folder->filePath)) {
        emit folderRemoved(folder);
        return;
    }
    // What is left is appended after arg() has run, so a "%1" in a file name is not taken for a
    // place marker.
    showCriticalWithCancel("Category Delete Error",
                           QString(R"(Cannot delete category "%1."  Please check if you have permissions to delete )"
                                   "this folder and the folder is empty.")
                                   .arg(folder->label) +
                               whatIsLeftIn(folder->filePath));
}

void KvShaderFolderView::browseToFolder()
{
    kvApp->showURL(currentDefinition()->getFolderPath());
}
