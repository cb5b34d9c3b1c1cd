/*
 * Takes the shader designer dialog through its life with mouse, keyboard and menus: opening,
 * wiring a network, importing, compiling, saving and discarding. The fixture opens the dialog on
 * the shader "Clay" and hands its designer to the inherited driver, whose helpers then act on that
 * canvas. A box or prompt is announced before the action that raises it, so that it can be
 * answered while the action is still running. The canvas and the definition are checked
 * separately, because edits reach the definition only by a save.
 */
#include "DesignerFixture.h"

#include "blocks/catalogue/BuiltinCatalogue.h"
#include "designer/KvShaderDesignerDlg.h"
#include "designer/KvShaderPreview.h"
#include "editors/PlainTextEdit.h"
#include "kvcore/interface/KvMainWindow.h"
#include "kvcore/scene/KvScene.h"
#include "kvcore/viewport/Kv3DViewport.h"
#include "kvcore/viewport/KvViewport.h"
#include "support/SampleShaders.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

namespace {

using testing::ElementsAre;

/// The designer dialog on a new surface shader, in a host with its own renderer.
class DesignerDialog : public testing::Test, public DesignerDriver {
protected:
    DesignerDialog() { open(shader); }

    void open(KvShaderDefinition& definition)
    {
        // Destroys the dialog of an earlier call before building the next, so the driver has to be
        // pointed at the new designer below.
        dialog.emplace();
        dialog->setDefinition(&definition, &library);
        drive(*dialog->designer);
    }

    void clickDialogButton(QDialogButtonBox::StandardButton button)
    {
        clickButton(dialog->findChild<QDialogButtonBox*>()->button(button));
    }

    TShaderBlock* add(QPoint point, const QString& group, BuiltinId id) const
    {
        choose(point, {"New Block", group, builtinBlockName(id)});
        return lastBlock();
    }

    void setConstant(const TShaderBlock* block, int index, const QString& text) const
    {
        expectPrompt("Constant Input (" + block->inputs[index]->name + ')', text);
        // The first entry of the port's menu is taken, whatever its text, so this relies on the
        // constant entry staying at the top.
        choose(inputOf(block, index), {menuAt(inputOf(block, index)).front()});
    }

    QString surfaceCode() const
    {
        // Showing the page generates its code. The network page is brought back so that the canvas
        // can be used again afterwards.
        clickTab("Surface Code");
        clickTab("Block Network");
        return designer->codePages.front().view->toPlainText();
    }

