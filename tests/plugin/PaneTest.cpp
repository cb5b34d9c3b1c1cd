/*
 * Runs the plug-in inside the host's main window and works its catalog and Designer pages as a
 * user would, by icons, tabs and menus. Most of the tests edit a shader network and then try to
 * leave it, by changing the page, restoring the examples or closing the window, and check what is
 * saved, compiled, kept or reloaded. Message boxes are announced before the step that opens them,
 * in the order in which they will appear. The last test creates panes without a window to follow
 * which one is current.
 */
#include "common/FileHelpers.h"
#include "common/StandardFolders.h"
#include "controls/TListView.h"
#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderDesignerLayout.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "editors/PlainTextEdit.h"
#include "kvcore/KvApp.h"
#include "kvcore/interface/KvMainWindow.h"
#include "kvcore/interface/KvPaneDock.h"
#include "kvcore/scene/KvScene.h"
#include "plugin/Actions.h"
#include "plugin/KvTinctor.h"
#include "plugin/KvTinctorPane.h"
#include "plugin/Module.h"
#include "support/CatalogDriver.h"
#include "support/Dialogs.h"
#include "support/FakeRenderer.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QMenu>
#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;

/// The plug-in in the host's window, with two shaders of the user's in the catalog.
struct Pane : testing::Test {
    // Initializes dock, so it uses window, which has to be declared before dock. The two shaders
    // are put on disk before the plug-in is added, so that its catalog has them from the start.
    KvPaneDock* start()
    {
        putShader("Surface/Oak");
        putShader("Surface/Slate");
        window.addPlugin(*getPluginDefinition());
        window.resize(1280, 800);
        window.show();
        return window.findPaneDock("KvTinctorPane");
    }

    void chooseOption(const QString& text) const
    {
        // The text must match exactly. An option that is not in the menu fails the test instead of
        // being passed over.
        for (QAction* action : dock->getOptionsMenu()->actions())
            if (action->text() == text)
                return action->trigger();
        FAIL() << "no option " << text;
    }

    /// Goes to the Designer page and moves a block of the shader there.
    void edit(const QString& caption) const
    {
        catalog.clickIcon(caption);
        catalog.clickTab(1);
        // 1234 is a mark that the tests look for later to tell the edited network from the one on
        // disk. It is written straight into the block, so the modified flag is set by hand as
        // well.
        catalog.editor().client->findRootBlock(TRootType::Surface)->x = 1234;
        catalog.editor().client->modified = true;
    }

    static void expectFailingSave()
    {
        // Answers the question with a save and then meets the error that follows from it. The pair
        // serves for one attempt, so each attempt needs its own call.
        expectBox("Save Changes", {}, "Save and Compile");
        expectBox("Save Error");
    }

    KvMainWindow window;
    KvPaneDock* dock = start();
    // The pane exists once start() has added the plug-in, so notebook and catalog have to come
    // after dock.
    KvShaderNotebook& notebook = *qobject_cast<KvTinctorPane*>(dock->getPane())->notebook;
    CatalogDriver catalog{notebook};
};

TEST_F(Pane, TheDesignerPageShowsTheSelectedShaderAndNoDeletedOne)
{
    // The second round finds the page still holding the first shader, so the page must take up the
    // new selection each time.
    for (const char* caption : {"Oak", "Slate"}) {
        catalog.clickIcon(caption);
        catalog.clickTab(1);
        EXPECT_EQ(catalog.editor().definition, &catalog.shader(caption));
        catalog.clickTab(0);
    }
    expectBox("Delete Shader", {}, "Yes");
    catalog.iconMenu("Slate", "Delete Shader");
    EXPECT_EQ(catalog.editor().definition, nullptr);
}

