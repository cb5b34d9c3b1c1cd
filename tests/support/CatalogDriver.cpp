/*
 * Puts shaders into the catalog folder and works the notebook that shows them through simulated
 * mouse, menu and drag events. Tree items and icons are found by path or caption, scrolled into
 * view, and turned into viewport points that the event functions aim at. Nothing is cached between
 * calls, so each lookup sees the notebook as it stands. A drag is made in steps: the pull from the
 * icon, the enter and move over the target, and the drop if both were accepted.
 */
#include "support/CatalogDriver.h"

#include "blocks/TParameterBlock.h"
#include "catalog/KvShaderFolderView.h"
#include "catalog/KvShaderIconView.h"
#include "catalog/KvShaderIconViewItem.h"
#include "catalog/KvShaderItemView.h"
#include "catalog/TMyTextDrag.h"
#include "common/StandardFolders.h"
#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderDesignerLayout.h"
#include "designer/KvShaderEditor.h"
#include "support/Dialogs.h"
#include "support/Menus.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/TestCatalog.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Climbs to the top item, whose definition gives the folder of the type, and appends the item
// texts on the way back. With "Surface" as that folder, an item "Metals" below it gives
// "Surface/Metals".
QString pathOf(QTreeWidgetItem* item)
{
    if (!item->parent())
        return KvShaderFolderView::folderDefinition(item)->getRelativeFolderPath();
    return pathOf(item->parent()) + '/' + item->text(0);
}

// Turns the first step of a catalog path back into its type by trying the folder of each listed
// type. A name that matches none throws, so a mistyped path in a test shows up at once.
ShaderDefinitionType typeOfFolder(const QString& folder)
{
    using enum ShaderDefinitionType;
    for (const ShaderDefinitionType type : {Surface, Light, Displacement, Volume, Imager})
        if (shaderTypeFolder(type) == folder)
            return type;
    throw std::invalid_argument("no such type folder: " + folder.toStdString());
}

} // namespace

QString catalogFile(const QString& path)
{
    return getDataPath() + "/Shaders/Src/" + path;
}

// For "Surface/Metals/Steel", the last step "Steel" becomes the name, the first picks the root of
// the type, and the "Metals" that is left becomes a folder below it. The name has to be taken off
// before the loop, or it would become a folder too.
void putShader(const QString& path, LightType lightType)
{
    QStringList steps = path.split('/');
    const QString name = steps.takeLast();
    TestCatalog catalog;
    KvShaderDefinition* folder = &catalog.root(typeOfFolder(steps.takeFirst()));
    for (const QString& step : steps)
        folder = &TestCatalog::addFolder(*folder, step);
    KvShaderDefinition& shader = TestCatalog::addShader(*folder, name, lightType);
    // A required input without a source gets a constant, since the shader has to compile with
    // nothing connected there. Inputs that the default network already feeds are left alone.
    for (const auto& input : shader.findRootBlock()->inputs)
        if (input->flags.testFlag(TPortFlag::Required) && !input->source)
            input->constant = "0.5";
    ASSERT_TRUE(shader.saveNetwork());
}

void putTintedShader(const QString& name, const QString& tint)
{
    TestCatalog catalog;
    KvShaderDefinition& shader = catalog.addShader(ShaderDefinitionType::Surface, name);
    // The type of the output decides what may be connected, while the property class and the
    // stored text below belong to the parameter's value. All are set before the network is saved,
    // or the stored file would lack them.
    TShaderOutput* parameter =
        shader.findParameterBlock()->addOutput("Tint", TDataType::Color, TPortFlag::FixedVariable);
    parameter->propertyClass = TPropertyClass::Color;
    parameter->value = tint;
    feed(shader.findRootBlock(), {parameter});
    ASSERT_TRUE(shader.saveNetwork());
}

void expectNamePrompt(const QString& title, const QString& answer)
{
    // The lambda copies title and answer, because it runs only when the dialog comes up, after
    // this function has returned.
    expectAnyDialog([=](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), title);
        auto* field = dialog.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // Set and not typed, so that it gets past the field's mask as a preset text does.
        field->setText(answer);
        // Ends the dialog's event loop with the result that a user's choice would give. If the
        // field is missing, the assertion leaves the lambda before this point, and the dialog
        // handling reports the dialog as left open and closes it.
        dialog.done(answer.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
    });
}

KvShaderIconView& CatalogDriver::iconView() const
{
    return *m_notebook.itemView()->iconView;
}

KvShaderEditor& CatalogDriver::editor() const
{
    return *m_notebook.designerLayout->designer->editor;
}

QStringList CatalogDriver::tabs() const
{
    QStringList titles;
    for (int index = 0; index < m_notebook.count(); ++index)
        titles << m_notebook.tabText(index);
    return titles;
}

// The iterator goes depth first, with a parent before its children, and also visits items inside
// collapsed folders.
QStringList CatalogDriver::categories() const
{
    QStringList paths;
    for (QTreeWidgetItemIterator item(m_notebook.folderView); *item; ++item)
        paths << pathOf(*item);
    return paths;
}

