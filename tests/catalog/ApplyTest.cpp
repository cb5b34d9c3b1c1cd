/*
 * Plays through what happens when catalog shaders are applied to a scene: by menu, by double click
 * and by drag and drop, on surfaces, lights and cameras. The fixture builds a small scene and a
 * catalog, its helpers perform the user's steps, and a fake renderer records what is compiled. Two
 * kinds of files decide whether a shader is compiled again: a preset in the folder of its category
 * and a version marker, whose path names the type but no sub category. Many tests follow these
 * files through deleting, renaming and moving. Dialogs are announced before the step that opens
 * them.
 */
#include "CatalogFixture.h"

#include "blocks/TParameterBlock.h"
#include "catalog/TMyTextDrag.h"
#include "common/StandardFolders.h"
#include "content/Installers.h"
#include "content/ScriptTemplates.h"
#include "designer/KvShaderDesignerDlg.h"
#include "editors/KvNameBlockDlg.h"
#include "kvcore/KvApp.h"
#include "kvcore/scene/KvScene.h"
#include "kvcore/viewport/Kv3DViewport.h"
#include "kvcore/viewport/KvViewport.h"
#include "support/FakeRenderer.h"
#include "support/HostScripts.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QTest>

namespace {

using enum KvRSLShader::ShaderType;

/// The name of the catalog shader that an element has in that role; empty when it has none.
QString shaderOn(const KvShaderOwner* owner, KvRSLShader::ShaderType role)
{
    // A catalog shader is told from others by the slash in its file's path; one without a slash
    // counts as no shader here, so an element with just a default shader gives an empty name.
    for (const KvRSLShader* shader : owner->getShaders())
        if (shader->getShaderType() == role && shader->getShaderFile().contains('/'))
            return QFileInfo(shader->getShaderFile()).fileName();
    return {};
}

/// The files that an element's definition and catalog shaders name, and that are not there: what a render would miss.
QStringList missingFilesOf(const KvShaderOwner* owner, const QString& shaderExtension)
{
    // The list starts with the element's own definition script, which must be there even if it has
    // no catalog shader.
    QStringList scripts{owner->getDefinitionFile()};
    QStringList files;
    for (const KvRSLShader* shader : owner->getShaders()) {
        if (!shader->getShaderFile().contains('/'))
            continue;
        scripts << shader->getDefinitionFile() << shader->getRenderTimeFile();
        // The shader's path has no extension, as that depends on the renderer; the fake one's is
        // passed in.
        files
            << QDir(kvApp->getGeneratedShadersPath()).absoluteFilePath(shader->getShaderFile() + '.' + shaderExtension);
    }
    for (const QString& script : scripts)
        files << kvApp->getAbsoluteScriptPath(script);
    QStringList missing;
    std::ranges::copy_if(files, std::back_inserter(missing), [](const QString& file) { return !QFile::exists(file); });
    return missing;
}

/// The presets and version markers on disk, from the folders of the shader types on.
QStringList presetsAndMarkers()
{
    QStringList files;
    const auto addBelow = [&](const QString& folder, const QStringList& patterns) {
        for (QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << QDir(folder).relativeFilePath(it.next());
    };
    // Takes every file below the presets, thumbnails included, but of the support folder just the
    // markers, since other scripts are there too. The paths are relative to their two roots, so
    // "Surface/Wood.hvs" is a preset and "Surface/Woodversion.kv" a marker.
    addBelow(getShaderPresetsPath({}), {"*"});
    addBelow(getSupportPath(), {"*version.kv"});
    files.sort();
    return files;
}

// Must be called before the step that opens the box, once for each time that it opens.
void expectVolumeKind(const QString& kind)
{
    expectBox("Select type of volume shader", "to replace/add", kind);
}

/// A ball in the middle of the viewport, a box out of sight, a camera, and a shader of every kind in the catalog.
struct Applying : CatalogFixture {
    // The nodes are made by the member initialisers, which run before this body; here they get
    // their shapes and places. The shaders have to be on disk before load() reads the catalog.
    Applying()
    {
        installDefaultScripts(true);
        loadScriptTemplates();
        for (const char* path : {"Surface/Wood", "Displacement/Dents", "Volume/Fog", "Imager/Frame"})
            putShader(path);
        putShader("Light/Bulb", LightType::Point);
        putShader("Light/Panel", LightType::Area);
        load();

        ballNode->addShape(KvShapeKind::Sphere);
        boxNode->addShape(KvShapeKind::Box);
        // Far to the side of what the camera sees, so that no drop in the viewport can meet the
        // box.
        boxNode->setPosition({50, 0, 0});
        KvCamera* camera = kvScene->addNode(std::make_unique<KvBasicCamera>());
        camera->setName("Camera");
        camera->lookAt({0, 0, 6}, {});
        kvScene->setCurrentCamera(camera);
        // A fixed size makes the points below dependable: the camera looks at the origin, where
        // the ball is, so the middle at 100, 100 is on it.
        view->resize(200, 200);
    }

    // Looked up anew on each call, since applying or resetting a shader can give the node another
    // material; a test should not hold on to an earlier one.
    [[nodiscard]] KvMaterial* ball() const { return ballNode->getMaterials().first(); }
    [[nodiscard]] KvMaterial* box() const { return boxNode->getMaterials().first(); }

    // The category is clicked first because the menu belongs to an icon of the category that is
    // shown.
    void choose(const QString& category, const QString& shader, const QString& entry) const
    {
        catalog.clickCategory(category);
        catalog.iconMenu(shader, entry);
    }

    void resetShader(const QString& category) const
    {
        catalog.clickCategory(category);
        catalog.doubleClickIcon("Reset Shader");
    }

    // Empties the renderer's record first, so that the answer concerns this application alone and
    // not an earlier one.
    [[nodiscard]] bool compilesOnApply(const QString& shader) const
    {
        renderer->compiledSources.clear();
        choose("Surface", shader, "Apply to Selected Surface(s)");
        return !renderer->compiledSources.isEmpty();
    }

    void dropOnBall(const QString& category, const QString& caption) const
    {
        catalog.clickCategory(category);
        const auto drag = catalog.startDrag(caption);
        // The drop happens only if the viewport accepts the drag. The assertion leaves just this
        // helper, so the calling test goes on.
        ASSERT_TRUE(dragOver(*drag, view, onBall)) << caption;
        dropOn(*drag, view, onBall);
    }

    ActiveFakeRenderer renderer;
    KvNode* ballNode = kvScene->addNode(std::make_unique<KvNode>("Ball"));
    KvNode* boxNode = kvScene->addNode(std::make_unique<KvNode>("Box"));
    Kv3DViewport* view = window.getViewportMgr()->getActiveViewport()->get3DViewport();
    const QPoint onBall{100, 100};
    const QPoint onBackground{2, 2};
};

TEST_F(Applying, TheEntriesOfEachTypeNeedTheirTargetsSelected)
{
    // Gives the entries above "Compile Network" without the separator before it: if that entry is
    // at place 2, after one entry and a separator, mid(0, 1) leaves the one. Entries in
    // parentheses are disabled.
    const auto applyEntries = [this](const QString& category, const QString& shader) {
        catalog.clickCategory(category);
        const QStringList entries = catalog.iconMenu(shader);
        return entries.mid(0, entries.indexOf("Compile Network") - 1).join('|');
    };
    EXPECT_EQ(applyEntries("Displacement", "Dents"), "(Apply to Selected Surface(s))");
    EXPECT_EQ(applyEntries("Light", "Panel"), "(Apply Area Light to Selected Surface(s))");
    EXPECT_EQ(applyEntries("Light", "Bulb"), "Create New Light...|(Replace Selected Light(s)...)");
    const QString cameraEntries = "Create New Camera...|-|(Apply to Selected Camera(s)...)|Apply to Current Camera...";
    EXPECT_EQ(applyEntries("Imager", "Frame"), cameraEntries);
    EXPECT_EQ(applyEntries("Volume", "Fog"), cameraEntries + "|(Apply to Selected Surface(s)...)");
}

TEST_F(Applying, WithoutASelectedSurfaceNothingIsCompiled)
{
    expectBox("Tinctor : Shader Assignment Error", "You must first select one or more surfaces to assign a shader.");
    // Called directly, because the menu entry is disabled while no surface is selected.
    notebook.applyCatalogShader(&catalog.shader("Wood"), 0);
    expectBox("Tinctor : Shader Assignment Error");
    resetShader("Displacement");
    // For a volume the scope is asked first; that no surface is selected comes out only after the
    // answer.
    expectBox("Select scope of volume shader", {}, "Surface(s)");
    expectBox("Selection Error", "to reset a shader");
    resetShader("Volume");
    EXPECT_THAT(renderer->compiledSources, IsEmpty());
}

TEST_F(Applying, AShaderIsCompiledOnlyWhileItsMarkerOrPresetIsStale)
{
    const QString marker = getSupportPath() + "/Surface/Woodversion.kv";
    // The whole content of a marker that counts as current. The loop below tries one that differs
    // in its first byte and one that is a byte too short; either must lead to a new compile.
    const QByteArray current = QByteArray::fromHex("0f001801");
    ball()->select(true);

    EXPECT_TRUE(compilesOnApply("Wood"));
    EXPECT_EQ(fileContent(marker), current);
    // Nothing has changed since the first application, so the marker and the preset are enough.
    EXPECT_FALSE(compilesOnApply("Wood"));
    for (const QByteArray& stale : {QByteArray::fromHex("0e001801"), current.left(3)}) {
        putFile(marker, stale);
        EXPECT_TRUE(compilesOnApply("Wood"));
    }
    // The last compile has brought the marker up to date, so it is the missing preset alone that
    // calls for this one.
    QFile::remove(getShaderPresetsPath("Surface/Wood.hvs"));
    EXPECT_TRUE(compilesOnApply("Wood"));
}

TEST_F(Applying, ANewShaderUnderTheNameOfADeletedOrRenamedOneIsCompiledAsNeverBefore)
{
    ball()->select(true);
    // The copy frees its name in two ways, by deletion and by renaming. Either way a new shader of
    // that name must not pass for the one that was compiled before. The first pair spells out its
    // type for the rest of the list.
    for (const auto& [command, copy] : {std::pair{"Delete Shader", "Ash"}, {"Rename Shader...", "Oak"}}) {
        SCOPED_TRACE(command);
        expectNamePrompt("Duplicate Shader (Wood)", copy);
        catalog.iconMenu("Wood", "Duplicate Shader...");
        EXPECT_TRUE(compilesOnApply(copy));
        ASSERT_EQ(shaderOn(ball(), Surface), copy);

        // The command is a plain C string, so it is compared as a std::string; == on two pointers
        // would not compare the text.
        if (command == std::string("Delete Shader"))
            expectBox("Delete Shader", {}, "Yes");
        else
            expectNamePrompt(QString("Rename Shader (%1)").arg(copy), QString(copy) + " Renamed");
        catalog.iconMenu(copy, command);
        // The ball keeps the files of the shader that it was given, even though the catalog no
        // longer has a shader of that name.
        EXPECT_THAT(missingFilesOf(ball(), renderer->extension), IsEmpty()) << "the ball renders as before";

        expectNamePrompt("Create new Surface shader", copy);
        expectDialog<KvShaderDesignerDlg>([](KvShaderDesignerDlg& dialog) { dialog.accept(); });
        catalog.iconMenu({}, "New Shader...");
        // The drop finds no script for the new shader. If anything of the old one had been left,
        // it would be applied here without a question.
        expectBox("Shader Execution Error", "A required script file is missing", "Cancel");
        dropOnBall("Surface", copy);
        // A new shader does not compile until its output is fed.
        const QString unfed = QString(R"(Mandatory Input "Ci" not connected for Block "%1".)").arg(copy);
        // Applying from the menu compiles at once. The missing connection is reported twice, first
        // by itself and then within the compile error.
        expectBox("Shader Creation Error", unfed);
        expectBox("Shader Compile Error", QString(R"(Error compiling shader "%1":)"
                                                  "\n"
                                                  R"(%1.sl: not generated, at the block "%1": )")
                                                  .arg(copy) +
                                              unfed);
        choose("Surface", copy, "Apply to Selected Surface(s)");
    }
}

TEST_F(Applying, ADeletedShaderLeavesWhatAnotherOfItsNameAndTypeShares)
{
    // Three shaders named Wood: two of type Surface in different categories, which share one
    // marker, and a light, whose marker lies with another type.
    putShader("Surface/Woods/Wood");
    putShader("Light/Wood", LightType::Point);
    load();
    // The thumbnail is stored beside the preset as Wood.png and must go with it.
    catalog.shader("Wood").setThumbnailData(QByteArray("PNG"));
    ball()->select(true);
    choose("Surface", "Wood", "Apply to Selected Surface(s)");
    for (const char* category : {"Surface/Woods", "Light"})
        choose(category, "Wood", "Compile Network");
    const QStringList others = {"Light/Wood.hvs", "Surface/Woods/Wood.hvs"};
    ASSERT_THAT(presetsAndMarkers(), testing::IsSupersetOf(others + QStringList{"Surface/Wood.hvs", "Surface/Wood.png",
                                                                                "Surface/Woodversion.kv"}));

    expectBox("Delete Shader", {}, "Yes");
    choose("Surface", "Wood", "Delete Shader");
    // The preset and the thumbnail are gone, but the marker stays, because the Wood in the sub
    // category still depends on it.
    EXPECT_THAT(presetsAndMarkers(),
                testing::UnorderedElementsAreArray(others + QStringList{"Surface/Woodversion.kv"}));
    expectBox("Delete Shader", {}, "Yes");
    choose("Surface/Woods", "Wood", "Delete Shader");
    // With the last surface of that name its marker goes too. The light's preset is not touched.
    EXPECT_THAT(presetsAndMarkers(), ElementsAre("Light/Wood.hvs"));

    expectVolumeKind("Interior");
    choose("Volume", "Fog", "Apply to Current Camera...");
    // The light's preset is still there, and applying the volume once has added seven files.
    ASSERT_THAT(presetsAndMarkers(), testing::SizeIs(1 + 6 + 1));
    expectBox("Delete Shader", {}, "Yes");
    choose("Volume", "Fog", "Delete Shader");
    EXPECT_THAT(presetsAndMarkers(), ElementsAre("Light/Wood.hvs"));
    // Deletion clears the catalog's files, not the scene: the camera keeps the volume and all that
    // a render of it needs.
    EXPECT_EQ(shaderOn(view->getCamera(), VolumeInterior), "Fog");
    EXPECT_THAT(missingFilesOf(view->getCamera(), renderer->extension), IsEmpty());
}

TEST_F(Applying, AMovedShaderLeavesNoPresetInItsOldCategory)
{
    putShader("Surface/Woods/Pine");
    load();
    ball()->select(true);
    // Makes the preset and the marker, whose fates are then followed.
    choose("Surface", "Wood", "Apply to Selected Surface(s)");
    ASSERT_THAT(presetsAndMarkers(), ElementsAre("Surface/Wood.hvs", "Surface/Woodversion.kv"));

    catalog.clickCategory("Surface");
    ASSERT_TRUE(catalog.dragToCategory("Wood", "Surface/Woods"));
    // The marker is the moved shader's still; a new Wood in the old category must not be applied with its preset.
    EXPECT_THAT(presetsAndMarkers(), ElementsAre("Surface/Woodversion.kv"));
    EXPECT_THAT(missingFilesOf(ball(), renderer->extension), IsEmpty()) << "the ball renders as before";

    renderer->compiledSources.clear();
    choose("Surface/Woods", "Wood", "Apply to Selected Surface(s)");
    // The marker is still valid, yet the preset is missing in the new category, so the shader is
    // compiled once more.
    EXPECT_THAT(renderer->compiledSources, testing::SizeIs(1));
    EXPECT_THAT(presetsAndMarkers(), ElementsAre("Surface/Woods/Wood.hvs", "Surface/Woodversion.kv"));
}

TEST_F(Applying, ANewShaderInACategoryOfARenamedOnesNameIsCompiledAsNeverBefore)
{
    putShader("Surface/Woods/Pine");
    load();
    ball()->select(true);
    choose("Surface/Woods", "Pine", "Apply to Selected Surface(s)");
    ASSERT_THAT(presetsAndMarkers(), testing::Contains("Surface/Woods/Pine.hvs"));

    // The presets lie in a folder with the category's name and would be found again by a new
    // category of that name. The marker has no category in its path and stays.
    expectNamePrompt("Rename Category (Woods)", "Old Woods");
    catalog.categoryMenu("Surface/Woods", "Rename Category...");
    EXPECT_THAT(presetsAndMarkers(), ElementsAre("Surface/Pineversion.kv"));
    EXPECT_THAT(missingFilesOf(ball(), renderer->extension), IsEmpty()) << "the ball renders as before";

    // Brings back the old name, now for an empty category, and puts a new Pine into it.
    expectNamePrompt("New Sub Category", "Woods");
    catalog.categoryMenu("Surface", "New Sub Category...");
    catalog.clickCategory("Surface/Woods");
    expectNamePrompt("Create new Surface shader", "Pine");
    expectDialog<KvShaderDesignerDlg>([](KvShaderDesignerDlg& dialog) { dialog.accept(); });
    catalog.iconMenu({}, "New Shader...");
    // Proof that the new Pine finds nothing of the earlier one: its script is missing.
    expectBox("Shader Execution Error", "A required script file is missing", "Cancel");
    dropOnBall("Surface/Woods", "Pine");

    // The shader of the renamed category compiles again where it now is.
    renderer->compiledSources.clear();
    choose("Surface/Old Woods", "Pine", "Apply to Selected Surface(s)");
    EXPECT_THAT(renderer->compiledSources, testing::SizeIs(1));
    EXPECT_THAT(presetsAndMarkers(), testing::Contains("Surface/Old Woods/Pine.hvs"));
}

TEST_F(Applying, AShaderThatArrivesUnderANameIsRidOfWhatAnEarlierOneOfItLeft)
{
    // An earlier version kept them after a delete, or the shader's file was deleted by hand.
    const auto putLeftovers = [](const QString& preset) {
        putFile(getShaderPresetsPath(preset + ".hvs"), "an old look");
        // A marker with current content beside an old preset is just what makes a shader pass for
        // compiled, so a newcomer of that name would be applied with the old look.
        putFile(getSupportPath() + "/Surface/Elmversion.kv", QByteArray::fromHex("0f001801"));
    };
    putShader("Surface/Woods/Pine");
    load();
    // The three ways by which a shader gets a name without a drag. Each has to clear the
    // leftovers, whichever dialog it goes through.
    const std::function<void()> arrivals[] = {
        [&] {
            expectNamePrompt("Create new Surface shader", "Elm");
            expectDialog<KvShaderDesignerDlg>([](KvShaderDesignerDlg& dialog) { dialog.accept(); });
            catalog.iconMenu({}, "New Shader...");
        },
        [&] {
            expectNamePrompt("Duplicate Shader (Wood)", "Elm");
            catalog.iconMenu("Wood", "Duplicate Shader...");
        },
        [&] {
            expectNamePrompt("Rename Shader (Wood)", "Elm");
            catalog.iconMenu("Wood", "Rename Shader...");
        },
    };
    for (const auto& arrive : arrivals) {
        putLeftovers("Surface/Elm");
        catalog.clickCategory("Surface");
        arrive();
        EXPECT_THAT(presetsAndMarkers(), IsEmpty());
        // Restores the start for the next round: Elm goes, and Wood is written again, since the
        // last way renames it.
        expectBox("Delete Shader", {}, "Yes");
        choose("Surface", "Elm", "Delete Shader");
        putShader("Surface/Wood");
        load();
    }

    // The marker has no category in its path: it is the dropped shader's own, or that of the one it was copied from.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers()}) {
        putShader("Surface/Elm");
        load();
        putLeftovers("Surface/Woods/Elm");
        catalog.clickCategory("Surface");
        ASSERT_TRUE(catalog.dragToCategory("Elm", "Surface/Woods", modifiers));
        // The old preset in the target category is gone, while the marker stays in both cases.
        EXPECT_THAT(presetsAndMarkers(), ElementsAre("Surface/Elmversion.kv"));
        expectBox("Delete Shader", {}, "Yes");
        choose("Surface/Woods", "Elm", "Delete Shader");
    }
}

TEST_F(Applying, AShaderThatDoesNotCompileIsNotApplied)
{
    // Stands in for a renderer that rejects the source; the text set here must reach the user.
    renderer->onCompile = [](const QString&, QString& errors) {
        errors = "broken";
        return false;
    };
    ball()->select(true);
    expectBox("Shader Compile Error", "Error compiling shader \"Wood\":\nbroken");
    choose("Surface", "Wood", "Apply to Selected Surface(s)");
    EXPECT_EQ(shaderOn(ball(), Surface), "");
    // A marker after a failed compile would make the next application skip the compile.
    EXPECT_FALSE(QFile::exists(getSupportPath() + "/Surface/Woodversion.kv"));
}

TEST_F(Applying, AShaderWithAValueThatIsNoDataIsAppliedWithoutIt)
{
    // The value is an expression that would print if it were evaluated. A value is to be read as
    // data, so it is dropped with a warning and the log stays free of its output.
    putTintedShader("Gift", R"((print("hostile"), new Color( 0, 255, 0 )))");
    load();
    expectBox("Shader Execution Error", "Please recompile shader!", "Recompile");
    expectBox("Shader Compile Warning", "the value of parameter \"Tint\" in shader Gift is not a colour");
    dropOnBall("Surface", "Gift");
    EXPECT_EQ(shaderOn(ball(), Surface), "Gift");
    // The parameter itself is kept; it is only the stored value that it goes without.
    ASSERT_NE(ball()->findProperty("Tint"), nullptr);
    EXPECT_THAT(hostLog().toStdString(), Not(testing::HasSubstr("hostile")));

    // From the menu, the shader is compiled once more, since it has no marker yet.
    ball()->select(true);
    expectBox("Shader Compile Warning", "in shader Gift");
    choose("Surface", "Gift", "Apply to Selected Surface(s)");
    EXPECT_EQ(shaderOn(ball(), Surface), "Gift");
}

TEST_F(Applying, SelectedSurfacesGetShadersOfEveryRoleAndLoseThemAgain)
{
    ball()->select(true);
    choose("Surface", "Wood", "Apply to Selected Surface(s)");
    choose("Displacement", "Dents", "Apply to Selected Surface(s)");
    choose("Light", "Panel", "Apply Area Light to Selected Surface(s)");
    expectVolumeKind("Atmosphere");
    choose("Volume", "Fog", "Apply to Selected Surface(s)...");
    // Escape does not call off the application: it answers with Interior, as the table below and
    // the marker's path show. The ball then has two volumes, one from each answer.
    expectDialog<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    choose("Volume", "Fog", "Apply to Selected Surface(s)...");

    const std::pair<KvRSLShader::ShaderType, const char*> roles[]{{Surface, "Wood"},
                                                                  {Displacement, "Dents"},
                                                                  {LightArea, "Panel"},
                                                                  {VolumeAtmosphere, "Fog"},
                                                                  {VolumeInterior, "Fog"}};
    for (const auto& [role, name] : roles) {
        EXPECT_EQ(shaderOn(ball(), role), name);
        // The box is not selected and stays as it was throughout.
        EXPECT_EQ(shaderOn(box(), role), "");
    }
    EXPECT_TRUE(QFile::exists(getSupportPath() + "/Volume/Surface/Interior/Fogversion.kv"));

    resetShader("Displacement");
    EXPECT_EQ(shaderOn(ball(), Displacement), "");
    // Return answers with Atmosphere, so that volume is removed and the interior one stays.
    expectDialog<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    resetShader("Volume");
    EXPECT_EQ(shaderOn(ball(), VolumeAtmosphere), "");
    EXPECT_EQ(shaderOn(ball(), VolumeInterior), "Fog");
    resetShader("Surface");
    // Without a surface shader the ball falls back to a default material, rather than having none.
    EXPECT_NE(qobject_cast<KvDefaultMaterial*>(ball()), nullptr);
}

TEST_F(Applying, LightsAreMadeReplacedAndReset)
{
    expectNamePrompt("Create new Light", "Key");
    choose("Light", "Bulb", "Create New Light...");
    ASSERT_NE(kvScene->findNode("Key"), nullptr);
    EXPECT_EQ(shaderOn(kvScene->findNode("Key"), Light), "Bulb");

    kvScene->removeNode(kvScene->findNode("Key"));
    // A light of the scene's own kind, selected so that the entry for replacing has a target.
    kvScene->addNode(std::make_unique<KvSpotLight>())->select(true);
    choose("Light", "Bulb", "Replace Selected Light(s)...");
    // Replaced means that the old light is gone; a count of 2 would mean that one was added.
    ASSERT_EQ(kvScene->getNumLights(), 1);
    EXPECT_EQ(shaderOn(kvScene->getLight(0), Light), "Bulb");

    // Selected again through the scene, because the light selected earlier has been replaced.
    kvScene->getLight(0)->select(true);
    resetShader("Light");
    EXPECT_EQ(shaderOn(kvScene->getLight(0), Light), "");
}

TEST_F(Applying, TheCurrentAndTheSelectedCamerasGetImagersAndVolumes)
{
    choose("Imager", "Frame", "Apply to Current Camera...");
    expectVolumeKind("Exterior");
    choose("Volume", "Fog", "Apply to Current Camera...");
    EXPECT_EQ(shaderOn(view->getCamera(), Imager), "Frame");
    EXPECT_EQ(shaderOn(view->getCamera(), VolumeExterior), "Fog");
    EXPECT_TRUE(QFile::exists(getSupportPath() + "/Volume/Global/Exterior/Fogversion.kv"));

    // Leaves the new camera as the only selected one, so that the entries for selected cameras act
    // on it and not on the current one.
    kvScene->selectAllNodes(false);
    KvCamera* added = kvScene->addNode(std::make_unique<KvBasicCamera>());
    added->setName("Second");
    added->select(true);
    // Finds the camera by its name each time, so the checks don't rely on the pointer from before
    // the shaders were applied.
    const auto second = [] { return kvScene->findNode("Second"); };
    choose("Imager", "Frame", "Apply to Selected Camera(s)...");
    expectVolumeKind("Atmosphere");
    choose("Volume", "Fog", "Apply to Selected Camera(s)...");
    EXPECT_EQ(shaderOn(second(), Imager), "Frame");
    EXPECT_EQ(shaderOn(second(), VolumeAtmosphere), "Fog");

    resetShader("Imager");
    second()->select(true);
    // Resetting a volume takes two answers here, first the scope and then the type.
    expectBox("Select scope of volume shader", {}, "Camera");
    expectBox("Select type of Volume shader", {}, "Atmosphere");
    resetShader("Volume");
    EXPECT_EQ(shaderOn(second(), Imager) + shaderOn(second(), VolumeAtmosphere), "");
    // The current camera was not selected, so resetting leaves its imager alone.
    EXPECT_EQ(shaderOn(view->getCamera(), Imager), "Frame");
}

TEST_F(Applying, ANewCameraNeedsAnUnusedName)
{
    // Occupies the first name that would be proposed for a camera with Fog, so the dialog has to
    // offer "Fog 2".
    boxNode->setName("Fog 1");
    const auto expectPrompt = [](const QString& proposed, const QString& answer) {
        expectDialog<KvNameBlockDlg>([=](KvNameBlockDlg& dialog) {
            EXPECT_EQ(dialog.m_name->text(), proposed);
            dialog.m_name->setText(answer);
            dialog.m_type->setCurrentText("Interior");
            dialog.accept();
        });
    };
    // An empty answer ends the matter before anything is compiled.
    expectNamePrompt("Create new Camera", {});
    choose("Volume", "Fog", "Create New Camera...");
    EXPECT_THAT(renderer->compiledSources, IsEmpty());

    // "Ball" is the name of a node already, not of a camera, and is refused too. The dialog then
    // comes back with the refused name in it, so the user can amend it.
    expectPrompt("Fog 2", "Ball");
    expectBox("Shader Execution Error", "already exists");
    expectPrompt("Ball", "Misty");
    choose("Volume", "Fog", "Create New Camera...");
    expectNamePrompt("Create new Camera", "Framed");
    choose("Imager", "Frame", "Create New Camera...");

    // The fixture's camera and the two made here; the refused attempt has left none behind.
    ASSERT_EQ(kvScene->getNumCameras(), 3);
    EXPECT_EQ(shaderOn(kvScene->findNode("Misty"), VolumeInterior), "Fog");
    EXPECT_EQ(shaderOn(kvScene->findNode("Framed"), Imager), "Frame");
}

TEST_F(Applying, OnlyTheSurfaceUnderADragThatSuitsSurfacesLightsUp)
{
    auto drag = catalog.startDrag("Wood");
    EXPECT_TRUE(dragOver(*drag, view, onBall));
    EXPECT_TRUE(ball()->isHighlighted());
    // Leaving the surface must take back its highlight at once, not only when the drag ends.
    EXPECT_FALSE(dragOver(*drag, view, onBackground));
    EXPECT_FALSE(ball()->isHighlighted());
    dropOn(*drag, view, onBackground);
    dragOver(*drag, view, onBall);
    // The drag ends over the ball without a drop. Its highlight must go all the same, and no
    // shader may be applied.
    drag.reset();
    EXPECT_FALSE(ball()->isHighlighted());
    EXPECT_EQ(shaderOn(ball(), Surface), "");

    // A point light and an imager have no place on a surface, and neither has the reset icon of
    // the imagers, so the viewport refuses these drags.
    for (const auto& [category, caption] :
         {std::pair{"Light", "Bulb"}, {"Imager", "Frame"}, {"Imager", "Reset Shader"}}) {
        catalog.clickCategory(category);
        EXPECT_FALSE(dragOver(*catalog.startDrag(caption), view, onBall)) << caption;
    }
}

TEST_F(Applying, ADropActsOnTheSurfaceUnderItWhateverIsSelected)
{
    struct Case {
        const char* category;
        const char* name;
        KvRSLShader::ShaderType role;
    };
    // Selects the surface that must not change, so a drop that went by the selection would show
    // up.
    box()->select(true);
    for (const auto& [category, name, role] : {Case{"Surface", "Wood", Surface},
                                               {"Displacement", "Dents", Displacement},
                                               {"Light", "Panel", LightArea},
                                               {"Volume", "Fog", VolumeExterior}}) {
        SCOPED_TRACE(name);
        catalog.clickCategory(category);
        // Compiled beforehand, so that the drop finds its scripts and no box about a missing one
        // opens.
        catalog.iconMenu(name, "Compile Network");
        // The shader is dropped first, then the reset icon of the same category, which must take
        // it off again. A volume asks for its kind both times.
        for (const bool reset : {false, true}) {
            if (role == VolumeExterior)
                expectVolumeKind("Exterior");
            dropOnBall(category, reset ? "Reset Shader" : name);
            EXPECT_EQ(shaderOn(ball(), role), reset ? "" : name);
            EXPECT_EQ(shaderOn(box(), role), "");
        }
    }
    // The drop leaves the selection as it was and ends the highlight.
    EXPECT_TRUE(box()->isSelected());
    EXPECT_FALSE(ball()->isSelected() || ball()->isHighlighted());
}

TEST_F(Applying, AShaderUnderANameThatNoDialogTakesIsListedAndToldHowToMendIt)
{
    const QString zhuk = "\u0416uk";
    // Two names that are refused for a shader, one for its semicolon and one for its Cyrillic
    // letter, and a valid one whose fault lies in a parameter.
    const QStringList names = {"semi;colon", zhuk, "Maple"};
    for (const QString& name : names)
        putShader("Surface/" + name);
    load();
    KvShaderDefinition& maple = catalog.shader("Maple");
    // The blank in the variable's name is the fault; the label "Grain" is what the message calls
    // the parameter by. The network is saved and loaded again, so the name is met as it would be
    // in a file.
    maple.findParameterBlock()->addOutput("Grain", TDataType::Color, TPortFlag::FixedVariable)->variable = "grain size";
    ASSERT_TRUE(maple.saveNetwork());
    load();
    // A name that can't be compiled is still listed, since it can be mended only in the catalog.
    for (const QString& name : names)
        EXPECT_THAT(catalog.icons(), Contains(name));

    const QString badName =
        R"(The shader name "%1" is not valid: a shader's name begins with a letter or "_" and holds only letters, )"
        R"(digits, "_" and blanks. Rename the shader in the catalog.)";
    ball()->select(true);
    expectBox("Shader Compile Error", badName.arg("semi;colon"));
    choose("Surface", "semi;colon", "Apply to Selected Surface(s)");
    expectBox("Shader Compile Error", badName.arg(zhuk));
    catalog.iconMenu(zhuk, "Compile Network");
    // A drop takes another way than the menu: it first misses the script and offers to compile,
    // and meets the same complaint after that.
    expectBox("Shader Execution Error", "A required script file is missing", "Recompile");
    expectBox("Shader Compile Error", badName.arg("semi;colon"));
    dropOnBall("Surface", "semi;colon");
    expectBox(
        "Shader Compile Error",
        R"(The parameter "Grain" of the shader "Maple" has the variable name "grain size", which is not valid: a )"
        R"(variable name begins with a letter or "_", holds only letters, digits and "_", and is not "Result". Edit )"
        "the parameter in the User Parameters dialog.");
    choose("Surface", "Maple", "Apply to Selected Surface(s)");
    // The names are checked before the renderer gets any source.
    EXPECT_THAT(renderer->compiledSources, IsEmpty());
    EXPECT_EQ(shaderOn(ball(), Surface), "");

    // Follows the advice of the message: after renaming, the same shader compiles and is applied.
    expectNamePrompt("Rename Shader (semi;colon)", "semicolon");
    catalog.iconMenu("semi;colon", "Rename Shader...");
    choose("Surface", "semicolon", "Apply to Selected Surface(s)");
    EXPECT_EQ(shaderOn(ball(), Surface), "semicolon");
}

} // namespace