    // Members are destroyed in reverse order: the dialog goes first, while the library, shader and
    // host it works with still exist.
    KvMainWindow host;
    TestCatalog catalog;
    KvShaderDefinition& shader = catalog.addShader(ShaderDefinitionType::Surface, "Clay");
    TUserBlockList library;
    std::optional<KvShaderDesignerDlg> dialog;
};

TEST_F(DesignerDialog, KeepsACameraOfItsOwnInTheSceneWhileItLives)
{
    KvCamera* camera = designer->preview->viewport->get3DViewport()->getCamera();
    EXPECT_EQ(kvScene->findNode("TinctorCam"), camera);
    EXPECT_NE(kvScene->getCurrentCamera(), camera);
    dialog.reset();
    EXPECT_EQ(kvScene->findNode("TinctorCam"), nullptr);

    // The scene's camera is aimed before the dialog opens, because the preview camera is expected
    // to start with the same target, here y = 2.
    kvScene->getCurrentCamera()->lookAt({4, 5, 6}, {1, 2, 3});
    open(shader);
    EXPECT_NEAR(designer->preview->camera->getTarget().y, 2, 1e-3);
}

TEST_F(DesignerDialog, AsksOnceOnEveryWayOutAndStaysOpenWhenSavingFails)
{
    const std::function<void()> waysOut[] = {
        [&] { clickDialogButton(QDialogButtonBox::Ok); },
        [&] { clickDialogButton(QDialogButtonBox::Cancel); },
        [&] { QTest::keyClick(&*dialog, Qt::Key_Escape); },
        [&] { dialog->close(); },
    };
    // Stays the expected count in each round: the block added below is discarded, so the next
    // dialog must open without it.
    const int storedBlocks = shader.getBlocks().size();
    for (const auto& leave : waysOut) {
        // The index of the way out, 0 to 3. It works only because the loop variable is a reference
        // into the array.
        SCOPED_TRACE(&leave - waysOut);
        open(shader);
        EXPECT_EQ(canvas->blocks.size(), storedBlocks);
        canvas->createBlockById(BuiltinId::Abs, {});
        {
            // The disk is full only within this block, so saving fails here while the second
            // attempt to leave meets a normal disk.
            const FullDisk full;
            expectBox("Save Changes", "The shader has been modified.", "Save and Compile");
            expectBox("Save Error");
            leave();
        }
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(canvas->blocks.size(), storedBlocks + 1);

        expectBox("Save Changes", {}, "Discard Changes");
        leave();
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(DesignerDialog, ShowsTheCompilersMessageAndStaysOpenWhenCompilingFails)
{
    // The name is declared nowhere, so code is generated but the compiler rejects it. The edit
    // also makes the dialog ask about saving.
    setConstant(canvas->mainRootBlock(), 0, "undeclared");
    expectBox("Save Changes", {}, "Save and Compile");
    expectBox("Shader Compile Error");
    clickDialogButton(QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(designer->logView->isVisible());
    EXPECT_THAT(designer->logView->toPlainText().trimmed().toStdString(),
                testing::ContainsRegex("^Clay.sl.*undeclared"));
}

TEST_F(DesignerDialog, ShowsWhatTheCompileWarnedOfWhenItClosesOnSaveAndCompile)
{
    // "lots" is no colour, which gives a warning and not an error, so the dialog still closes.
    TShaderOutput* paint = addUserParameter(shader, "Paint", TDataType::Color, "lots");
    paint->propertyClass = TPropertyClass::Color;
    driveRoot(shader, TRootType::Surface, paint, "%1%");
    // The parameter was added to the definition behind the open dialog's back, so the dialog is
    // opened again to load it.
    open(shader);
    // A change is needed, or closing would not ask whether to save and compile.
    canvas->createBlockById(BuiltinId::Abs, {});
    expectBox("Save Changes", {}, "Save and Compile");
    // The log goes with the window, so the warning is shown as a compile from the catalog shows it.
    expectBox("Shader Compile Warning", "The shader was compiled, with these messages:\n\nWarning: the value of "
                                        "parameter \"Paint\" in shader Clay is not a colour");
    clickDialogButton(QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DesignerDialog, BuildsCompilesRendersSavesAndReopensANetwork)
{
    TShaderBlock* root = canvas->mainRootBlock();
    drag(titleOf(root), {600, 40});
    TShaderBlock* product = add({400, 150}, "Operations", BuiltinId::Multiply);
    doubleClickInRepository({"Functions", "Default", "sin"});
    TShaderBlock* sine = lastBlock();
    drag(titleOf(sine), {270, 300});
    drag(outputOf(canvas->findParameterBlock()), inputOf(product, 0));
    // Drawn from the input back to the output, unlike the wires around it, so that both directions
    // are covered.
    drag(inputOf(product, 1), outputOf(sine));
    drag(outputOf(product), inputOf(root));
    setConstant(sine, 0, "s * 12.5");
    const QString code = surfaceCode();
    EXPECT_THAT(code.toStdString(), testing::ContainsRegex("Ci = .*Cs.*sin\\( ?s \\* 12.5"));

    clickButton(designer->thumbnailButton);
    EXPECT_EQ(canvas->thumbnail.width(), 91);
    const QImage thumbnail = canvas->thumbnail.convertToFormat(QImage::Format_RGB32);
    // The thumbnail makes the root block taller, so the layout has to settle before its rectangle
    // is recorded.
    settle();
    const QRect rootRect = blockRect(*root);

    expectBox("Save Changes", {}, "Save and Compile");
    clickDialogButton(QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(QFile::exists(shader.getPresetScriptPath()));

    // A second catalog with an empty shader of the same name makes sure the network comes from the
    // file and not from memory.
    TestCatalog reread;
    KvShaderDefinition& stored = TestCatalog::addEmptyShader(reread.root(ShaderDefinitionType::Surface), "Clay");
    ASSERT_TRUE(stored.loadNetwork());
    open(stored);
    EXPECT_EQ(surfaceCode(), code);
    EXPECT_EQ(blockRect(*canvas->mainRootBlock()), rootRect);
    EXPECT_EQ(canvas->thumbnail.convertToFormat(QImage::Format_RGB32), thumbnail);
    // The dialog is a member and would outlive the local catalog whose definition it has open, so
    // it is closed here.
    dialog.reset();
}

TEST_F(DesignerDialog, ImportsASourceToTheCanvasToTheLibraryOrToBoth)
{
    // Writes a small shader and arranges for it to be chosen. The path is captured by value
    // because the callback runs after this lambda has returned.
    const auto expectFileChoice = [](const QString& name) {
        const QString path = homeFile(name + ".sl");
        putFile(path, "surface " + name.toLatin1() + "(float Kd = 1;) { Ci = Cs * Kd; }\n");
        expectDialog<QFileDialog>([path](QFileDialog& chooser) {
            chooser.selectFile(path);
            // QFileDialog declares accept() protected. Calling it through QDialog, where it is
            // public, still runs the override.
            static_cast<QDialog&>(chooser).accept();
        });
    };
    const QString question = "Macro Block from shader source (*.sl)";
    const QString entry = "Macro from shader source (*.sl)...";
    const int blocks = canvas->blocks.size();
    // No file choice is announced, since cancelling the question must end the import before one is
    // asked for.
    expectBox(question, {}, "Cancel");
    choose({400, 300}, {"New Block", entry});

    for (const auto& [answer, name] : {std::pair("No", "placed"), {"Yes", "both"}}) {
        expectBox(question, {}, answer);
        expectFileChoice(name);
        choose({400, 300}, {"New Block", entry});
        EXPECT_EQ(lastBlock()->caption, name);
        EXPECT_EQ(blockRect(*lastBlock()).topLeft(), QPoint(400, 300));
    }
    expectFileChoice("stored");
    chooseInRepository({"Macros", "User"}, entry);
    // "placed" is absent because its question was answered with No. Importing from the repository
    // asks no question.
    EXPECT_THAT(repositoryEntries({"Macros", "User"}), ElementsAre("both", "stored"));
    // Only "placed" and "both" reached the canvas; the cancelled import and "stored" added
    // nothing.
    EXPECT_EQ(canvas->blocks.size(), blocks + 2);
}

} // namespace
