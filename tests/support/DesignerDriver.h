#pragma once

#include <QPoint>
#include <QStringList>

#include <vector>

class KvShaderDesigner;
class KvShaderEditor;
class KvShaderEditorClient;
class QTreeWidgetItem;
class QWindow;
class TShaderBlock;

/// Works a designer as its user would. Mouse and key events go through its window; points are canvas points.
class DesignerDriver {
public:
    /// Shows the window that the designer is in.
    void drive(KvShaderDesigner& shown);

    /// Lets the canvas paint, which measures its blocks.
    void settle() const;

    QPoint toWidget(QPoint point) const;
    void press(QPoint point, Qt::KeyboardModifiers modifiers = {}) const;
    void moveTo(QPoint point) const;
    void release(QPoint point) const;
    void drag(QPoint from, QPoint to) const;
    void click(QPoint point, Qt::KeyboardModifiers modifiers = {}) const;
    void doubleClick(QPoint point) const;
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    /// Clicks the titles, all but the first with Shift.
    void select(const std::vector<TShaderBlock*>& blocks) const;

    QStringList menuAt(QPoint point, const QStringList& path = {}) const;
    void choose(QPoint point, const QStringList& path) const;

    static QPoint titleOf(const TShaderBlock* block);
    static QPoint inputOf(const TShaderBlock* block, int index = 0);
    static QPoint outputOf(const TShaderBlock* block, int index = 0);
    TShaderBlock* lastBlock() const;

    /// Opens the folders that lead to a repository item and returns its place in the list's viewport.
    QPoint reveal(const QStringList& path) const;
    QTreeWidgetItem* repositoryItem(const QStringList& path) const;
    QStringList repositoryEntries(const QStringList& folder) const;
    void doubleClickInRepository(const QStringList& path) const;
    void chooseInRepository(const QStringList& path, const QString& entry) const;

    QStringList tabTitles() const;
    void clickTab(const QString& title) const;

    KvShaderDesigner* designer = nullptr;
    KvShaderEditor* editor = nullptr;
    KvShaderEditorClient* canvas = nullptr;

private:
    QPoint toWindow(QPoint point) const;
    QWindow* window() const;
};
