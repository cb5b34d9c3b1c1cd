/*
 * Checks which entries the context menu of the canvas offers and what the entries that create
 * blocks do. The entries depend on what lies under the cursor, on the selection, on the clipboard
 * and on the parts the shader already has. menuAt lists the texts of a menu or submenu without
 * choosing anything, with "-" for a separator, while choose triggers the entry at the end of a
 * path. A created block is appended, so lastBlock finds it.
 */
#include "DesignerFixture.h"

#include "blocks/catalogue/BuiltinCatalogue.h"
#include "editors/KvNameBlockDlg.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class CanvasMenuTest : public DesignerTest {
protected:
    /// The entries above those that every menu ends with, joined by '|'.
    QString entriesAt(QPoint point) const
    {
        // The common part starts with "New Block", and one more entry is cut off for the separator
        // above it. With "Annotate Block...", "-", "Remove Block", "-", "New Block" the index is
        // 4, so the first 3 texts remain. The point must have entries of its own: with "New Block"
        // at index 0 the length would be -1, which makes mid return the whole list.
        const QStringList texts = menuAt(point);
        return texts.mid(0, texts.indexOf("New Block") - 1).join('|');
    }
};

TEST_F(CanvasMenuTest, OffersNewBlocksAndTheViewOverEmptyCanvas)
{
    EXPECT_EQ(menuAt(nowhere).join('|'), "New Block|-|Zoom In|Zoom Out|Zoom Normal|-|Setup Colors...");
    EXPECT_EQ(menuAt(nowhere, {"New Block"}).join('|'),
              "Functions|User Functions|Operations|Noises|Variables|Macros|User Macros|-|Output|-|RenderTime Script|-|"
              "Macro from shader source (*.sl)...");
    EXPECT_EQ(menuAt(nowhere, {"New Block", "Functions"}).size(), 95);
    EXPECT_EQ(menuAt(nowhere, {"New Block", "Variables"}).last(), "User Variable");
}

TEST_F(CanvasMenuTest, FollowsWhatIsUnderTheCursor)
{
    TShaderBlock* single = place(BuiltinId::VarS, 50, 20);
    TShaderBlock* shared = place(BuiltinId::VarT, 50, 120);
    // The second input gets a constant with ampersands, because Qt menus treat a single one as the
    // mark of a shortcut key. The entry must still show the constant as written.
    TShaderBlock* clamp = feed(place(BuiltinId::Max, 200, 20), {single, "a && b"});
    // This output feeds two inputs. "Disconnect" is offered for an output with a single wire, so
    // it must be absent here.
    feed(place(BuiltinId::Add, 200, 200), {shared, shared});
    TShaderBlock* absolute = place(BuiltinId::Abs, 400, 200);
    TShaderBlock* sum = place(BuiltinId::Add, 400, 300);
    TShaderBlock* macro = place(BuiltinId::MacroValue, 200, 320);
    TShaderBlock* script = place(std::make_unique<TRenderTimeBlock>("s", 550, 200));
    // With this type the input can be given a user parameter. The input of sum below keeps the
    // type it was created with and gets no such entry.
    clamp->inputs[1]->type = TDataType::Float;

    const QString tail = "Annotate Block...|-|Remove Block";
    const QString passes = "Active in Beauty Pass only|Active in Beauty and Shadow Passes|Active in Shadow Pass only";
    const std::pair<QPoint, QString> cases[] = {
        {titleOf(clamp), tail},
        {inputOf(clamp, 0), "Disconnect|-|Create Macro from Input...|-|" + tail},
        {inputOf(clamp, 1), "Constant Value (a && b)...|-|Connect/Create User Parameter...|-|" + tail},
        {inputOf(absolute), "Constant Value (<None>)...|-|Connect/Create User Parameter...|-|" + tail},
        {inputOf(sum), "Constant Value (<None>)...|-|" + tail},
        {outputOf(single), "Disconnect|-|" + tail},
        {outputOf(shared), tail},
        {titleOf(macro), "Edit Macro Instance...|-|" + tail},
        {titleOf(script), "Edit RenderTime Script...|-|" + tail},
        {titleOf(parameters), "Edit User Parameters...|-|Add Default Parameters|-|Annotate Block..."},
        {titleOf(root), passes + "|-|Annotate Block..."},
    };
    for (const auto& [point, entries] : cases)
        EXPECT_EQ(entriesAt(point), entries);
    // Opening a menu and leaving it without a choice must not leave a current block behind.
    EXPECT_EQ(canvas->currentBlock, nullptr);
}

TEST_F(CanvasMenuTest, FollowsTheSelectionAndTheClipboard)
{
    TShaderBlock* block = place(BuiltinId::Abs, 50, 50);
    select({block});
    // The clipboard is still empty, so there is nothing to paste, and aligning needs at least two
    // selected blocks.
    EXPECT_EQ(entriesAt(nowhere), "Copy Selected Block(s)");
    choose(nowhere, {"Copy Selected Block(s)"});
    select({root, block});
    EXPECT_EQ(entriesAt(nowhere), "Copy Selected Block(s)|Paste Block(s)|-|Align Blocks");
    // Over a selected block the entries for the whole selection join in, and "Remove Selected
    // Block(s)" takes the place of the entry for a single block.
    EXPECT_EQ(entriesAt(titleOf(block)),
              "Annotate Block...|-|Copy Selected Block(s)|Paste Block(s)|Remove Selected Block(s)|-|Align Blocks");
}

