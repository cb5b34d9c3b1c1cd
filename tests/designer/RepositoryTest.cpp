/*
 * Drives the designer's repository tree by double clicks and context menus, and checks the effect
 * on the canvas, the block library and the files on disk. A test first queues the prompts, boxes
 * and dialogs it expects, then performs the action that has to meet them in that order. A refused
 * name leads back to the same prompt, so several pairs of prompt and box can stand before a single
 * click. An answer of {} ends a prompt without a result. The fixture's constructor puts one user
 * function, "wave", into the library before each test.
 */
#include "DesignerFixture.h"

#include "common/StandardFolders.h"
#include "controls/TListView.h"
#include "designer/KvShaderDesignerLayout.h"
#include "editors/BlockEditorDlg.h"
#include "support/OpenedUrls.h"

#include <QTest>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QStringList userFunctions{"Functions", "User"};
const QStringList userMacros{"Macros", "User"};
// The last element must match the block that the fixture's constructor adds.
const QStringList wave{"Functions", "User", "wave"};

class Repository : public DesignerTest {
protected:
    Repository() { addToLibrary(TUserBlockKind::Function, "wave"); }

    QString menuOf(const QStringList& path) const
    {
        // Separators come out as "-", so "A|-|B" means two groups of one entry.
        return contextMenuTexts(designer->repositoryList->viewport(), reveal(path)).join('|');
    }

    static QString functionFile(const QString& name) { return userBlockPath(getFunctionBlocksPath(), name); }
};

TEST_F(Repository, ListsWhatTheCanvasMenuOffersInTextOrder)
{
    EXPECT_EQ(repositoryEntries({}).join('|'), "Functions|Macros|Noises|Operations|Output|Variables");
    // The first name of a path doubles as the submenu under New Block. Functions and Macros go
    // down to Default because the tree keeps a User folder beside it. Only the first element
    // spells out QStringList; the braced ones after it convert to that type.
    for (const QStringList& folder : {QStringList{"Functions", "Default"},
                                      {"Macros", "Default"},
                                      {"Noises"},
                                      {"Operations"},
                                      {"Output"},
                                      {"Variables"}}) {
        EXPECT_THAT(repositoryEntries(folder),
                    testing::UnorderedElementsAreArray(menuAt(nowhere, {"New Block", folder.front()})));
    }
    // A light has no Output folder, so the lookup yields null once the tree is filled for the new
    // definition.
    designer->setDefinition(&catalog.addShader(ShaderDefinitionType::Light, "Lamp", LightType::Point), &library);
    EXPECT_EQ(repositoryItem({"Output"}), nullptr);
}

TEST_F(Repository, KeepsOpenFoldersAndTheCurrentItemWhenItIsRefilled)
{
    addToLibrary(TUserBlockKind::Macro, "ripple");
    const QStringList ripple = userMacros + QStringList("ripple");
    reveal(ripple);
    designer->repositoryList->setCurrentItem(repositoryItem(ripple));
    // Adding a block refills the tree. "earlier" sorts before "ripple", so restoring the current
    // item by its row number would pick the wrong one.
    addToLibrary(TUserBlockKind::Macro, "earlier");

    // The item is looked up again by path, because a pointer taken before the refill might no
    // longer be valid.
    EXPECT_EQ(designer->repositoryList->currentItem(), repositoryItem(ripple));
    EXPECT_TRUE(repositoryItem(userMacros)->isExpanded());
    EXPECT_FALSE(repositoryItem({"Macros", "Default"})->isExpanded());
    EXPECT_FALSE(repositoryItem(userFunctions)->isExpanded());
}

TEST_F(Repository, AddsTheBlockOfADoubleClickedItem)
{
    // A scroll offset other than zero tells the two placements below apart: "abs" lands at (23,
    // 0), the Interior root exactly at the offset.
    canvas->scrollOffset = {100, 40};
    // A double click on a folder must not touch the canvas.
    doubleClickInRepository({"Noises"});
    EXPECT_FALSE(canvas->modified);

    doubleClickInRepository({"Functions", "Default", "abs"});
    EXPECT_EQ(lastBlock()->caption, "abs");
    EXPECT_EQ(blockRect(*lastBlock()).topLeft(), QPoint(23, 0));
    chooseInRepository(wave, "Add to Network");
    EXPECT_EQ(lastBlock()->caption, "wave");
    expectPrompt("Tinctor : New User Variable", "depth");
    doubleClickInRepository({"Variables", "User Variable"});
    EXPECT_EQ(lastBlock()->caption, "depth");

    doubleClickInRepository({"Output", "Interior"});
    EXPECT_EQ(lastBlock(), canvas->findRootBlock(TRootType::InteriorSub));
    EXPECT_EQ(blockRect(*lastBlock()).topLeft(), QPoint(100, 40));
    // The surface already has its Interior root, so the second request ends in this box and adds
    // nothing.
    expectBox("Block Creation Error", "Your can only create one Interior shader for this surface");
    doubleClickInRepository({"Output", "Interior"});
    // "abs", "wave", "depth" and one Interior make four new blocks; the other two were on the
    // canvas before.
    EXPECT_EQ(canvas->blocks.size(), 6);
}

