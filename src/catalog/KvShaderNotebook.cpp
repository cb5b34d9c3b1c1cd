/*
 * Fills the folder tree from the catalog on disk and keeps the tree, the icons and the Designer
 * tab in step. Control runs through the tree's current item: a change reaches `folderChanged`,
 * which closes the Designer tab and then gives the icon view its new folder. The definitions
 * belong to `roots`, while tree rows and views just point at them, so the current item is moved
 * away before definitions are deleted. A category's `folderItem` leads back from the definition to
 * its row, and the slots for new, removed and renamed folders depend on that link.
 */
#include "catalog/KvShaderNotebook.h"

#include "catalog/KvShaderFolderView.h"
#include "catalog/KvShaderIconView.h"
#include "catalog/KvShaderIconViewItem.h"
#include "catalog/KvShaderItemView.h"
#include "designer/KvShaderDesignerLayout.h"
#include "kvcore/widgets/KvDynamicDividerWgt.h"

#include <QHBoxLayout>

#include <algorithm>

namespace {

// The Catalog page is added first and has index 0, so the Designer tab goes in, gets its title and
// comes out at this index.
constexpr int designerTabIndex = 1;
constexpr int folderViewWidth = 145;
constexpr QSize smallestFolderView(120, 40);
constexpr QSize smallestItemView(150, 40);

// Declared ahead because this function and `addChildTreeItems` call each other, one level of the
// tree per round.
void addFolderTreeItem(TListViewItem& parentItem, KvShaderDefinition& node);

/// A new item goes before its siblings, so the children are added from the last to the first.
void addChildTreeItems(KvShaderDefinition& node)
{
    // For children A, B, C the rows are added as C, B, A and read A, B, C in the tree. The node's
    // own `folderItem` must be set by now, as it is the parent of the new rows.
    for (int index = node.getNumChildren() - 1; index >= 0; --index)
        addFolderTreeItem(*node.folderItem, *node.getChild(index));
}

void addFolderTreeItem(TListViewItem& parentItem, KvShaderDefinition& node)
{
    // Shaders appear as icons, not as rows, so no `folderItem` is set for them here.
    if (isShader(node))
        return;
    node.folderItem = parentItem.addChild(node.label, &node);
    addChildTreeItems(node);
}

} // namespace

// The initializers follow the order of declaration in the class: the library and the pages exist
// before the designer layout and the item view that are built on them. The two views get no parent
// here and are handed to the divider in `buildCatalogPage`.
KvShaderNotebook::KvShaderNotebook(QWidget* parent, const QString& name, bool flat)
    : KvShaderTabWidget(parent, name, flat), catalogPage(addPage(tr("Catalog"))), designerPage(addPage(tr("Designer"))),
      designerLayout(new KvShaderDesignerLayout(designerPage)), folderView(new KvShaderFolderView),
      m_itemView(new KvShaderItemView(&blockLibrary))
{
    designerPage->setObjectName(name + "DesignerPage");
    // The page leaves the tab bar but stays alive. From here on, `indexOf(designerPage) < 0` is
    // the test for a closed Designer page.
    removeTab(designerTabIndex);
    // Sorting would undo the order that the reversed insertion of rows produces.
    folderView->setSortingEnabled(false);
    // The signals must be connected before the first load, because `restoreSelection` fills the
    // icon view by way of `folderChanged`.
    connectViews();
    reloadUserBlocks(blockLibrary);
    reloadCatalog();
    buildCatalogPage(name);

    // Nothing was selected before the first load, so `reloadCatalog` has fallen back to the
    // Surface root. Its first child is selected if it is a shader; a category there leaves the
    // icons without this initial choice.
    const KvShaderDefinition& surfaces = *roots.front();
    if (surfaces.getNumChildren() > 0 && isShader(*surfaces.getChild(0)))
        m_itemView->selectDefinition(surfaces.getChild(0));
}

KvShaderNotebook::~KvShaderNotebook()
{
    // Whoever listens may be half destroyed already, and the widgets must go before what they borrow.
    disconnect();
    // The members, `roots` and `blockLibrary` among them, are destroyed when this body ends, and
    // the base class would delete remaining child widgets only after that. Hence the explicit
    // deletes.
    delete designerPage;
    delete catalogPage;
}

void KvShaderNotebook::buildCatalogPage(const QString& name)
{
    folderView->setObjectName(name + "FolderView");
    folderView->setMinimumSize(smallestFolderView);
    folderView->setHeaderLabel(tr("Shader Categories"));

    m_itemView->setObjectName(name + "ItemView");
    m_itemView->setMinimumSize(smallestItemView);

    auto* divider = new KvDynamicDividerWgt(folderView, m_itemView, catalogPage, Qt::Vertical, name + "Divider",
                                            KvDynamicDividerWgt::ToggleBar);
    divider->setToggleDirection(KvDynamicDividerWgt::ToggleFirst);
    divider->setResizeType(KvDynamicDividerWgt::KeepFirstExtent);
    // The tree starts with at least 145 pixels: one that needs 180 gets 180, one that needs 90
    // gets 145. The width is measured from the rows, so the catalog must be loaded before this
    // runs.
    divider->setPreferredWidgetExtent(0, std::max(folderViewWidth, folderView->neededWidth()));

    catalogPage->setObjectName(name + "CatalogPage");
    auto* layout = new QHBoxLayout(catalogPage);
    layout->setContentsMargins({});
    layout->addWidget(divider);
}