TEST_F(Pane, AnUnsavedNetworkStaysInViewUntilItIsSavedOrDiscarded)
{
    edit("Oak");
    {
        // Saving fails for as long as this object lives. Within the block, each of the three ways
        // out has to ask, fail and leave the network where it was.
        const FullDisk disk;
        expectFailingSave();
        catalog.clickTab(0);
        expectFailingSave();
        chooseOption("Restore Default Examples");
        expectFailingSave();
        EXPECT_FALSE(window.close());
    }
    ASSERT_EQ(notebook.currentPage(), notebook.designerPage);
    EXPECT_EQ(catalog.editor().client->findRootBlock(TRootType::Surface)->x, 1234);

    expectBox("Save Changes", {}, "Discard Changes");
    catalog.clickTab(0);
    EXPECT_EQ(notebook.currentPage(), notebook.catalogPage);
    // Opening the page again loads the network from disk, so the discarded mark must be gone.
    catalog.clickTab(1);
    EXPECT_NE(catalog.editor().client->findRootBlock(TRootType::Surface)->x, 1234);
}

TEST_F(Pane, AFailedCompileOnLeavingKeepsTheLogInView)
{
    edit("Oak");
    TShaderInput& input = *catalog.editor().client->mainRootBlock()->inputs.front();
    // The input is disconnected first so that its constant is what gets compiled. The text is no
    // valid expression, so saving works and compiling fails.
    input.disconnect();
    input.constant = "no such thing";
    expectBox("Save Changes", {}, "Save and Compile");
    expectBox("Shader Compile Error");
    catalog.clickTab(0);

    EXPECT_EQ(notebook.currentPage(), notebook.designerPage);
    EXPECT_TRUE(notebook.designerLayout->designer->logView->isVisible());
}

TEST_F(Pane, RestoringTheExamplesRefillsTheRepositoryOfAClosedDesignerPage)
{
    catalog.clickIcon("Oak");
    catalog.clickTab(1);
    catalog.clickTab(0);
    catalog.clickIcon("Reset Shader");
    makePath(getFunctionBlocksPath());
    // Saved after the Designer page was first opened, so the repository can have it only by
    // reading the folder again. Finding it exactly once also rules out entries that were doubled
    // by the refill.
    ASSERT_TRUE(TFunction(TDataType::Float, "ripple", userBlockPath(getFunctionBlocksPath(), "ripple")).save());

    chooseOption("Restore Default Examples");
    EXPECT_EQ(catalog.editor().repository->findItems("ripple", Qt::MatchRecursive).size(), 1);
}

TEST_F(Pane, RestoringTheExamplesSavesTheOpenNetworkAndReloadsTheCatalog)
{
    const QString example = catalogFile("Surface/KvSimplePlastic.kvs");
    const QByteArray shipped = fileContent(example);
    // An example is overwritten and one of the user's shaders removed on disk, without the catalog
    // being told. The first must come back as shipped, while "Slate" is no example and must vanish
    // from the icons.
    putFile(example, "edited");
    QFile::remove(catalogFile("Surface/Slate.kvs"));
    edit("Oak");

    expectBox("Save Changes", {}, "Save and Compile");
    chooseOption("Restore Default Examples");

    EXPECT_EQ(fileContent(example), shipped);
    EXPECT_THAT(catalog.tabs(), ElementsAre("Catalog"));
    EXPECT_EQ(catalog.editor().definition, nullptr);
    EXPECT_THAT(catalog.icons(), testing::Not(Contains("Slate")));
    // The mark is in the reloaded shader, so the open network was saved before the catalog was
    // read again.
    EXPECT_EQ(catalog.shader("Oak").findRootBlock()->x, 1234);
}

