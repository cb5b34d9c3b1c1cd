/*
 * Carries out the commands of the block repository: a click puts an item on the canvas, and a
 * context menu offers what suits the item under the cursor. The commands take no argument but look
 * up the list's current item, so that item has to be set before they run. Commands that change
 * user blocks work on the block and its file, then have the editor reload the library. New names
 * go through one shared prompt, which repeats until a name is accepted or the user cancels.
 */
#include "common/FileHelpers.h"
#include "common/MessageBoxes.h"
#include "common/StandardFolders.h"
#include "controls/TListView.h"
#include "designer/BlockRepository.h"
#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "editors/KvTinctorNameDlg.h"
#include "kvcore/KvApp.h"
#include "kvcore/KvFileIO.h"

#include <QFile>
#include <QMenu>

#include <functional>
#include <tuple>

namespace {

QString kindName(TUserBlockKind kind)
{
    return kind == TUserBlockKind::Function ? "Function" : "Macro";
}

QString folderOf(TUserBlockKind kind)
{
    return kind == TUserBlockKind::Function ? getFunctionBlocksPath() : getMacroBlocksPath();
}

// Rename and duplicate give only a title, so they share the default label and propose no name.
// Creating a block fills in all three.
struct NamePrompt {
    QString title;
    QString label = "Enter new name of userBlock:";
    QString proposal;
};

/// Asks until the user gives a name that no block has and that `take` accepts. Empty when they cancel.
QString askForBlockName(const NamePrompt& prompt, const TUserBlockList* library,
                        const std::function<bool(const QString&)>& take)
{
    // `take` runs only on a name that has passed the library check. This order matters because
    // `take` may act on the name, as it does when renaming, and not merely test it.
    return getAcceptedName(prompt.title, prompt.label, prompt.proposal,
                           [&](const QString& name) { return checkNewBlockName(name, library) && take(name); });
}

void reportFailedSave(const QString& path)
{
    showCritical("Save Error", QString("Cannot save block to %1").arg(path));
}

// The user has already been told when this returns false, so callers need the result only to
// decide whether to go on.
bool saveOrReport(const TUserBlock& entry)
{
    const bool saved = entry.save();
    if (!saved)
        reportFailedSave(entry.filePath);
    return saved;
}

std::unique_ptr<TUserBlock> makeUserBlock(TUserBlockKind kind, const QString& name)
{
    // The path follows from the kind's folder and the name, and either kind starts out with the
    // type Float. Nothing is written to disk until the block is saved.
    const QString path = userBlockPath(folderOf(kind), name);
    if (kind == TUserBlockKind::Function)
        return std::make_unique<TFunction>(TDataType::Float, name, path);
    return std::make_unique<TMacro>(TDataType::Float, name, path);
}

void addUserFolderEntries(QMenu& menu, KvShaderDesigner* designer, TUserBlockKind kind)
{
    menu.addAction("New " + kindName(kind) + "...", designer, &KvShaderDesigner::newTool);
    menu.addSeparator();
    if (kind == TUserBlockKind::Macro) {
        menu.addAction("Macro from shader source (*.sl)...", designer, &KvShaderDesigner::newToolFromShaderSource);
        menu.addSeparator();
    }
    menu.addAction("Browse to folder location...", designer, &KvShaderDesigner::browseToFolder);
}

void addUserBlockEntries(QMenu& menu, KvShaderDesigner* designer, const QString& kind)
{
    // This separator sets the entries apart from "Add to Network" when that entry comes before
    // them.
    menu.addSeparator();
    menu.addAction("Edit " + kind + "...", designer, &KvShaderDesigner::toolprops);
    menu.addSeparator();
    menu.addAction("Rename " + kind + "...", designer, &KvShaderDesigner::toolRename);
    menu.addAction("Duplicate " + kind + "...", designer, &KvShaderDesigner::toolDuplicate);
    menu.addAction("Delete " + kind, designer, &KvShaderDesigner::toolDelete);
    menu.addSeparator();
    menu.addAction("Export " + kind + "...", designer, &KvShaderDesigner::exportXML);
}

} // namespace

TListViewItem* KvShaderDesigner::currentItem() const
{
    return TListViewItem::from(repositoryList->currentItem());
}

void KvShaderDesigner::toolBoxItemClicked(QTreeWidgetItem* item)
{
    const TListViewItem* chosen = TListViewItem::from(item);
    KvShaderEditorClient* canvas = editor->client;
    // Sub-outputs take a screen position, so the canvas's top left corner is converted. The other
    // two kinds take a canvas point. An item of none of the three kinds adds nothing.
    if (const auto which = subOutputOf(chosen))
        canvas->createNewSubOutputBlock(*which, canvas->mapToGlobal({0, 0}));
    else if (const TUserBlock* entry = userBlockOf(chosen))
        canvas->addBlock(entry->instantiate(KvShaderEditorClient::defaultPosition));
    else if (const auto id = builtinOf(chosen))
        canvas->createBlockById(*id, KvShaderEditorClient::defaultPosition);
}

void KvShaderDesigner::toolBoxRightMouseDown(const QPoint& position)
{
    TListViewItem* item = TListViewItem::from(repositoryList->itemAt(position));
    QMenu menu(repositoryList);
    // The tests are independent, so a user block can get both the entry that adds it and those
    // that edit it.
    if (const auto kind = userFolderKindOf(item))
        addUserFolderEntries(menu, this, *kind);
    if (isBlockItem(item))
        menu.addAction("Add to Network", this, &KvShaderDesigner::toolAdd);
    if (const TUserBlock* entry = userBlockOf(item))
        addUserBlockEntries(menu, this, kindName(entry->kind));
    if (menu.isEmpty())
        return;
    // The entries act on the current item, so the clicked one is made current before the menu
    // opens. This happens only once the menu is known to have entries.
    repositoryList->setCurrentItem(item);
    menu.exec(repositoryList->viewport()->mapToGlobal(position));
}

