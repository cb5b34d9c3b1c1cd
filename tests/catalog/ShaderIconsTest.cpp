/*
 * Drives the shader icon view with simulated clicks, keys and menu picks, then compares tabs,
 * menus, dialogs, files on disk and the number of reported changes. The fixture puts two Surface
 * shaders on disk, loads them and only then starts counting changes. The prompts and boxes that an
 * action will open are announced before that action, in the order in which they appear, because
 * the action runs through them before it returns. File checks follow the icon checks, so that a
 * change has to reach both the view and the disk.
 */
#include "CatalogFixture.h"

#include "common/StandardFolders.h"
#include "controls/TButton.h"
#include "designer/KvShaderDesigner.h"
#include "designer/KvShaderDesignerDlg.h"
#include "designer/KvShaderEditor.h"
#include "editors/KvNameBlockDlg.h"
#include "support/FakeRenderer.h"

#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

namespace {

struct ShaderIcons : CatalogFixture {
    ShaderIcons()
    {
        putShader("Surface/Wood");
        putShader("Surface/Marble");
        // Both files have to be on disk before this load. The handler is bound after it, so
        // whatever the load itself reports is not part of `changes`.
        load();
        notebook.itemView()->OnChanged.bind<&ShaderIcons::countChange>(this);
    }

    void countChange(KvShaderItemView* /*view*/) { ++changes; }

    void pressNewShader() const { QTest::mouseClick(notebook.itemView()->newShaderButton, Qt::LeftButton); }