TEST_F(Pane, RestoredExamplesThatHadBeenCompiledAreCompiledAsShipped)
{
    KvNode* ball = kvScene->addNode(std::make_unique<KvNode>("Ball"));
    ball->addShape(KvShapeKind::Sphere)->getMaterial()->select(true);
    catalog.iconMenu("KvSimplePlastic", "Apply to Selected Surface(s)");
    const QString installed = kvApp->getGeneratedShadersPath() + "/Tinctor/Surface/KvSimplePlastic.rso";
    // Read before the edit, so that it can be compared with the file after the examples are
    // restored.
    const QByteArray shipped = fileContent(installed);

    catalog.clickIcon("KvSimplePlastic");
    catalog.clickTab(1);
    TShaderInput& color = *catalog.editor().client->mainRootBlock()->inputs.front();
    color.disconnect();
    color.constant = "color(1, 0, 0)";
    catalog.editor().client->modified = true;
    ASSERT_TRUE(catalog.editor().save());
    ASSERT_TRUE(catalog.editor().compile());
    // Makes sure that the edit really changed the compiled file; otherwise the equality after
    // restoring would prove nothing.
    ASSERT_NE(fileContent(installed), shipped);
    catalog.clickTab(0);

    chooseOption("Restore Default Examples");
    EXPECT_EQ(fileContent(installed), shipped);
    EXPECT_FALSE(QFile::exists(kvApp->getGeneratedShadersPath() + "/Tinctor/Surface/KvPower.rso"))
        << "what had not been compiled stays as it was shipped";

    const ActiveFakeRenderer failing;
    catalog.clickCategory("Surface/Veldmark");
    catalog.iconMenu("Eyeball", "Compile Network");
    // Set only after "Eyeball" has been compiled with this renderer, so that it counts among the
    // shaders to compile again. From here on each compile fails, and both errors must come in a
    // single box, parted by an empty line.
    failing->onCompile = [](const QString& path, QString& errors) {
        errors = "cannot compile " + QFileInfo(path).fileName() + "\nsee above";
        return false;
    };
    expectBox("Shader Compile Error", "Error compiling shader \"Surface/KvSimplePlastic\":\n"
                                      "cannot compile KvSimplePlastic.sl\nsee above\n\n"
                                      "Error compiling shader \"Surface/Veldmark/Eyeball\":\n"
                                      "cannot compile Eyeball.sl\nsee above");
    chooseOption("Restore Default Examples");
}

TEST_F(Pane, ResetShaderActsForTheTypeOnShowAlsoAfterAReload)
{
    KvNode* ball = kvScene->addNode(std::make_unique<KvNode>("Ball"));
    ball->addShape(KvShapeKind::Sphere)->getMaterial()->select(true);
    catalog.iconMenu("Oak", "Apply to Selected Surface(s)");
    ASSERT_NE(qobject_cast<KvShaderMaterial*>(ball->getMaterials().first()), nullptr);

    // Restoring reloads the catalog between applying the shader and resetting it, and the reset
    // must still act on the selected surface. The material is asked for anew each time, since
    // applying and resetting replace it.
    chooseOption("Restore Default Examples");
    chooseOption("Reset Shader");
    EXPECT_NE(qobject_cast<KvDefaultMaterial*>(ball->getMaterials().first()), nullptr);
}

TEST_F(Pane, ItsActionBringsItBack)
{
    dock->hide();
    window.findAction("KvTinctorPaneAction")->trigger();
    EXPECT_TRUE(notebook.isVisible());
    // The action has to show the hidden pane again and not create a second one.
    EXPECT_EQ(window.findChildren<KvTinctorPane*>().size(), 1);
}

TEST(Panes, TheActionsReachTheOneThatWasOpenedLastAndStillLives)
{
    KvTCResetShaderAction reset;
    KvTCRestoreShaderNetworksAction restore;
    // There is no pane yet, so both actions must do nothing, and restoring must not create the
    // catalog.
    reset.trigger();
    restore.trigger();
    EXPECT_FALSE(QFile::exists(catalogFile({})));

    const KvTinctor hidden;
    const KvTinctorPlugIn& plugIn = *KvTinctorPlugIn::instance;
    auto first = std::make_unique<KvTinctorPane>();
    auto second = std::make_unique<KvTinctorPane>();
    EXPECT_EQ(plugIn.currentPane, second.get());
    // When the current pane goes, the one opened before it takes its place.
    second.reset();
    EXPECT_EQ(plugIn.currentPane, first.get());

    second = std::make_unique<KvTinctorPane>();
    // Here the older pane goes first, while the newer one is current. When that one goes too, the
    // plug-in must not fall back on the pane that is already deleted, so nothing is left and the
    // reset below has no target.
    first.reset();
    second.reset();
    EXPECT_EQ(plugIn.currentPane, nullptr);
    reset.trigger();
}

} // namespace