void KvShaderDesigner::toolAdd()
{
    toolBoxItemClicked(currentItem());
}

void KvShaderDesigner::toolprops()
{
    TUserBlock* entry = userBlockOf(currentItem());
    if (!entry)
        return;
    // A cancelled editor leaves the block as it was.
    std::ignore = entry->editParameters();
    saveOrReport(*entry);
    editor->reloadLibrary();
}

void KvShaderDesigner::toolRename()
{
    TUserBlock* entry = userBlockOf(currentItem());
    if (!entry)
        return;
    // The block is renamed while the prompt is still open, so a refused name leads to another
    // question. After the prompt only saving is left to do.
    const auto rename = [entry](const QString& name) { return entry->rename(name); };
    if (askForBlockName({QString("Rename Block (%1)").arg(entry->name)}, editor->library, rename).isEmpty())
        return;
    saveOrReport(*entry);
    editor->reloadLibrary();
}

void KvShaderDesigner::toolDuplicate()
{
    const TUserBlock* entry = userBlockOf(currentItem());
    if (!entry)
        return;
    // The copy goes beside the original's file, wherever that lies, and not into the standard
    // folder of its kind.
    const QString folder = KvFileIO::getFilePath(entry->filePath);
    const auto isFree = [&folder](const QString& name) {
        const QString complaint = "The userBlock named \"%1\" already exists! Please choose another name.";
        // The library check alone does not cover a file that lies in the folder without being in
        // the library, so the disk is asked too.
        const bool taken = QFile::exists(userBlockPath(folder, name));
        if (taken)
            showCriticalWithCancel("Block Creation Error", complaint.arg(name));
        return !taken;
    };
    const QString name = askForBlockName({QString("Duplicate Block (%1)").arg(entry->name)}, editor->library, isFree);
    if (name.isEmpty())
        return;
    if (const QString path = userBlockPath(folder, name); !entry->cloneAs(path))
        reportFailedSave(path);
    editor->reloadLibrary();
}

void KvShaderDesigner::toolDelete()
{
    const TUserBlock* entry = userBlockOf(currentItem());
    // The question names the block, so it is asked only when there is one.
    if (!entry ||
        !confirm("Delete Block", QString("This will delete userBlock \"%1\". Are you sure?").arg(entry->name)))
        return;
    QFile::remove(entry->filePath);
    editor->reloadLibrary();
}

void KvShaderDesigner::newTool()
{
    // The kind comes from the folder item that is current. With any other item nothing happens.
    const auto kind = userFolderKindOf(currentItem());
    if (!kind)
        return;
    const QString noun = kindName(*kind);
    const QString folder = folderOf(*kind);
    const auto isFree = [&](const QString& name) {
        // A new function calls itself by its name, which a macro never puts into the source.
        if (*kind == TUserBlockKind::Function && !acceptRslName("function", name))
            return false;
        const QString complaint =
            "The %1 named \"%2\" could not be created! The %1 already exists. Please choose another name.";
        const bool taken = QFile::exists(userBlockPath(folder, name));
        // Both places are filled in one call, so a name that itself contains "%1" is left as
        // typed.
        if (taken)
            showCritical(noun + " Creation Error", complaint.arg(noun.toLower(), name));
        return !taken;
    };
    // For a macro this gives the title "Create Macro", the label "Macro name:" and the proposal
    // "MyMacro".
    const QString name = askForBlockName({"Create " + noun, noun + " name:", "My" + noun}, editor->library, isFree);
    if (name.isEmpty())
        return;

    // Saved before it is edited, so that no work goes into a block that cannot be stored.
    makePath(folder);
    const std::unique_ptr<TUserBlock> entry = makeUserBlock(*kind, name);
    if (!saveOrReport(*entry))
        return;
    // Accepting the editor saves a second time, now with the edits. Cancelling removes the file
    // that the first save made, so an abandoned block leaves nothing behind.
    if (entry->editParameters())
        saveOrReport(*entry);
    else
        QFile::remove(entry->filePath);
    editor->reloadLibrary();
}

void KvShaderDesigner::newToolFromShaderSource()
{
    macroFromShaderSource(*editor->client, true, false);
    editor->reloadLibrary();
}

void KvShaderDesigner::exportXML()
{
    const TUserBlock* entry = userBlockOf(currentItem());
    // An empty path stands both for no user block and for an export that gave no file, and neither
    // shows a message.
    const QString path = entry ? entry->exportXml() : QString();
    if (path.isEmpty())
        return;
    // The values follow the order of the buttons below, so the answer can be compared with them:
    // Ok is 0 and Browse is 1.
    enum Answer { Ok, Browse };
    if (askQuestion(tr("Export Complete"), tr("Exported") + ":\n" + path, {"&Ok", tr("Browse to file location")}, Ok) ==
        Browse)
        kvApp->showURL(KvFileIO::getFilePath(path));
}

void KvShaderDesigner::browseToFolder()
{
    if (const auto kind = userFolderKindOf(currentItem()))
        kvApp->showURL(folderOf(*kind));
}
