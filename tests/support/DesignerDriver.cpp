/*
 * Drives a designer window with simulated input, given in canvas points. `drive` must come first,
 * since it sets the designer, editor and canvas that the other non-static methods use. A canvas
 * point is scaled and scrolled into a widget point, then mapped to the window, where the mouse
 * events are sent. Most finished actions end with `settle`, so the canvas has painted before a
 * test looks at it or aims at a block again.
 */
#include "support/DesignerDriver.h"

#include "controls/KvShaderTabWidget.h"
#include "controls/TListView.h"
#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "support/Menus.h"
#include "support/Printers.h"

#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

void DesignerDriver::drive(KvShaderDesigner& shown)
{
    designer = &shown;
    editor = shown.editor;
    canvas = editor->client;
    canvas->window()->resize(1000, 700);
    canvas->window()->show();
    // Input goes to the native window, so it must be on screen first. The assertion leaves the
    // method on a timeout, before the first paint.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas->window()));
    settle();
}

void DesignerDriver::settle() const
{
    // Grabbing paints at once instead of waiting for the event loop, and one pixel is enough to
    // set it off.
    canvas->grab({0, 0, 1, 1});
}

QPoint DesignerDriver::toWidget(QPoint point) const
{
    // Zoom applies before scrolling, so the offset is in widget pixels. At zoom 2 with offset (30,
    // 10), the point (100, 50) lands on (170, 90).
    return point * canvas->zoom - canvas->scrollOffset;
}

QPoint DesignerDriver::toWindow(QPoint point) const
{
    return canvas->mapTo(canvas->window(), toWidget(point));
}

QWindow* DesignerDriver::window() const
{
    return canvas->window()->windowHandle();
}

// Neither this nor `moveTo` settles, so a test can look at a drag that is half done; `release`
// does the painting.
void DesignerDriver::press(QPoint point, Qt::KeyboardModifiers modifiers) const
{
    QTest::mousePress(window(), Qt::LeftButton, modifiers, toWindow(point));
}

void DesignerDriver::moveTo(QPoint point) const
{
    QTest::mouseMove(window(), toWindow(point));
}

void DesignerDriver::release(QPoint point) const
{
    QTest::mouseRelease(window(), Qt::LeftButton, {}, toWindow(point));
    settle();
}

void DesignerDriver::drag(QPoint from, QPoint to) const
{
    press(from);
    moveTo(to);
    release(to);
}

void DesignerDriver::click(QPoint point, Qt::KeyboardModifiers modifiers) const
{
    press(point, modifiers);
    release(point);
}

void DesignerDriver::doubleClick(QPoint point) const
{
    QTest::mouseDClick(window(), Qt::LeftButton, {}, toWindow(point));
    settle();
}

void DesignerDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    // The key goes to whatever has the focus in the window, which need not be the canvas.
    QTest::keyClick(canvas->window()->focusWidget(), key, modifiers);
    settle();
}

void DesignerDriver::select(const std::vector<TShaderBlock*>& blocks) const
{
    // Cleared directly, so an empty list just leaves nothing selected. The first click goes
    // without Shift and starts the new selection that the others extend.
    canvas->selection.clear();
    for (const TShaderBlock* block : blocks)
        click(titleOf(block), block == blocks.front() ? Qt::NoModifier : Qt::ShiftModifier);
}

QStringList DesignerDriver::menuAt(QPoint point, const QStringList& path) const
{
    return contextMenuTexts(canvas, toWidget(point), path);
}

void DesignerDriver::choose(QPoint point, const QStringList& path) const
{
    chooseFromContextMenu(canvas, toWidget(point), path);
    settle();
}

QPoint DesignerDriver::titleOf(const TShaderBlock* block)
{
    return {block->x + 30, block->y + 10};
}

// The first port sits 38 below the top of the block, and each further one 20 lower. For a block at
// (100, 50), input 2 is at (100, 128).
QPoint DesignerDriver::inputOf(const TShaderBlock* block, int index)
{
    return {block->x, block->y + 38 + 20 * index};
}

// Outputs share the rows of the inputs, at the right edge. The width comes from painting, so a new
// block must be settled before this is right.
QPoint DesignerDriver::outputOf(const TShaderBlock* block, int index)
{
    return inputOf(block, index) + QPoint(block->width, 0);
}

TShaderBlock* DesignerDriver::lastBlock() const
{
    return canvas->blocks[canvas->blocks.size() - 1];
}

QTreeWidgetItem* DesignerDriver::repositoryItem(const QStringList& path) const
{
    QTreeWidgetItem* item = designer->repositoryList->invisibleRootItem();
    for (const QString& text : path) {
        // The item is emptied before each search, so a step that is not found leaves null and the
        // remaining steps find nothing. An empty path gives the invisible root.
        const QTreeWidgetItem* folder = std::exchange(item, nullptr);
        for (int i = 0; folder && i < folder->childCount(); ++i)
            if (folder->child(i)->text(0) == text)
                item = folder->child(i);
    }
    return item;
}

QStringList DesignerDriver::repositoryEntries(const QStringList& folder) const
{
    QStringList texts;
    const QTreeWidgetItem* item = repositoryItem(folder);
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

QPoint DesignerDriver::reveal(const QStringList& path) const
{
    const QTreeWidgetItem* item = repositoryItem(path);
    EXPECT_NE(item, nullptr) << "The repository has no " << path.join(" > ");
    // Scrolling opens the parent folders, so the rectangle must be read after it.
    designer->repositoryList->scrollToItem(item);
    return designer->repositoryList->visualItemRect(item).center();
}

void DesignerDriver::doubleClickInRepository(const QStringList& path) const
{
    // `mapTo` needs the list to be inside the canvas's window, where the event is sent.
    const QPoint position = designer->repositoryList->viewport()->mapTo(canvas->window(), reveal(path));
    QTest::mouseDClick(window(), Qt::LeftButton, {}, position);
    settle();
}

void DesignerDriver::chooseInRepository(const QStringList& path, const QString& entry) const
{
    chooseFromContextMenu(designer->repositoryList->viewport(), reveal(path), {entry});
    settle();
}

QStringList DesignerDriver::tabTitles() const
{
    QStringList titles;
    for (int tab = 0; tab < designer->notebook->count(); ++tab)
        titles << designer->notebook->tabText(tab);
    return titles;
}

void DesignerDriver::clickTab(const QString& title) const
{
    QTabBar* bar = designer->notebook->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabTitles().indexOf(title)).center());
}