TEST_F(Repository, AsksForAUserVariablesNameUntilRslCanHoldIt)
{
    // Nothing is clicked inside the loop. It only queues the refusals, which the one double click
    // below works through before it reaches "depth".
    for (const char* invalid : {"2x", "with blank", "float", "illuminance", "__LINE__", ""}) {
        expectPrompt("Tinctor : New User Variable", invalid);
        expectBox("Block Name Error", QString(R"(The variable name "%1" is invalid!)").arg(invalid));
    }
    expectPrompt("Tinctor : New User Variable", "depth");
    doubleClickInRepository({"Variables", "User Variable"});
    EXPECT_EQ(lastBlock()->evalCode, "depth");

    const auto count = canvas->blocks.size();
    expectPrompt("Tinctor : New User Variable", "if");
    expectBox("Block Name Error", R"(The variable name "if" is invalid!)");
    // Giving up after a refusal must leave the canvas as it was, hence the count taken before.
    expectPrompt("Tinctor : New User Variable", {});
    doubleClickInRepository({"Variables", "User Variable"});
    EXPECT_EQ(canvas->blocks.size(), count);
}

TEST_F(Repository, HasAMenuForEachKindOfItem)
{
    EXPECT_EQ(menuOf({"Functions", "Default"}), "");
    EXPECT_EQ(menuOf({"Output", "Exterior"}), "Add to Network");
    EXPECT_EQ(menuOf(userFunctions), "New Function...|-|Browse to folder location...");
    EXPECT_EQ(menuOf(userMacros), "New Macro...|-|Macro from shader source (*.sl)...|-|Browse to folder location...");
    EXPECT_EQ(menuOf(wave), "Add to Network|-|Edit Function...|-|Rename Function...|Duplicate Function...|"
                            "Delete Function|-|Export Function...");
}

TEST_F(Repository, AsksForANewBlocksNameUntilItIsFree)
{
    // This file is on disk but not in the library, so "unlisted" passes the name checks and is
    // stopped by the file check, which has a box title of its own.
    putFile(functionFile("unlisted"), {});
    // Some texts are only the beginning of a message, as the box is matched by part of its text.
    for (const auto& [name, title, text] : {std::tuple("Format", "Block Name Error", "A predefined userBlock named"),
                                            {"wave", "Block Name Error", "A user userBlock named \"wave\""},
                                            {"unlisted", "Function Creation Error", "The function already exists."},
                                            {"2start", "Block Name Error", "The function name \"2start\" is invalid!"},
                                            {"with blank", "Block Name Error", "The function name \"with blank\""},
                                            {"float", "Block Name Error", "The function name \"float\""}}) {
        expectPrompt("Create Function", name);
        expectBox(title, text);
    }
    expectPrompt("Create Function", "fresh");
    // The editor appears only after a name has been accepted; accepting it is what keeps the
    // block.
    expectDialog<BlockEditorDlg>(&QDialog::accept);
    chooseInRepository(userFunctions, "New Function...");
    EXPECT_THAT(repositoryEntries(userFunctions), testing::Contains("fresh"));
    // The folder whose menu was used stays current; the selection does not jump to the new block.
    EXPECT_EQ(designer->repositoryList->currentItem(), repositoryItem(userFunctions));
}

TEST_F(Repository, LeavesNothingOfANewBlockWhoseEditorIsCancelled)
{
    expectPrompt("Create Macro", "fresh");
    expectDialog<BlockEditorDlg>(&QDialog::reject);
    chooseInRepository(userMacros, "New Macro...");
    EXPECT_THAT(repositoryEntries(userMacros), IsEmpty());
    // Cancelling has to clear both places, the tree entry and the file.
    EXPECT_FALSE(QFile::exists(userBlockPath(getMacroBlocksPath(), "fresh")));
}