QStringList CatalogDriver::icons() const
{
    QStringList captions;
    for (int row = 0; row < iconView().count(); ++row)
        captions << KvShaderIconViewItem::from(iconView().item(row))->caption;
    return captions;
}

// The captions are collected row by row, so the index of a caption is also its row. Of several
// icons with the same caption, the first is taken.
KvShaderDefinition& CatalogDriver::shader(const QString& caption) const
{
    const KvShaderIconViewItem* icon = KvShaderIconViewItem::from(iconView().item(icons().indexOf(caption)));
    if (!icon)
        throw std::invalid_argument("no such icon: " + caption.toStdString());
    return *icon->definition;
}

// Scrolling comes first because it also opens the parents of the item and moves the contents. A
// rectangle read before that would not match where the item ends up.
QPoint CatalogDriver::categoryPosition(const QString& path) const
{
    KvShaderFolderView* tree = m_notebook.folderView;
    for (QTreeWidgetItemIterator item(tree); *item; ++item) {
        if (pathOf(*item) == path) {
            tree->scrollToItem(*item);
            return tree->visualItemRect(*item).center();
        }
    }
    throw std::invalid_argument("no such category: " + path.toStdString());
}

QPoint CatalogDriver::iconPosition(const QString& caption) const
{
    // The bottom right corner stands for empty space, which holds as long as the icons do not fill
    // the grid that far.
    if (caption.isEmpty())
        return iconView().viewport()->rect().bottomRight();
    iconView().scrollToItem(shader(caption).iconItem);
    return iconView().visualItemRect(shader(caption).iconItem).center();
}

void CatalogDriver::clickTab(int index) const
{
    QTest::mouseClick(m_notebook.tabBar(), Qt::LeftButton, {}, m_notebook.tabBar()->tabRect(index).center());
}

void CatalogDriver::clickCategory(const QString& path) const
{
    QTest::mouseClick(m_notebook.folderView->viewport(), Qt::LeftButton, {}, categoryPosition(path));
}

void CatalogDriver::clickIcon(const QString& caption) const
{
    QTest::mouseClick(iconView().viewport(), Qt::LeftButton, {}, iconPosition(caption));
}

void CatalogDriver::doubleClickIcon(const QString& caption) const
{
    clickIcon(caption);
    // The position is asked for again, in case the first click has moved the contents.
    QTest::mouseDClick(iconView().viewport(), Qt::LeftButton, {}, iconPosition(caption));
}

QStringList CatalogDriver::categoryMenu(const QString& path, const QString& choice) const
{
    return useContextMenu(m_notebook.folderView->viewport(), categoryPosition(path), choice);
}

QStringList CatalogDriver::iconMenu(const QString& caption, const QString& choice) const
{
    return useContextMenu(iconView().viewport(), iconPosition(caption), choice);
}

// Presses on the icon and moves 30 pixels up with the left button held, which makes the view begin
// its own drag. `sendEvent` returns after the event is handled, so `draggedDefinition` can be
// checked right away.
std::unique_ptr<TMyTextDrag> CatalogDriver::startDrag(const QString& caption) const
{
    QWidget* grid = iconView().viewport();
    const QPoint start = iconPosition(caption);
    QTest::mousePress(grid, Qt::LeftButton, {}, start);
    QMouseEvent pull(QEvent::MouseMove, start - QPoint(0, 30), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(grid, &pull);
    EXPECT_EQ(iconView().draggedDefinition, &shader(caption));
    // The offscreen platform ends every drag at once, so the one that has just begun is made again.
    return std::make_unique<TMyTextDrag>(m_notebook.itemView(), &shader(caption), caption, &iconView());
}

// The drag object must outlive the events, as they refer to its mime data. The modifiers go with
// the drop only, so they have no say in whether it is offered.
bool CatalogDriver::dragToCategory(const QString& caption, const QString& path, Qt::KeyboardModifiers modifiers) const
{
    const std::unique_ptr<TMyTextDrag> drag = startDrag(caption);
    QWidget* tree = m_notebook.folderView->viewport();
    const bool offered = dragOver(*drag, tree, categoryPosition(path));
    if (offered)
        dropOn(*drag, tree, categoryPosition(path), modifiers);
    return offered;
}

// Both events are sent even if the first is refused, and both must be accepted for a yes. In a
// real drag the drop follows these two, so call this before `dropOn` with the same target.
bool dragOver(const TMyTextDrag& drag, QWidget* target, QPoint position)
{
    QDragEnterEvent enter(position, Qt::CopyAction, drag.mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(position, Qt::CopyAction, drag.mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    return enter.isAccepted() && move.isAccepted();
}

void dropOn(const TMyTextDrag& drag, QWidget* target, QPoint position, Qt::KeyboardModifiers modifiers)
{
    QDropEvent drop(position, Qt::CopyAction, drag.mimeData(), Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &drop);
}
