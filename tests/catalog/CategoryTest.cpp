/*
 * Checks the category tree against the folders on disk: which are listed, how they are made,
 * renamed and deleted, and which shaders they take by drag and drop. A typical test puts its files
 * in place, calls `load`, and then works the menus, clicks and drags of the driver. Dialogs are
 * announced with `expectNamePrompt` and `expectBox` ahead of the action that opens them, in the
 * order in which they appear. Results are read twice where it matters, from what the notebook
 * lists and from the disk, since either could change without the other.
 */
#include "CatalogFixture.h"

#include "support/OpenedUrls.h"

#include <QRandomGenerator>

namespace {

using Categories = CatalogFixture;

TEST_F(Categories, MirrorTheFoldersOnDiskWithoutHiddenOrEscapingOnes)
{
    for (const char* path : {"Surface/wood", "Surface/Amber", "Surface/Metals/Steel", "Surface/Metals/Rare/Gold",
                             "Surface/Cloth/Silk", "Surface/.Trash/Old", "Surface/.Hidden", "Imager/Vignette"})
        putShader(path);
    // On Linux a backslash is an ordinary character, so this makes a single folder directly in
    // Surface. Its name would climb out of the catalog only if the backslashes were taken for
    // separators. Neither it nor the file made next shows up in the lists below.
    QDir().mkpath(catalogFile(R"(Surface/a\..\..\..\Out)"));
    putFile(catalogFile(R"(Surface/a\..\..\Out.kvs)"), fileContent(catalogFile("Surface/Amber.kvs")));
    // Where file names are case-sensitive this is a second file beside `Amber.kvs`, yet the icons
    // list Amber once.
    putFile(catalogFile("Surface/Amber.KVS"), fileContent(catalogFile("Surface/Amber.kvs")));
    load();

    // The roots keep an order of their own, while subcategories follow their parent by name: Cloth
    // comes before Metals although its folder was made later.
    EXPECT_THAT(catalog.categories(), ElementsAre("Surface", "Surface/Cloth", "Surface/Metals", "Surface/Metals/Rare",
                                                  "Light", "Displacement", "Volume", "Imager"));
    EXPECT_EQ(notebook.folderView->topLevelItem(2)->text(0), "Displacement/Bump");
    // Only shaders directly in the folder count, so Steel and Gold are absent here. The root also
    // offers Reset Shader, which Metals does not.
    EXPECT_THAT(catalog.icons(), ElementsAre("Reset Shader", "Amber", "wood"));
    catalog.clickCategory("Surface/Metals");
    EXPECT_THAT(catalog.icons(), ElementsAre("Steel"));
}

TEST_F(Categories, DamagedFilesHideNothingAndStayAsTheyAre)
{
    putShader("Surface/Sound");
    const QByteArray sound = fileContent(catalogFile("Surface/Sound.kvs"));
    QByteArray random(4096, 0);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(7);
    std::ranges::generate(random, [&] { return static_cast<char>(generator()); });
    const std::map<QString, QByteArray> damaged{{"Empty", {}},
                                                {"Cut", sound.left(sound.size() / 2)},
                                                {"Random", random},
                                                {"Scrambled", sound.left(40) + random}};
    for (const auto& [name, content] : damaged)
        putFile(catalogFile("Surface/" + name + ".kvs"), content);
    // The link has no target: the folder lists it, but it cannot be opened.
    ASSERT_TRUE(QFile::link("nowhere", catalogFile("Surface/Unreadable.kvs")));

    load();
    // Rendering the notebook makes the icons paint too, so damage that only matters while drawing
    // is met as well.
    notebook.grab();

    EXPECT_THAT(catalog.icons(), Contains("Sound"));
    EXPECT_THAT(catalog.icons(), Not(Contains("Unreadable")));
    for (const auto& [name, content] : damaged)
        EXPECT_EQ(fileContent(catalogFile("Surface/" + name + ".kvs")), content) << name;
}

TEST_F(Categories, AReloadKeepsTheSelectedOneOrFallsBackOnItsRoot)
{
    putShader("Light/Soft/Glow", LightType::Point);
    load("Light/Soft");
    catalog.clickIcon("Glow");
    notebook.reloadCatalog();
    EXPECT_THAT(catalog.icons(), ElementsAre("Glow"));
    EXPECT_THAT(catalog.tabs(), ElementsAre("Catalog"));

    QDir(catalogFile("Light/Soft")).removeRecursively();
    // The first reload has to leave the vanished `Light/Soft` for Light. The second starts from
    // Light and has to stay there.
    for (int round = 0; round < 2; ++round) {
        notebook.reloadCatalog();
        EXPECT_EQ(notebook.folderView->currentDefinition()->label, "Light");
    }
}

TEST_F(Categories, OnlyACategoryCanBeRenamedOrDeleted)
{
    putShader("Surface/Metals/Steel");
    load();
    // A root lacks the entries for renaming and deleting; a category below it has them.
    EXPECT_THAT(catalog.categoryMenu("Volume"),
                ElementsAre("New Sub Category...", "-", "Browse to category location..."));
    EXPECT_THAT(catalog.categoryMenu("Surface/Metals"),
                ElementsAre("New Sub Category...", "-", "Rename Category...", "Delete Category", "-",
                            "Browse to category location..."));
}

TEST_F(Categories, TheirFoldersOpenInTheFileBrowser)
{
    // Has to exist before the menu is used, as the test compares the paths it collected, in click
    // order.
    const OpenedUrls opened;
    putShader("Surface/Metals/Steel");
    load();
    for (const char* path : {"Displacement", "Surface/Metals"})
        catalog.categoryMenu(path, "Browse to category location...");
    EXPECT_THAT(opened.paths, ElementsAre(catalogFile("Displacement"), catalogFile("Surface/Metals")));
}

TEST_F(Categories, ANewOneAppearsOnceAndOnlyWhenItsFolderWasMade)
{
    // A plain file holds this name, so no folder can be made under it.
    putFile(catalogFile("Volume/Taken"), "a file");
    // No error box is announced here: repeating Smoke adds no second entry, and an empty name
    // creates nothing.
    for (const char* name : {"Smoke", "Smoke", ""}) {
        expectNamePrompt("New Sub Category", name);
        catalog.categoryMenu("Volume", "New Sub Category...");
    }
    for (const char* name : {"Taken", "../Outside", "Two\nLines", "Tab\tbed", "Bell\a"}) {
        expectNamePrompt("New Sub Category", name);
        expectBox("Category Creation Error", name);
        catalog.categoryMenu("Volume", "New Sub Category...");
    }
    EXPECT_THAT(catalog.categories().filter("Volume"), ElementsAre("Volume", "Volume/Smoke"));
    EXPECT_THAT(QDir(catalogFile("Volume")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("Smoke"));
    EXPECT_TRUE(isOnDisk("Volume/Smoke"));
    // Seen from Volume, `../Outside` would land beside the root folders, which is where this
    // looks.
    EXPECT_FALSE(isOnDisk("Outside"));
}

TEST_F(Categories, EverythingBelowARenamedOneFollowsIt)
{
    putShader("Surface/Metals/Rare/Gold");
    putShader("Surface/Cloth/Silk");
    // A folder made outside the program keeps its place in the tree, whatever its name.
    putShader("Surface/Line\nBreak/Tin");
    load();
    EXPECT_THAT(catalog.categories(), Contains("Surface/Line\nBreak"));
    expectNamePrompt("Rename Category (Line\nBreak)", "Line Break");
    catalog.categoryMenu("Surface/Line\nBreak", "Rename Category...");
    EXPECT_TRUE(isOnDisk("Surface/Line Break/Tin.kvs"));
    // These are refused because a sibling has the name, because it leads out of the folder, or
    // because it holds a control character. Metals keeps its name each time, so the next prompt
    // still shows it.
    for (const char* refused : {"Cloth", "../Outside", "Two\nLines", "Carriage\rReturn"}) {
        expectNamePrompt("Rename Category (Metals)", refused);
        expectBox("Category Rename Error", R"(Cannot rename category "Metals.")", "Cancel");
        catalog.categoryMenu("Surface/Metals", "Rename Category...");
    }
    // Each step builds on the one before: Rare is reached through Ores, and Gold is renamed after
    // both folders above it changed. Silver can only end up in `Surface/Ores/Noble` if the
    // shader's path followed along.
    expectNamePrompt("Rename Category (Metals)", "Ores");
    catalog.categoryMenu("Surface/Metals", "Rename Category...");
    expectNamePrompt("Rename Category (Rare)", "Noble");
    catalog.categoryMenu("Surface/Ores/Rare", "Rename Category...");
    expectNamePrompt("Rename Shader (Gold)", "Silver");
    catalog.iconMenu("Gold", "Rename Shader...");

    EXPECT_TRUE(isOnDisk("Surface/Ores/Noble/Silver.kvs"));
    EXPECT_FALSE(isOnDisk("Surface/Metals"));
}

TEST_F(Categories, OnlyAnEmptyOneIsDeleted)
{
    putShader("Surface/Metals/Steel");
    QDir().mkpath(catalogFile("Surface/Metals/Unused"));
    load();
    expectBox("Remove Category", R"(delete the category "Unused?")", "No");
    catalog.categoryMenu("Surface/Metals/Unused", "Delete Category");
    EXPECT_TRUE(isOnDisk("Surface/Metals/Unused"));

    expectBox("Remove Category", {}, "Yes");
    catalog.categoryMenu("Surface/Metals/Unused", "Delete Category");
    EXPECT_FALSE(isOnDisk("Surface/Metals/Unused"));
    EXPECT_THAT(catalog.icons(), ElementsAre("Steel")) << "the parent is shown";

    // Yes only gets past the question. Steel is still inside, so a second box reports the failure
    // and the category stays listed.
    expectBox("Remove Category", {}, "Yes");
    expectBox("Category Delete Error", "the folder is empty", "OK");
    catalog.categoryMenu("Surface/Metals", "Delete Category");
    EXPECT_THAT(catalog.categories().filter("Surface"), ElementsAre("Surface", "Surface/Metals"));
}

TEST_F(Categories, ACompiledShaderTakesWhatItsCompilesWroteAndTheErrorNamesWhatIsLeft)
{
    putShader("Surface/Metals/Steel");
    // This shader's name looks like that of a part of Steel, so deleting Steel must not take its
    // files along.
    putShader("Surface/Metals/Steel___interior");
    load("Surface/Metals");
    for (const char* name : {"Steel", "Steel___interior"})
        catalog.iconMenu(name, "Compile Network");
    const QDir metals(catalogFile("Surface/Metals"));
    ASSERT_THAT(metals.entryList(QDir::Files), Contains("Steel.rso"));
    for (const char* part : {"Steel___atmosphere.sl", "Steel___atmosphere.rso", "Steel___displacement.sl"})
        putFile(metals.filePath(part), "written by an earlier compile");
    // Shares Steel's base name but comes from no compile, so it has to survive.
    putFile(metals.filePath("Steel.txt"), "the user's notes");

    expectBox("Delete Shader", {}, "Yes");
    catalog.iconMenu("Steel", "Delete Shader");
    // `Steel___atmosphere.sl` went with Steel, while `Steel___interior.sl` stayed, because a
    // shader of that name exists.
    EXPECT_THAT(metals.entryList(QDir::Files, QDir::Name),
                ElementsAre("Steel.txt", "Steel___interior.kvs", "Steel___interior.rso", "Steel___interior.sl"));

    expectBox("Delete Shader", {}, "Yes");
    catalog.iconMenu("Steel___interior", "Delete Shader");
    expectBox("Remove Category", {}, "Yes");
    expectBox("Category Delete Error", "the folder is empty.\n\nIt still holds Steel.txt.", "OK");
    catalog.categoryMenu("Surface/Metals", "Delete Category");

    QFile::remove(metals.filePath("Steel.txt"));
    expectBox("Remove Category", {}, "Yes");
    catalog.categoryMenu("Surface/Metals", "Delete Category");
    EXPECT_FALSE(isOnDisk("Surface/Metals"));
}

TEST_F(Categories, ARenamedOrMovedShaderLeavesNothingOfItsCompilesBehind)
{
    putShader("Surface/Metals/Steel");
    putShader("Surface/Metals/Tin");
    QDir().mkpath(catalogFile("Surface/Alloys"));
    load("Surface/Metals");
    for (const char* name : {"Steel", "Tin"})
        catalog.iconMenu(name, "Compile Network");

    expectNamePrompt("Rename Shader (Steel)", "Iron");
    catalog.iconMenu("Steel", "Rename Shader...");
    ASSERT_TRUE(catalog.dragToCategory("Tin", "Surface/Alloys"));
    // Compiled files are neither left under the old name nor carried to the new one; just the
    // shader file remains.
    EXPECT_THAT(QDir(catalogFile("Surface/Metals")).entryList(QDir::Files), ElementsAre("Iron.kvs"));
    EXPECT_THAT(QDir(catalogFile("Surface/Alloys")).entryList(QDir::Files), ElementsAre("Tin.kvs"));

    expectBox("Delete Shader", {}, "Yes");
    catalog.iconMenu("Iron", "Delete Shader");
    // No error box follows, which holds only if the compiles of Steel and Tin left nothing in the
    // folder.
    expectBox("Remove Category", {}, "Yes");
    catalog.categoryMenu("Surface/Metals", "Delete Category");
    EXPECT_FALSE(isOnDisk("Surface/Metals"));
}

TEST_F(Categories, TakeOnlyShadersOfTheirTypeFromOtherCategories)
{
    putShader("Surface/Wood");
    putShader("Surface/Metals/Steel");
    load();
    // Refused in turn: a root of another type, the category the shader is already in, and Reset
    // Shader as something to drag.
    EXPECT_FALSE(catalog.dragToCategory("Wood", "Light"));
    EXPECT_FALSE(catalog.dragToCategory("Wood", "Surface"));
    EXPECT_FALSE(catalog.dragToCategory("Reset Shader", "Surface/Metals"));
}

TEST_F(Categories, ADroppedShaderIsMovedOrWithCtrlCopied)
{
    putShader("Surface/Oak");
    putShader("Surface/Pine");
    QDir().mkpath(catalogFile("Surface/Woods"));
    load();
    EXPECT_TRUE(catalog.dragToCategory("Oak", "Surface/Woods", Qt::ControlModifier));
    EXPECT_TRUE(catalog.dragToCategory("Pine", "Surface/Woods"));
    // Surface is still on show after both drops: the copied Oak remains and the moved Pine is
    // gone.
    EXPECT_THAT(catalog.icons(), ElementsAre("Reset Shader", "Oak"));
    EXPECT_THAT(catalog.tabs(), ElementsAre("Catalog"));
    EXPECT_EQ(catalog.iconView().draggedDefinition, nullptr);
    EXPECT_FALSE(isOnDisk("Surface/Pine.kvs"));

    // Woods already has an Oak, so moving and copying both fail, and the source file must outlast
    // the failed move.
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ControlModifier}) {
        expectBox("Shader Copy Error", "Cannot copy the shader to the target category.");
        catalog.dragToCategory("Oak", "Surface/Woods", modifier);
    }
    EXPECT_TRUE(isOnDisk("Surface/Oak.kvs"));

    catalog.clickCategory("Surface/Woods");
    ASSERT_THAT(catalog.icons(), ElementsAre("Oak", "Pine"));
    // The listed shaders have to point at their new files and load from them, not merely appear
    // under the right name.
    for (const QString& name : catalog.icons()) {
        EXPECT_EQ(catalog.shader(name).filePath, catalogFile("Surface/Woods/" + name + ".kvs"));
        EXPECT_TRUE(catalog.shader(name).loadNetwork());
    }
}

TEST_F(Categories, AShaderWhoseFileCannotBeRemovedIsNotMoved)
{
    putShader("Surface/Oak");
    QDir().mkpath(catalogFile("Surface/Woods"));
    load();
    // Everybody can read this file, and not even the superuser can remove it.
    catalog.shader("Oak").filePath = "/proc/version";

    expectBox("Shader Move Error", "Oak");
    catalog.dragToCategory("Oak", "Surface/Woods");

    // The source can be read but not removed, so the move fails at its end. Oak stays listed, and
    // no copy may remain in Woods, or the shader would exist twice.
    EXPECT_THAT(catalog.icons(), Contains("Oak"));
    EXPECT_TRUE(QDir(catalogFile("Surface/Woods")).isEmpty());
}

} // namespace