TEST_F(CanvasMenuTest, ChecksAndSetsThePassesOfARoot)
{
    const auto checked = [&] {
        QStringList texts;
        withContextMenu(canvas, titleOf(root), [&](QMenu& menu) {
            for (const QAction* action : menu.actions())
                if (action->isChecked())
                    texts << action->text();
        });
        return texts.join('|');
    };
    // None of the three entries stands for this pass alone, so none may be checked.
    root->blockFlags = TRenderPass::Bake;
    EXPECT_EQ(checked(), "");
    // The value 4 is part of all three results, as 7 = 4 + 2 + 1, 5 = 4 + 1 and 6 = 4 + 2: the
    // Bake pass set above survives each choice, and only the other two passes are switched. The
    // first element is written as std::pair to give the braced ones their type.
    for (const auto& [entry, flags] : {std::pair("Active in Beauty and Shadow Passes", 7),
                                       {"Active in Shadow Pass only", 5},
                                       {"Active in Beauty Pass only", 6}}) {
        choose(titleOf(root), {entry});
        EXPECT_EQ(int(root->blockFlags), flags);
        EXPECT_EQ(checked(), entry);
    }
    EXPECT_TRUE(canvas->modified);
}

TEST_F(CanvasMenuTest, PutsANewBlockWhereTheMenuWasOpened)
{
    addToLibrary(TUserBlockKind::Function, "first");
    addToLibrary(TUserBlockKind::Macro, "second");
    EXPECT_THAT(menuAt(nowhere, {"New Block", "User Functions"}), ElementsAre("first"));
    // Zoom and scrolling are set so that a position used without conversion would be noticed. The
    // menu opens at (50, 60) in the widget, which is (50 + 100) / 2 = 75 and (60 + 40) / 2 = 50 on
    // the canvas.
    canvas->zoom = 2;
    canvas->scrollOffset = {100, 40};

    const std::pair<QStringList, QString> cases[] = {
        {{"Noises", builtinBlockName(BuiltinId::WNoise)}, builtinBlockName(BuiltinId::WNoise)},
        {{"User Macros", "second"}, "second"},
        {{"Output", "Displacement/Bump"}, "Displacement"},
        {{"RenderTime Script"}, "RenderTime Script"},
    };
    for (const auto& [path, caption] : cases) {
        canvas->modified = false;
        chooseFromContextMenu(canvas, {50, 60}, QStringList("New Block") + path);
        EXPECT_EQ(lastBlock()->caption, caption);
        EXPECT_EQ(blockRect(*lastBlock()).topLeft(), QPoint(75, 50));
        EXPECT_TRUE(canvas->modified);
    }
    // Both names are built from the name of the open shader, "Clay", and a suffix for the kind of
    // part.
    EXPECT_EQ(lastBlock()->evalCode, "Clay___rendertime");
    EXPECT_EQ(canvas->findRootBlock(TRootType::DisplacementSub)->shaderName, "Clay___displacement");
}

TEST_F(CanvasMenuTest, OffersEachPartOfASurfaceOnce)
{
    QStringList left{"Atmosphere", "Interior", "Exterior", "Displacement/Bump"};
    while (!left.isEmpty()) {
        EXPECT_EQ(menuAt(nowhere, {"New Block", "Output"}), left);
        // Each part can exist once, so the chosen entry must be gone in the next pass. After the
        // last one the whole submenu disappears.
        choose({100, 100}, {"New Block", "Output", left.takeFirst()});
    }
    EXPECT_THAT(menuAt(nowhere, {"New Block"}), Not(Contains("Output")));
    // Parts added this way can be removed again, unlike the main root.
    EXPECT_THAT(menuAt(titleOf(lastBlock())), Contains("Remove Block"));

    designer->setDefinition(&catalog.addShader(ShaderDefinitionType::Imager, "Fog"), &library);
    EXPECT_THAT(menuAt(nowhere, {"New Block"}), Not(Contains("Output")));
}

TEST_F(CanvasMenuTest, MakesAUserVariable)
{
    const QStringList entry{"New Block", "Variables", "User Variable"};
    expectCancelledDialog("Tinctor : New User Variable");
    choose(nowhere, entry);
    EXPECT_FALSE(canvas->modified);

    expectDialog<KvNameBlockDlg>([](KvNameBlockDlg& dialog) {
        dialog.m_name->setText("to_world");
        // Entry 5 of the type list is the matrix. The chosen type must arrive at both the input
        // and the output of the new block.
        dialog.m_type->setCurrentIndex(5);
        dialog.accept();
    });
    choose(nowhere, entry);
    const TShaderBlock& block = *lastBlock();
    EXPECT_EQ(block.caption, "to_world");
    EXPECT_EQ(block.blockClass, TBlockClass::Variable);
    EXPECT_EQ(blockRect(block).topLeft(), QPoint(23, 0));
    EXPECT_EQ(block.findInput("In")->type, TDataType::Matrix);
    EXPECT_EQ(block.findOutput("Out")->type, TDataType::Matrix);
}

TEST_F(CanvasMenuTest, AddsNothingThatNeedsAShaderWhileNoneIsOpen)
{
    // Without a definition the canvas is empty, but its menu still opens. The calls below try the
    // other ways to create a block directly, and each must return without adding one.
    designer->setDefinition(nullptr, nullptr);
    choose(nowhere, {"New Block", "RenderTime Script"});
    canvas->createNewSubOutputBlock(0);
    canvas->createNewBlock();
    canvas->createBlockById(BuiltinId::GatherStatement, {});
    EXPECT_TRUE(canvas->blocks.empty());
    EXPECT_FALSE(canvas->modified);
}

} // namespace
