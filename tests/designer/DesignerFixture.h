#pragma once

#include "blocks/TParameterBlock.h"
#include "blocks/TRenderTimeBlock.h"
#include "designer/BlockGeometry.h"
#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Menus.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/TestCatalog.h"

#include <gmock/gmock.h>

class KvShaderDesignerLayout;
class QTreeWidgetItem;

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

/// A designer page with a surface shader whose network holds only the parameter block and the root.
class DesignerTest : public testing::Test, public DesignerDriver {
protected:
    DesignerTest();
    ~DesignerTest() override;

    /// Puts a block on the canvas without making the network modified.
    TShaderBlock* place(std::unique_ptr<TShaderBlock> block) const;
    TShaderBlock* place(BuiltinId id, int x, int y) const;

    /// Saves a user block and has the designer load it.
    void addToLibrary(TUserBlockKind kind, const QString& name) const;

    /// A canvas point at which there is no block.
    static constexpr QPoint nowhere{700, 500};

    TestCatalog catalog;
    KvShaderDefinition& shader;
    TUserBlockList library;
    QWidget page;
    KvShaderDesignerLayout* layout;
    TRootBlock* root;
    TParameterBlock* parameters;
};

/// Announces a prompt with this title, whose line of text is replaced and confirmed. A null text cancels it.
void expectPrompt(const QString& title, const QString& answer);

void expectCancelledDialog(const QString& title);

/// Presses a button with the mouse.
void clickButton(QWidget* button);
