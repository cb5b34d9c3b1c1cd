/*
 * Fills the repository tree and translates its items back into what they stand for. A refresh
 * destroys all items, so the state of the tree is saved as paths of item texts and matched against
 * the new items. The query functions at the end decode the two data words that the filling
 * functions write, so both sides must change together.
 */
#include "designer/BlockRepository.h"

#include "common/MessageBoxes.h"
#include "controls/TListView.h"
#include "designer/BlockGroups.h"
#include "designer/SubOutputs.h"

#include <QScrollBar>
#include <QSet>

#include <algorithm>

// An item's first word is its id: 0 for a folder, a catalogue id, the kind of a user block, or -1 less the index of a
// sub-output. Its second word is a user block, or the kind of the blocks in a "User" folder.

namespace {

qint64 repositoryItemId(const TListViewItem* item)
{
    // Null reads as 0, just like a folder, which lets the queries below do without a check of
    // their own.
    return item ? item->data.number() : 0;
}

/// Identifies an item from one filling of the tree to the next.
QStringList pathOf(const QTreeWidgetItem* item)
{
    // Gives the texts from the top level down, such as "Functions", "User" and the block's name.
    // Texts outlive the items, pointers to them would not.
    return item ? pathOf(item->parent()) << item->text(0) : QStringList();
}

void addRepositoryCategory(const TUserBlockList* library, TListView& list, const BlockGroup& group)
{
    TListViewItem* folder = list.addItem(group.title);
    // Only a group with user blocks is divided into "Default" and "User"; in the others the
    // built-in blocks sit directly under the group.
    TListViewItem* builtins = group.userKind ? folder->addChild("Default") : folder;
    for (const auto& [id, label] : offeredBlocks(group.builtins))
        builtins->addChild(label, static_cast<qint64>(id));
    if (!group.userKind)
        return;

    const auto kind = static_cast<qint64>(*group.userKind);
    // The folder is made even without a library, so the tree keeps its shape and the folder can
    // still be asked for its kind.
    TListViewItem* own = folder->addChild("User", {}, kind);
    if (!library)
        return;
    for (const auto& entry : *library) {
        if (entry->kind == group.userKind)
            own->addChild(entry->name, kind, entry.get());
    }
}

void addSubOutputs(TListView& list)
{
    TListViewItem* folder = list.addItem("Output");
    // Index 0 becomes -1 and index 2 becomes -3. The shift by one keeps the first sub-output apart
    // from the 0 of a folder.
    for (int index = 0; index < std::ssize(subOutputs); ++index)
        folder->addChild(subOutputs[index].label, -1 - index);
}

} // namespace

void refreshBlockRepository(const TUserBlockList* library, TListView& list, ShaderDefinitionType definitionType)
{
    QSet<QStringList> openFolders;
    for (QTreeWidgetItemIterator item(&list); *item; ++item) {
        if ((*item)->isExpanded())
            openFolders << pathOf(*item);
    }
    const QStringList current = pathOf(list.currentItem());
    const int scrollPosition = list.verticalScrollBar()->value();

    list.clear();
    for (const BlockGroup& group : blockGroups)
        addRepositoryCategory(library, list, group);
    if (definitionType == ShaderDefinitionType::Surface)
        addSubOutputs(list);

    QTreeWidgetItem* newCurrent = nullptr;
    for (QTreeWidgetItemIterator item(&list); *item; ++item) {
        const QStringList path = pathOf(*item);
        if (openFolders.contains(path))
            (*item)->setExpanded(true);
        // Items with equal texts under one parent share a path; the first of them becomes current.
        if (!newCurrent && path == current)
            newCurrent = *item;
    }
    // The view would otherwise put off its layout, and the scroll bar would not yet have the range
    // that the old position needs.
    list.doItemsLayout();
    list.setContentsPos(0, scrollPosition);
    if (newCurrent) {
        list.setCurrentItem(newCurrent);
        list.scrollToItem(newCurrent);
    }
}

bool checkNewBlockName(const QString& name, const TUserBlockList* library)
{
    // Names are compared exactly, including case. Without a library only the built-in names count.
    const bool predefined = builtinBlockNames().contains(name);
    const auto hasName = [&](const auto& entry) { return entry->name == name; };
    if (!predefined && !(library && std::ranges::any_of(*library, hasName)))
        return true;
    showCritical("Block Name Error", QString("A %1 userBlock named \"%2\" already exists! Please choose another name.")
                                         .arg(predefined ? "predefined" : "user", name));
    return false;
}

bool isBlockItem(const TListViewItem* item)
{
    return repositoryItemId(item) != 0;
}

std::optional<BuiltinId> builtinOf(const TListViewItem* item)
{
    const qint64 id = repositoryItemId(item);
    // The first word of a user block is its kind, which could pass for a catalogue id, so the
    // second word has to rule such items out.
    return id > 0 && !userBlockOf(item) ? std::optional(static_cast<BuiltinId>(id)) : std::nullopt;
}

std::optional<int> subOutputOf(const TListViewItem* item)
{
    const qint64 id = repositoryItemId(item);
    // Undoes the encoding of addSubOutputs: -3 gives index 2 again.
    return id < 0 ? std::optional(static_cast<int>(-1 - id)) : std::nullopt;
}

TUserBlock* userBlockOf(const TListViewItem* item)
{
    return item ? item->data2.pointer<TUserBlock>() : nullptr;
}

std::optional<TUserBlockKind> userFolderKindOf(const TListViewItem* item)
{
    const qint64 kind = item ? item->data2.number() : 0;
    // 0 stands for "no kind" here, so a kind with that value could not be recognised.
    return kind != 0 ? std::optional(static_cast<TUserBlockKind>(kind)) : std::nullopt;
}