void KvShaderNotebook::connectViews()
{
    connect(folderView, &QTreeWidget::currentItemChanged, this, &KvShaderNotebook::folderChanged);
    connect(folderView, &KvShaderFolderView::folderCreated, this, &KvShaderNotebook::addShaderFolder);
    connect(folderView, &KvShaderFolderView::folderRemoved, this, &KvShaderNotebook::removeShaderFolder);
    connect(folderView, &KvShaderFolderView::folderNameChanged, this, &KvShaderNotebook::renameShaderFolder);
    connect(m_itemView, &KvShaderItemView::selectionChanged, this, &KvShaderNotebook::shaderViewSelectionChanged);
    connect(m_itemView, &KvShaderItemView::shaderViewClicked, this, &KvShaderNotebook::shaderItemDoubleClicked);
    connect(m_itemView->iconView, &KvShaderIconView::shaderLeaving, this, &KvShaderNotebook::closeDesignerPage);
}

void KvShaderNotebook::reloadCatalog()
{
    // The selection is remembered by path and category, since `clearCatalog` destroys the
    // definition that `selected` points to.
    const KvShaderDefinition* selected = folderView->currentDefinition();
    const QString path = selected ? selected->filePath : QString();
    const ShaderDefinitionType category = selected ? selected->categoryType : ShaderDefinitionType::Surface;

    clearCatalog();
    roots = loadTypeRoots();
    // The roots go in from last to first for the same reason as the children.
    std::for_each(roots.rbegin(), roots.rend(), [this](const auto& root) {
        root->folderItem = folderView->addItem(root->label, root.get());
        addChildTreeItems(*root);
    });
    restoreSelection(path, category);
}

void KvShaderNotebook::clearCatalog()
{
    // Showing no folder makes the icons and the Designer page let go of their definitions.
    folderView->setCurrentItem(nullptr);
    // The rows carry pointers to the definitions, so they go before `roots` does.
    folderView->clear();
    roots.clear();
}

void KvShaderNotebook::restoreSelection(const QString& path, ShaderDefinitionType category)
{
    // The folder may have vanished from the disk, and a definition without a row cannot be made
    // current; in both cases the type root takes over. This relies on `roots` holding one for the
    // category.
    const KvShaderDefinition* node = path.isEmpty() ? nullptr : findDefinitionByPath(roots, path);
    if (!node || !node->folderItem)
        node = std::ranges::find(roots, category, &KvShaderDefinition::categoryType)->get();
    folderView->setCurrentItem(node->folderItem);
    folderView->scrollToItem(node->folderItem);
}

void KvShaderNotebook::addShaderFolder(const QString& folderName)
{
    // The new folder goes below the current row, so a category or type root must be current when
    // the signal arrives.
    KvShaderDefinition& parent = *folderView->currentDefinition();
    // A folder that the catalog already knows gets no second row; its parent is just expanded.
    if (!findDefinitionByPath(roots, parent.getFolderPath() + '/' + folderName))
        addFolderTreeItem(*parent.folderItem, *loadCategory(parent, folderName));
    parent.folderItem->setExpanded(true);
}

void KvShaderNotebook::removeShaderFolder(KvShaderDefinition* definition)
{
    KvShaderDefinition& parent = *definition->parent;
    // Making the parent current first runs `folderChanged` if the doomed folder was on show, so
    // the views drop its definitions before they are deleted. A type root has no parent and must
    // not be passed here.
    folderView->setCurrentItem(parent.folderItem);
    // Deleting a row also removes it from the tree together with its child rows.
    delete definition->folderItem;
    parent.removeChild(definition);
}

void KvShaderNotebook::renameShaderFolder(KvShaderDefinition* definition, const QString& newName)
{
    definition->folderItem->setText(0, newName);
    setFolderName(*definition, newName);
}

void KvShaderNotebook::folderChanged(QTreeWidgetItem* item)
{
    // The designer lets go of its shader while the old folder is still on show. `item` is null
    // when `clearCatalog` unsets the current row.
    closeDesignerPage();
    m_itemView->setFolder(KvShaderFolderView::folderDefinition(item));
}

void KvShaderNotebook::shaderItemDoubleClicked(KvShaderIconViewItem* item, int which)
{
    applyCatalogShader(item->definition, which);
}

void KvShaderNotebook::shaderViewSelectionChanged(KvShaderIconViewItem* item)
{
    // Losing the current icon leaves the Designer tab as it is; other paths, such as a change of
    // folder, close it.
    if (!item)
        return;
    if (!isShader(*item->definition)) {
        closeDesignerPage();
        return;
    }
    // A lone ampersand would be taken for a mnemonic.
    const QString title = tr("Designer (%1)").arg(QString(item->caption).replace('&', "&&"));
    if (indexOf(designerPage) < 0)
        insertTab(designerTabIndex, designerPage, title);
    else
        setTabText(designerTabIndex, title);
}

void KvShaderNotebook::closeDesignerPage()
{
    // Several signals lead here, often with the page closed already, so a repeated call does
    // nothing.
    if (indexOf(designerPage) < 0)
        return;
    // The layout must drop its definition here, because callers such as `clearCatalog` go on to
    // delete it.
    designerLayout->setDefinition(nullptr, &blockLibrary);
    removeTab(designerTabIndex);
}