TEST_F(Repository, RenamesDuplicatesAndDeletes)
{
    // A block's own present name counts as taken when it is renamed.
    expectPrompt("Rename Block (wave)", "wave");
    expectBox("Block Name Error");
    expectPrompt("Rename Block (wave)", {});
    chooseInRepository(wave, "Rename Function...");

    putFile(functionFile("unlisted"), {});
    expectPrompt("Duplicate Block (wave)", "unlisted");
    // Cancel declines to replace the existing file and returns to the name prompt, which the next
    // answer then ends.
    expectBox("Block Creation Error", "The userBlock named \"unlisted\" already exists!", "Cancel");
    expectPrompt("Duplicate Block (wave)", {});
    chooseInRepository(wave, "Duplicate Function...");
    // Removed so that the directory listing at the end shows just the blocks that this test
    // leaves.
    QFile::remove(functionFile("unlisted"));

    expectPrompt("Duplicate Block (wave)", "copy");
    chooseInRepository(wave, "Duplicate Function...");
    expectPrompt("Rename Block (copy)", "swell");
    chooseInRepository(userFunctions + QStringList("copy"), "Rename Function...");
    EXPECT_THAT(repositoryEntries(userFunctions), ElementsAre("swell", "wave"));

    // Escape must count as a refusal, so the file is still there afterwards.
    expectDialog<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    chooseInRepository(wave, "Delete Function");
    EXPECT_TRUE(QFile::exists(functionFile("wave")));
    expectBox("Delete Block", "This will delete userBlock \"wave\". Are you sure?", "Yes");
    chooseInRepository(wave, "Delete Function");
    // "copy" was renamed to "swell" and "wave" deleted, so a single file proves that neither
    // operation leaves its old file behind.
    EXPECT_THAT(QDir(getFunctionBlocksPath()).entryList(QDir::Files), ElementsAre("swell.kvb"));
    EXPECT_THAT(repositoryEntries(userFunctions), ElementsAre("swell"));
}

TEST_F(Repository, ReportsEverySaveThatFails)
{
    const QByteArray stored = fileContent(functionFile("wave"));
    {
        // Saving fails for as long as this object lives; the braces end that before the final
        // checks.
        const FullDisk full;
        expectDialog<BlockEditorDlg>(&QDialog::accept);
        expectBox("Save Error", functionFile("wave"));
        chooseInRepository(wave, "Edit Function...");

        expectPrompt("Duplicate Block (wave)", "copy");
        expectBox("Save Error", functionFile("copy"));
        chooseInRepository(wave, "Duplicate Function...");

        expectPrompt("Create Function", "fresh");
        // No editor is expected between the name and this box: a new block is written to disk
        // before its editor opens.
        expectBox("Save Error", functionFile("fresh"));
        chooseInRepository(userFunctions, "New Function...");

        expectPrompt("Rename Block (wave)", "swell");
        // The box names the file of the new name, while the library must go on pointing to the old
        // file with its old content, as checked below.
        expectBox("Save Error", functionFile("swell"));
        chooseInRepository(wave, "Rename Function...");
    }
    EXPECT_EQ(library.size(), 1U);
    EXPECT_EQ(fileContent(library[0]->filePath), stored);
}

TEST_F(Repository, RefillsEveryDesignerThatSharesTheLibrary)
{
    // The second designer shares shader and library with the first and is filled before the
    // rename, so it can only show "swell" if the change reaches it through the library.
    QWidget otherPage;
    auto* otherLayout = new KvShaderDesignerLayout(&otherPage);
    otherLayout->setDefinition(&shader, &library);
    expectPrompt("Rename Block (wave)", "swell");
    chooseInRepository(wave, "Rename Function...");

    DesignerDriver other;
    other.drive(*otherLayout->designer);
    other.doubleClickInRepository(userFunctions + QStringList("swell"));
    EXPECT_EQ(other.lastBlock()->caption, "swell");
}

TEST_F(Repository, ExportsAndOpensFolders)
{
    // Has to exist before the first click that opens a folder, since it collects the paths in
    // order.
    OpenedUrls opened;
    // No file dialog is expected: the export goes next to the block's own file, under the block's
    // name.
    const QString exported = getFunctionBlocksPath() + "/wave.hvx";
    expectBox("Export Complete", "Exported:\n" + exported, "Ok");
    chooseInRepository(wave, "Export Function...");
    EXPECT_TRUE(QFile::exists(exported));

    // Exporting again over the existing file raises no question. The button then opens the folder,
    // giving the first recorded path; the Macros menu gives the second.
    expectBox("Export Complete", {}, "Browse to file location");
    chooseInRepository(wave, "Export Function...");
    chooseInRepository(userMacros, "Browse to folder location...");
    EXPECT_THAT(opened.paths, ElementsAre(getFunctionBlocksPath(), getMacroBlocksPath()));
}

} // namespace