    int changes = 0;
};

// Announces that the next dialog is the designer, open on the named shader. Accepting the dialog
// lets the action that opened it return to the test.
void expectDesigner(const QString& shaderName)
{
    // The lambda runs after this function has returned, so it takes the name by copy; a reference
    // would dangle by then.
    expectDialog<KvShaderDesignerDlg>([=](KvShaderDesignerDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Tinctor : Designer (" + shaderName + ')');
        EXPECT_EQ(dialog.designer->editor->definition->getName(), shaderName);
        dialog.accept();
    });
}

QByteArray plainPng(QSize size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    // QBuffer need not be opened first, since the image writer opens a closed device for writing.
    image.save(&buffer, "PNG");
    return buffer.data();
}

TEST_F(ShaderIcons, TheDesignerTabIsThereWhileAShaderIsSelected)
{
    EXPECT_THAT(catalog.tabs(), ElementsAre("Catalog"));
    catalog.clickIcon("Wood");
    EXPECT_THAT(catalog.tabs(), ElementsAre("Catalog", "Designer (Wood)"));
    // Icons are ordered by name and not by when they were put, so Marble stands to the left of
    // Wood.
    QTest::keyClick(&catalog.iconView(), Qt::Key_Left);
    EXPECT_THAT(catalog.tabs(), ElementsAre("Catalog", "Designer (Marble)"));
    EXPECT_EQ(notebook.itemView()->currentDefinition(), &catalog.shader("Marble"));
    // The reset icon stands for no editable shader, so selecting it takes the designer tab away.
    catalog.clickIcon("Reset Shader");
    EXPECT_THAT(catalog.tabs(), ElementsAre("Catalog"));
    catalog.clickIcon("Wood");
    // Wood is selected again first, so that here it is the change of category that removes the
    // tab.
    catalog.clickCategory("Light");
    EXPECT_THAT(catalog.tabs(), ElementsAre("Catalog"));
}

TEST_F(ShaderIcons, TheMenuDependsOnWhatIsUnderTheMouse)
{
    // An empty caption asks for the menu over free ground, where no shader is there to act on.
    EXPECT_THAT(catalog.iconMenu({}), ElementsAre("New Shader...", "-", "Refresh"));
    EXPECT_THAT(catalog.iconMenu("Reset Shader"), IsEmpty());
    EXPECT_EQ(catalog.iconMenu("Wood").join('|'),
              "(Apply to Selected Surface(s))|-|Compile Network|-|Edit Shader...|-|Rename Shader...|"
              "Duplicate Shader...|-|Delete Shader|-|Export to XML...|-|Refresh");
}

TEST_F(ShaderIcons, ShowTheThumbnailThatTheShaderHasNow)
{
    KvShaderDefinition& wood = catalog.shader("Wood");
    // The first picture is enlarged to a height of 91, and its width follows as 64 * 91 / 48 =
    // 121.3. The second already fits and keeps its 91 by 68.
    const std::pair<QSize, QSize> storedAndShown[]{{{64, 48}, {121, 91}}, {{91, 68}, {91, 68}}};
    for (const auto& [stored, shown] : storedAndShown) {
        wood.setThumbnailData(plainPng(stored, Qt::green));
        // The width may be off by one, since the scaled value, such as 121.3, can be rounded
        // either way.
        EXPECT_NEAR(wood.iconItem->picture().width(), shown.width(), 1);
        EXPECT_EQ(wood.iconItem->picture().height(), shown.height());
    }
    // Grabbing the viewport tests what is painted and not merely the picture that the item holds.
    const QPoint middle = catalog.iconView().visualItemRect(wood.iconItem).center();
    EXPECT_EQ(catalog.iconView().viewport()->grab().toImage().pixelColor(middle), QColor(Qt::green));

    // Bytes that are no image make the icon fall back to the picture of Marble, which this test
    // has given no thumbnail.
    wood.setThumbnailData("no picture");
    EXPECT_EQ(wood.iconItem->picture().toImage(), catalog.shader("Marble").iconItem->picture().toImage());
}

TEST_F(ShaderIcons, OnlyACaptionOfMoreThanTwoLinesMakesItsIconHigher)
{
    const QString twoLines = "Weathered Planks";
    const QString moreLines = "Weathered Driftwood Floorboards";
    putShader("Surface/" + twoLines);
    putShader("Surface/" + moreLines);
    // The constructor has already loaded the catalog, so the two files added since need another
    // load to get icons.
    load();
    const auto heightOf = [&](const QString& caption) { return catalog.shader(caption).iconItem->sizeHint().height(); };
    // The caption of two lines needs no more height than the one-line "Wood", so an icon has room
    // for two lines from the start.
    EXPECT_EQ(heightOf(twoLines), heightOf("Wood"));
    EXPECT_GT(heightOf(moreLines), heightOf("Wood"));
}

TEST_F(ShaderIcons, TheToolTipIsTheAnnotationOfTheMainRoot)
{
    // The icon already exists when the annotation is set, so the tip has to show the block's
    // present text.
    catalog.shader("Wood").findRootBlock()->annotation = "Rings and grain";
    const QPoint middle = catalog.iconView().visualItemRect(catalog.shader("Wood").iconItem).center();
    QHelpEvent request(QEvent::ToolTip, middle, catalog.iconView().mapToGlobal(middle));
    // Sending the event directly skips the hover delay, and it is handled before the call returns,
    // so the tip can be read at once.
    QApplication::sendEvent(catalog.iconView().viewport(), &request);
    EXPECT_TRUE(QToolTip::text().contains("Rings and grain"));
}

TEST_F(ShaderIcons, ADoubleClickAndTheMenuOpenTheDesigner)
{
    expectDesigner("Wood");
    catalog.doubleClickIcon("Wood");
    expectDesigner("Marble");
    catalog.iconMenu("Marble", "Edit Shader...");
}

TEST_F(ShaderIcons, NewShadersOfEveryTypeAreSavedAndOpened)
{
    // Each round ends with one new shader that is on disk and open in the designer. The name
    // "Fresh" can be used again because each type has its own folder.
    for (const QString type : {"Surface", "Displacement", "Volume", "Imager"}) {
        catalog.clickCategory(type);
        catalog.clickIcon("Reset Shader");
        expectNamePrompt("Create new " + type + " shader", "Fresh");
        expectDesigner("Fresh");
        pressNewShader();
        EXPECT_TRUE(isOnDisk(type + "/Fresh.kvs"));
        EXPECT_EQ(catalog.shader("Fresh").lightType, LightType::None);
    }
    // A light is asked for with another dialog, which takes the kind of light along with the name.
    catalog.clickCategory("Light");
    expectDialog<KvNameBlockDlg>([](KvNameBlockDlg& dialog) {
        dialog.m_name->setText("Beam");
        dialog.m_type->setCurrentText("Spot Light");
        dialog.accept();
    });
    expectDesigner("Beam");
    catalog.iconMenu({}, "New Shader...");
    // Four shaders from the loop and the light make five: one change for each shader, with none
    // added by opening the designer.
    EXPECT_EQ(changes, 5);

    // After reading the catalog anew, the light type and the root block can come only from the
    // saved file.
    notebook.reloadCatalog();
    EXPECT_EQ(catalog.shader("Beam").lightType, LightType::Spot);
    EXPECT_NE(catalog.shader("Beam").findRootBlock(TRootType::Light), nullptr);
}

TEST_F(ShaderIcons, ANewShaderGoesIntoTheCategoryOnShowRightAfterTheStart)
{
    // The nested folder gives the new shader a wrong place to land in: it has to go to Surface
    // itself, not to Surface/Metals.
    putShader("Surface/Metals/Steel");
    // This second notebook reads the folders as they are now, and no category is clicked in it
    // before the new shader is asked for.
    const KvShaderNotebook started(nullptr, {}, true);
    expectNamePrompt("Create new Surface shader", "Fresh");
    expectDesigner("Fresh");
    started.itemView()->newShaderClicked();
    EXPECT_TRUE(isOnDisk("Surface/Fresh.kvs"));
}

TEST_F(ShaderIcons, ANewShaderThatCannotBeMadeLeavesNoTrace)
{
    const std::pair<const char*, const char*> refusals[]{{"Wood", "already exists"},
                                                         {"NoRoom", "could not be created"}};
    for (const auto& [name, message] : refusals) {
        // The disk is full just for the name "NoRoom" and has room again when the round ends.
        // "Wood" has to be refused for its existing file alone, so it gets a null pointer.
        const auto disk = QString(name) == "NoRoom" ? std::make_unique<FullDisk>() : nullptr;
        expectNamePrompt("Create new Surface shader", name);
        expectBox("Shader Creation Error", message);
        pressNewShader();
    }
    // The count is still that of Marble and Wood, so a refused shader is not left behind in the
    // tree.
    EXPECT_EQ(notebook.roots.front()->getNumChildren(), 2);
    EXPECT_FALSE(isOnDisk("Outside.kvs"));
    EXPECT_EQ(changes, 0);
}

TEST_F(ShaderIcons, ANewShaderIsAskedForUntilItsNameCanBeAnRslName)
{
    // The names fail for different reasons: a leading digit, a path, two words that RSL reserves
    // and a macro of the preprocessor. The loop merely queues five prompts, each with its box; the
    // single press below runs through them all and ends at "Fresh".
    for (const char* invalid : {"2D", "../Outside", "if", "surface", "__LINE__"}) {
        expectNamePrompt("Create new Surface shader", invalid);
        expectBox("Shader Name Error", QString(R"(The shader name "%1" is invalid!)").arg(invalid));
    }
    expectNamePrompt("Create new Surface shader", "Fresh");
    expectDesigner("Fresh");
    pressNewShader();

    catalog.clickCategory("Light");
    expectNamePrompt("Tinctor : New Light Shader", "light");
    expectBox("Shader Name Error", R"(The shader name "light" is invalid!)");
    // The second prompt ends the asking without a shader, as the empty Light folder shows below.
    expectNamePrompt("Tinctor : New Light Shader", {});
    catalog.iconMenu({}, "New Shader...");

    EXPECT_TRUE(isOnDisk("Surface/Fresh.kvs"));
    // Taken as a path from the Surface folder, "../Outside" would have ended up here, one level
    // higher.
    EXPECT_FALSE(isOnDisk("Outside.kvs"));
    EXPECT_THAT(QDir(catalogFile("Surface")).entryList(QDir::Files),
                ElementsAre("Fresh.kvs", "Marble.kvs", "Wood.kvs"));
    EXPECT_THAT(QDir(catalogFile("Light")).entryList(QDir::Files), IsEmpty());
    EXPECT_EQ(changes, 1);
}

TEST_F(ShaderIcons, CompileNetworkCompilesTheCurrentShaderAndShowsErrors)
{
    const ActiveFakeRenderer renderer;
    // The button compiles nothing while the reset icon is selected, so the list of sources below
    // holds just the one from the menu.
    catalog.clickIcon("Reset Shader");
    QTest::mouseClick(notebook.itemView()->compileButton, Qt::LeftButton);
    catalog.iconMenu("Wood", "Compile Network");
    EXPECT_THAT(renderer->compiledSources, ElementsAre("Wood.sl"));

    // The angle brackets show that the compiler's text reaches the box as it is and is not read as
    // markup.
    renderer->onCompile = [](const QString&, QString& errors) {
        errors = "a <b> c";
        return false;
    };
    catalog.clickIcon("Marble");
    expectBox("Shader Compile Error", "Error compiling shader \"Marble\":\na <b> c");
    QTest::mouseClick(notebook.itemView()->compileButton, Qt::LeftButton);

    // A network that cannot be made into a source tells where, and the second box says it too.
    catalog.shader("Wood").findRootBlock()->inputs.front()->constant.clear();
    const QString unfed = R"(Mandatory Input "Ci" not connected for Block "Wood".)";
    expectBox("Shader Creation Error", unfed);
    expectBox("Shader Compile Error", "Error compiling shader \"Wood\":\n"
                                      R"(Wood.sl: not generated, at the block "Wood": )" +
                                          unfed);
    catalog.iconMenu("Wood", "Compile Network");

    // With no renderer there is no compiler output to quote, so the box has a general sentence in
    // its place.
    const NoRenderers none;
    expectBox("Shader Compile Error", "Error compiling shader \"Marble\":\nMarble could not be compiled.");
    catalog.iconMenu("Marble", "Compile Network");
}

TEST_F(ShaderIcons, CompileNetworkTellsWhatTheScriptsLeftOut)
{
    const ActiveFakeRenderer renderer;
    putTintedShader("Gift", R"(new Color( print("X"), 0, 0 ))");
    load();
    catalog.clickIcon("Gift");
    expectBox("Shader Compile Warning", "the value of parameter \"Tint\" in shader Gift is not a colour");
    QTest::mouseClick(notebook.itemView()->compileButton, Qt::LeftButton);
    // The warning does not stop the work: the parameter file is written although the script's
    // colour was left out.
    EXPECT_TRUE(QFile::exists(getSupportPath() + "/Surface/GiftParams.hvs"));
}

TEST_F(ShaderIcons, RenamingAsksUntilTheNameWillDo)
{
    for (const char* invalid : {"3D", "a/../b", "float", "imager", "__FILE__"}) {
        expectNamePrompt("Rename Shader (Wood)", invalid);
        expectBox("Shader Name Error", invalid);
    }
    expectNamePrompt("Rename Shader (Wood)", "Marble");
    expectBox("Shader Creation Error", "already exists", "OK");
    // A space is allowed in a name, unlike the slashes and reserved words refused above.
    expectNamePrompt("Rename Shader (Wood)", "Old Oak");
    catalog.iconMenu("Wood", "Rename Shader...");

    EXPECT_THAT(catalog.tabs(), ElementsAre("Catalog", "Designer (Old Oak)"));
    // Typing a name to find an icon goes by the item's text.
    EXPECT_EQ(catalog.iconView().findItems("Old Oak", Qt::MatchExactly).size(), 1);
    // The new name has to be inside the file as well as in the file's name.
    EXPECT_TRUE(fileContent(catalogFile("Surface/Old Oak.kvs")).contains("Old Oak"));
    EXPECT_FALSE(isOnDisk("Surface/Wood.kvs"));
    // All the refused tries and the one that succeeds are a single change.
    EXPECT_EQ(changes, 1);
}

TEST_F(ShaderIcons, DuplicatingAsksUntilTheNameIsFree)
{
    expectNamePrompt("Duplicate Shader (Wood)", "Marble");
    expectBox("Shader Creation Error", "already exists");
    for (const char* invalid : {"../Outside", "2D", "surface", "color"}) {
        expectNamePrompt("Duplicate Shader (Wood)", invalid);
        expectBox("Shader Name Error", QString(R"(The shader name "%1" is invalid!)").arg(invalid));
    }
    // Accepting the prompt untouched takes the name it proposes, which is "Wood Copy" here.
    expectAnyDialog([](QDialog& prompt) { prompt.accept(); });
    catalog.iconMenu("Wood", "Duplicate Shader...");

    EXPECT_THAT(catalog.icons(), ElementsAre("Reset Shader", "Marble", "Wood", "Wood Copy"));
    EXPECT_EQ(catalog.shader("Wood Copy").getBlocks().size(), catalog.shader("Wood").getBlocks().size());
    EXPECT_TRUE(isOnDisk("Surface/Wood Copy.kvs"));
    EXPECT_EQ(changes, 1);
}

TEST_F(ShaderIcons, ExportWritesTheXmlBesideTheNetwork)
{
    catalog.iconMenu("Wood", "Export to XML...");
    EXPECT_TRUE(fileContent(catalogFile("Surface/Wood.hvx")).contains("Wood"));
}

TEST_F(ShaderIcons, FailedWritesAreReportedAndTheIconsShowWhatIsOnDisk)
{
    {
        // The full disk lasts for this block alone, so the checks after it see an ordinary disk.
        const FullDisk disk;
        expectNamePrompt("Rename Shader (Wood)", "Oak");
        expectBox("Save Error", "Cannot save shader");
        catalog.iconMenu("Wood", "Rename Shader...");
        expectNamePrompt("Duplicate Shader (Marble)", "Slate");
        expectBox("Save Error", "Cannot save shader");
        catalog.iconMenu("Marble", "Duplicate Shader...");
        expectBox("Shader Export Error");
        catalog.iconMenu("Marble", "Export to XML...");
    }
    // The rename has taken effect although the save after it failed: Wood is now Oak in the view
    // and on disk. The failed duplicate leaves neither an icon nor a file called Slate.
    EXPECT_THAT(catalog.icons(), ElementsAre("Reset Shader", "Marble", "Oak"));
    EXPECT_THAT(QDir(catalogFile("Surface")).entryList(QDir::Files), ElementsAre("Marble.kvs", "Oak.kvs"));
}

TEST_F(ShaderIcons, AShaderGoesOnlyWithItsFile)
{
    expectBox("Delete Shader", R"(This will delete shader "Wood".)", "No");
    catalog.iconMenu("Wood", "Delete Shader");
    EXPECT_TRUE(isOnDisk("Surface/Wood.kvs"));

    expectBox("Delete Shader", {}, "Yes");
    catalog.iconMenu("Wood", "Delete Shader");
    EXPECT_FALSE(isOnDisk("Surface/Wood.kvs"));
    EXPECT_THAT(catalog.tabs(), ElementsAre("Catalog"));
    // With the shader gone, the selection falls back to the root of the category.
    EXPECT_EQ(notebook.itemView()->currentDefinition(), notebook.roots.front().get());

    QFile::remove(catalogFile("Surface/Marble.kvs"));
    // A folder with something in it now has the name of the shader's file, so the file cannot be
    // deleted and the icon has to stay.
    putFile(catalogFile("Surface/Marble.kvs/in the way"), {});
    expectBox("Delete Shader", {}, "Yes");
    expectBox("Shader Delete Error", "Marble");
    catalog.iconMenu("Marble", "Delete Shader");
    EXPECT_THAT(catalog.icons(), ElementsAre("Reset Shader", "Marble"));
    // Only the deletion of Wood counts; the declined one and the failed one do not.
    EXPECT_EQ(changes, 1);
}

} // namespace
