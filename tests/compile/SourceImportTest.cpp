/*
 * Takes shader sources from a file on disk to a macro block on a canvas and, if asked, to a stored
 * .kvb file. The fixture holds what the tests share: the studio, a canvas that records what it is
 * given, and the path of the source. A test sets the path and the canvas type first, announces the
 * dialogs and boxes it expects, and only then imports. Afterwards it looks at the blocks on the
 * canvas and the files in the macro folder. A second fixture puts a fake renderer and a search
 * path of its own in place, to control what is known about a shader's parameters.
 */
#include "compile/SourceImport.h"
#include "common/StandardFolders.h"
#include "compile/Compile.h"
#include "kvcore/KvAppSettings.h"
#include "kvcore/scene/KvMaterial.h"
#include "support/Dialogs.h"
#include "support/FakeRenderer.h"
#include "support/Files.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/TestCatalog.h"
#include "support/TestStudio.h"

#include <gmock/gmock.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

namespace {

using Type = ShaderDefinitionType;

// Records what an import does. The canvas owns the blocks it receives and keeps them in order of
// arrival, and `modified` stays set until a test clears it. `type` decides which shaders are
// accepted.
class Canvas final : public ImportCanvas {
public:
    QWidget* widget() override { return nullptr; }
    ShaderDefinitionType openShaderType() const override { return type; }
    // Two different numbers other than zero, so that a swapped or ignored coordinate shows.
    QPoint placementPoint() const override { return {120, 80}; }
    void markModified() override { modified = true; }
    void placeBlock(std::unique_ptr<TShaderBlock> block) override { blocks.append(std::move(block)); }

    Type type = Type::Surface;
    TBlockList blocks;
    bool modified = false;
};

/// Each port as "type variable flags default", with the flags in hexadecimal.
template <class Ports>
QStringList describe(const Ports& ports)
{
    // `arg` with several strings replaces all places in one pass, so a percent sign within a
    // default value is not taken for a place to fill.
    QStringList lines;
    for (const auto& port : ports)
        lines += QString("%1 %2 %3 %4")
                     .arg(port->getTypeName(), port->variable, QString::number(static_cast<int>(port->flags), 16),
                          port->defaultValue);
    return lines;
}

/// Announces the question for the name of a block whose file name breaks the name rule. An empty answer cancels it.
void expectBlockNamePrompt(const QString& fileName, const QString& proposal, const QString& answer)
{
    // The handler runs later, when the import opens its dialog. It captures copies because the
    // arguments of this function may be gone by then.
    expectAnyDialog([=](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString("Name the Imported Block (%1)").arg(fileName));
        const auto* label = dialog.findChild<QLabel*>();
        EXPECT_EQ(label ? label->text() : QString(), R"(Name (letters, digits, "_" and blanks):)");
        auto* field = dialog.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), proposal);
        field->setText(answer);
        dialog.done(answer.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
    });
}

// A valid surface shader, which suits the canvas's initial type. Tests about names, saving and
// refusals share it.
const QByteArray glowSource = "surface Glow(float gain = 2;)\n{\n\tCi = gain * Cs;\n}\n";

class SourceImport : public testing::Test {
protected:
    // Writes the source to `sourcePath` first, so a test chooses the file name, and with it the
    // block's name, by changing that path before the call.
    void import(const QByteArray& source, bool addToRepository = true, bool place = true)
    {
        putFile(sourcePath, source);
        importShaderSource(sourcePath, canvas, addToRepository, place);
    }

    /// Compiles a shader named "Imported" whose root is fed by the block on the canvas.
    void compileImportedBlock()
    {
        TestCatalog catalog;
        KvShaderDefinition& shader = catalog.addShader(canvas.type, "Imported", LightType::Spot);
        // A clone goes into the network and the canvas keeps its own block. A test can therefore
        // change an input there and compile again.
        TShaderBlock* block = shader.getBlocks().append(canvas.blocks[0]->clone());
        // The root takes both results, so the block must have at least two outputs.
        feed(shader.findRootBlock(), {block->outputs[0].get(), block->outputs[1].get()});
        QString errors;
        EXPECT_TRUE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, errors)) << errors;
    }

    // Gives an empty list also when the folder does not exist.
    static QStringList macroFiles() { return QDir(getMacroBlocksPath()).entryList(QDir::Files); }

    void expectNothingMade() const
    {
        EXPECT_TRUE(canvas.blocks.empty());
        EXPECT_EQ(macroFiles(), QStringList());
    }

    TestStudio studio;
    Canvas canvas;
    QString sourcePath = homeFile("my sources/Glow.sl");
    // The import puts its copy of the source here, under the same file name.
    const QString importFolder = getDataPath() + "/Shaders/Import";
};

/// Imports with a renderer whose tools are whatever the test puts on the search path.
class ForeignImport : public SourceImport {
protected:
    ForeignImport()
    {
        // What the renderer reports for a shader, whatever the source says: a surface with one
        // float called "gain". Tests replace it to get other answers.
        renderer->description.emplace(KvShaderDescription::Type::Surface,
                                      std::vector<KvShaderParameter>{{"gain", KvShaderParameter::Type::Float}});
        // Only tools that a test has put there can be found, so a tool installed on the machine
        // cannot change the result.
        qputenv("PATH", homeFile("tools").toLocal8Bit());
    }

    // The environment belongs to the whole process, and later tests would otherwise run with the
    // reduced search path.
    ~ForeignImport() override { qputenv("PATH", m_searchPath); }

    static void putTool(const QString& name, const QByteArray& output)
    {
        // The script prints only if its first argument names an existing file, so output also
        // proves that the tool was given a real path. The text stands in single quotes and must
        // not contain one.
        putFile(homeFile("tools/" + name), "#!/bin/sh\n[ -f \"$1\" ] && echo '" + output + "'\n");
        // The shell has to open the script, so it needs read as well as execute permission.
        QFile::setPermissions(homeFile("tools/" + name), QFile::ReadOwner | QFile::ExeOwner);
    }

    QString importedInput()
    {
        // Old blocks go first, so that index 0 is the block of this import. "no block" keeps a
        // refused import apart from a block without inputs.
        canvas.blocks.clear();
        import(glowSource, false);
        return canvas.blocks.empty() ? "no block" : describe(canvas.blocks[0]->inputs).join(';');
    }

    const ActiveFakeRenderer renderer{"Glimmora"};

private:
    // Initialised before the constructor's body runs, hence it still holds the original search
    // path.
    const QByteArray m_searchPath = qgetenv("PATH");
};

} // namespace

TEST_F(SourceImport, EveryTypeOfShaderBecomesAMacroWithItsResults)
{
    // The last two columns are the beginnings of the lines that `describe` gives for the outputs:
    // type, variable and the first digit of the flags.
    const std::tuple<Type, const char*, const char*, const char*> cases[] = {
        {Type::Surface, "surface", "color Ci a", "color Oi 2"},
        {Type::Light, "light", "color Cl a", "color Ol 2"},
        {Type::Displacement, "displacement", "point P a", "normal N 2"},
        {Type::Volume, "volume", "color Ci a", "color Oi 2"},
        {Type::Imager, "imager", "color Ci a", "color Oi 2"},
    };
    for (const auto& [type, keyword, first, second] : cases) {
        SCOPED_TRACE(keyword);
        // This has to precede the import, which refuses a shader of another type than the canvas.
        canvas.type = type;
        canvas.blocks.clear();
        // Takes "Ci" out of "color Ci a". The same word then serves in the source and in the
        // expected code.
        const QByteArray result = QByteArray(first).split(' ')[1];
        import("#define TWO 2\n" + QByteArray(keyword) + " Glow(float gain = 0.5;) { " + result + " *= TWO * gain; }",
               false);

        ASSERT_EQ(canvas.blocks.size(), 1);
        const TShaderBlock& block = *canvas.blocks[0];
        EXPECT_EQ(block.caption, "Glow");
        EXPECT_EQ(block.blockClass, TBlockClass::Macro);
        EXPECT_EQ(QPoint(block.x, block.y), QPoint(120, 80));
        // The preamble ends up in `globalCode` and the shader's body in `initCode`, where `gain`
        // has become %1%, the marker of the first input.
        EXPECT_EQ(block.globalCode, "#define TWO 2");
        EXPECT_EQ(block.initCode, "{ " + result + " *= TWO * %1%; }");
        EXPECT_EQ(block.evalCode, result);
        // What the tool says about an imager is not understood.
        EXPECT_EQ(describe(block.inputs),
                  QStringList{type == Type::Imager ? "float gain 48 0.0" : "float gain 248 0.5"});
        const QStringList outputs = describe(block.outputs);
        EXPECT_TRUE(outputs.size() == 2 && outputs[0].startsWith(first) && outputs[1].startsWith(second))
            << outputs.join(';');
        compileImportedBlock();
    }
    EXPECT_TRUE(canvas.modified);
    EXPECT_EQ(macroFiles(), QStringList());
}

TEST_F(SourceImport, InputsTakeTheTypesDefaultsAndStorageOfTheParameters)
{
    // Quotes, a semicolon and a dollar sign have a meaning to a shell, so the path must reach the
    // tools unharmed. In the proposal each of them becomes an underscore: the quote and the
    // semicolon after "quoted" give two.
    sourcePath = homeFile(R"(it's "quoted"; $too.sl)");
    expectBlockNamePrompt(R"(it's "quoted"; $too)", "it_s _quoted__ _too", "it_s _quoted__ _too");
    import(R"(surface Glow(color tint = color(1, 0.5, 0); varying point at = point "world" (1, 2, 3);
                           output varying float mask = 1; string map = "a b.tif";) { Ci = tint; mask = s; })");

    ASSERT_EQ(canvas.blocks.size(), 1);
    // The flags are 48 plus those of the storage: 200 for uniform, 400 for varying, 100 for
    // output. The mask is an output that varies, so 48 + 100 + 400 gives 548.
    EXPECT_EQ(describe(canvas.blocks[0]->inputs),
              QStringList({R"(color tint 248 color "rgb" (1,0.5,0))", R"(point at 448 point "world" (1,2,3))",
                           "float mask 548 1", R"(string map 248 "a b.tif")"}));
    compileImportedBlock();
}

TEST_F(SourceImport, TheBlockRendersWhatItsSourceRenders)
{
    // The function before the shader and the parameters of many types all have to survive. So do
    // the percent signs: `format` yields "90%", equal to the joined text, and Oi is 0.9. If the
    // import changed them, Oi would drop to 0.1 and the picture would differ.
    const QByteArray source = R"(
float bands(float x, count) { return smoothstep(0.3, 0.7, mod(x * count, 1)); }

surface Glow(float count = 5, Kd = 0.8; color tint = color(1, 0.4, 0.1); vector axis = vector "world" (0, 1, 0);
             normal lean = normal(0.2, 0, 0); string map = ""; matrix warp = 1;)
{
    normal Nf = faceforward(normalize(N + lean), I);
    color base = mix(tint, color(0.1, 0.3, 0.9), bands(normalize(N) . transform(warp, axis), count));
    if (map != "")
        base = color texture(map);
    // The signs of a macro's markers, 100% harmless here: §
    Oi = format("%s0%%", "9") == concat("90", "%") ? 0.9 : 0.1;
    Ci = Oi * base * (0.1 + Kd * diffuse(Nf));
}
)";
    KvMaterial* material = studio.material(source);
    studio.addShape(KvShapeKind::Sphere, {}, glm::vec3(2), material);
    studio.addSun({3, 4, 5});
    const QImage original = studio.render();
    // Two pixels of the ball must differ, otherwise two blank pictures could pass the comparison
    // below.
    ASSERT_NE(original.pixel(32, 32), original.pixel(32, 26));

    import(source, false);
    ASSERT_EQ(canvas.blocks.size(), 1);
    compileImportedBlock();
    // The scene stays as it was and only the shader file changes, so any difference in the picture
    // comes from the import.
    material->getShader(0)->setShaderFile("Tinctor/Surface/Imported");
    EXPECT_EQ(studio.render(), original);
    EXPECT_EQ(studio.log, QStringList());

    // The default of `count` is 5. A new constant must change the picture, which shows that the
    // input is really connected to the code. It takes effect only after another compile.
    canvas.blocks[0]->findInput("count")->constant = "2";
    compileImportedBlock();
    EXPECT_NE(studio.render(), original);
}

TEST_F(SourceImport, TheRepositoryGetsTheFirstFreeName)
{
    // The name "Glow" is taken, so the two imports have to move on to "Glow1" and "Glow2" and
    // leave this file alone.
    putFile(getMacroBlocksPath() + "/Glow.kvb", "the user's own");
    import(glowSource, true, false);
    // With `place` false the macro is stored, but nothing reaches the canvas.
    EXPECT_TRUE(canvas.blocks.empty());
    import(glowSource, true, true);

    EXPECT_EQ(macroFiles(), QStringList({"Glow.kvb", "Glow1.kvb", "Glow2.kvb"}));
    EXPECT_EQ(fileContent(getMacroBlocksPath() + "/Glow.kvb"), "the user's own");
    ASSERT_EQ(canvas.blocks.size(), 1);
    const TShaderBlock& placed = *canvas.blocks[0];
    // Reads the file back to compare it with the placed block. Both must bear the name that was
    // finally chosen, not that of the source file.
    TMacro stored(TDataType::None, "", getMacroBlocksPath() + "/Glow2.kvb");
    ASSERT_TRUE(stored.load());
    EXPECT_EQ(stored.name, "Glow2");
    EXPECT_EQ(stored.block->caption, "Glow2");
    EXPECT_EQ(placed.caption, "Glow2");
    EXPECT_EQ(stored.block->initCode, placed.initCode);
    EXPECT_EQ(describe(stored.block->inputs), describe(placed.inputs));
    EXPECT_EQ(describe(stored.block->outputs), describe(placed.outputs));
}

TEST_F(SourceImport, TheFileDialogRemembersItsFolder)
{
    putFile(sourcePath, glowSource);
    expectDialog<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(), QStringList{"RenderMan Shading Language files (*.sl)"});
        dialog.selectFile(sourcePath);
        // `accept` is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    macroFromShaderSource(canvas, false, true);
    EXPECT_EQ(KvAppSettings("Tinctor").getStringValue("lastSourcePath"), homeFile("my sources"));

    expectDialog<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory(), QDir(homeFile("my sources")));
        dialog.reject();
    });
    macroFromShaderSource(canvas, false, true);
    // The one block comes from the first dialog; the cancelled one adds none.
    EXPECT_EQ(canvas.blocks.size(), 1);
}

TEST_F(SourceImport, AFileInTheImportFolderStaysIntact)
{
    // This spelling differs from the path of the import's copy but names the same file. Comparing
    // the texts of the paths would miss that the source would be copied onto itself.
    sourcePath = importFolder + "/../Import/Glow.sl";
    // A path through `Import/..` resolves only once `Import` exists.
    QDir().mkpath(importFolder);
    import(glowSource);
    EXPECT_EQ(fileContent(sourcePath), glowSource);
    EXPECT_EQ(canvas.blocks.size(), 1);
}

TEST_F(SourceImport, ASourceThatDoesNotFitIsRefused)
{
    // `typo` is not declared, so this source fails to compile. The next one compiles but is a
    // light, while the canvas is open for a surface.
    expectBox("Shader Compile Error", "The selected shader does not compile with the current renderer:" + importFolder);
    import("surface Glow() { Ci = typo; }");
    expectBox("Shader Type Error",
              "The type of the selected shader (Light) does not match current shader type (Surface)");
    import("light Glow() { Cl = 1; }");

    expectNothingMade();
    EXPECT_FALSE(canvas.modified);
}

TEST_F(SourceImport, AFailedCopyDoesNotImportAnOlderFile)
{
    // An older file lies where the copy belongs. If the failed copy went unnoticed, this shader
    // would be imported in place of the chosen one.
    putFile(importFolder + "/Glow.sl", "surface Older() {}");
    putFile(sourcePath, glowSource);
    expectBox("Shader Import Error", "Cannot copy");
    {
        // The source is written before the disk fills up, which is why the import is called
        // directly here: `import` would write it again.
        const FullDisk disk(20);
        importShaderSource(sourcePath, canvas, true, true);
    }
    expectNothingMade();
}

TEST_F(SourceImport, AFailedSavePlacesNothing)
{
    // A plain file blocks the folder, so the macro cannot be saved. The canvas must then stay
    // empty although placing was asked for.
    putFile(getMacroBlocksPath(), "a file where the folder belongs");
    expectBox("Shader Import Error", "Glow.kvb");
    import(glowSource);
    EXPECT_TRUE(canvas.blocks.empty());
}

TEST_F(ForeignImport, AnUnusableDescriptionIsRefused)
{
    // Replaces the description from the constructor. The three steps go through a parameter of
    // unknown type, a shader of unknown type, whose name in the message is empty, and no
    // description at all.
    renderer->description.emplace(KvShaderDescription::Type::Surface,
                                  std::vector<KvShaderParameter>{{"odd", KvShaderParameter::Type::Unknown}});
    expectBox("Shader Type Error", "The arguments of the selected shader are invalid");
    import(glowSource);

    renderer->description.emplace(KvShaderDescription::Type::Unknown, std::vector<KvShaderParameter>());
    expectBox("Shader Type Error", "The type of the selected shader () does not match");
    import(glowSource);

    renderer->description.reset();
    expectBox("Shader Compile Error", "The description for the selected shader is invalid");
    import(glowSource);
    expectNothingMade();
}

TEST_F(ForeignImport, TheToolIsThatOfTheRenderersFamily)
{
    for (const auto& [family, tool] : {std::pair("prman", "sloinfo"), {"3del", "shaderinfo"}, {"pixie", "sdrinfo"}}) {
        // Each tool reports its own name as the default value, so the result tells which one ran.
        // Tools of earlier rounds stay in the folder and must not be picked.
        putTool(tool, "surface \"Glow\"\n\"gain\" \"varying float\"\nDefault value: " + QByteArray(tool));
        renderer->toolInfo = {.family = family};
        EXPECT_EQ(importedInput(), "float gain 448 " + QString(tool));
    }
    // Only the full family name counts, not one that merely begins with "3del". Here, as without
    // any tool information, the input keeps its plain flags and default, and no box is expected.
    renderer->toolInfo = {.family = "3delintern"};
    EXPECT_EQ(importedInput(), "float gain 48 0.0");
    renderer->toolInfo.reset();
    EXPECT_EQ(importedInput(), "float gain 48 0.0");
}

TEST_F(ForeignImport, WithoutToolInformationTheBlockIsStillMade)
{
    const QString plainInput = "float gain 48 0.0";
    const QString cannotExecute = "Cannot execute \"sloinfo\".\nShader will be created anyway";
    renderer->toolInfo = {.family = "prman"};
    // The search path holds no tool yet. The box only informs, and the block is made with the
    // plain input.
    expectBox("Shader Verification Error", cannotExecute);
    EXPECT_EQ(importedInput(), plainInput);

    // Now the tool runs, but its output is no shader listing. No box is expected and the input
    // stays plain.
    putTool("sloinfo", "licence expired");
    EXPECT_EQ(importedInput(), plainInput);

    const QString outputFile = getDataPath() + "/Render/shaderout.msg";
    // A folder in place of the output file keeps it from being written. Removing the file succeeds
    // only because an earlier import has left one there.
    ASSERT_TRUE(QFile::remove(outputFile) && QDir().mkpath(outputFile));
    expectBox("Shader Verification Error", '"' + outputFile + "\" is used by another process");
    EXPECT_EQ(importedInput(), plainInput);
    // Clears the way again, so that the next case does not stop at the output file.
    QDir().rmdir(outputFile);

    // The tool is in place by now, yet with a name of 230 letters the box says that it could not
    // be executed. The block must come all the same.
    sourcePath = homeFile(QString(230, 'x') + ".sl");
    expectBox("Shader Verification Error", cannotExecute);
    EXPECT_EQ(importedInput(), plainInput);
}

TEST_F(SourceImport, AFileNameThatCannotNameABlockIsOfferedInTheShapeOfTheRule)
{
    // The second answer differs from its proposal, which shows that the typed name is used. In the
    // third, the blank stays, and the last sign gives one underscore although it takes two UTF-16
    // units in a QString.
    const std::tuple<QString, QString, QString> cases[] = {
        {"semi;colon", "semi_colon", "semi_colon"},
        {"\u0416uk", "_uk", "Zhuk"},
        {"gr\u00fcn-2.0 \U0001F33F", "gr_n_2_0 _", "gr_n_2_0 _"},
    };
    for (const auto& [baseName, proposal, answer] : cases) {
        sourcePath = homeFile("my sources/" + baseName + ".sl");
        expectBlockNamePrompt(baseName, proposal, answer);
        import(glowSource);
        ASSERT_FALSE(canvas.blocks.empty());
        // The canvas is not cleared between the rounds, so the newest block is the last.
        EXPECT_EQ(canvas.blocks[canvas.blocks.size() - 1]->caption, answer);
        TMacro stored(TDataType::None, "", getMacroBlocksPath() + '/' + answer + ".kvb");
        ASSERT_TRUE(stored.load());
        EXPECT_EQ(stored.name, answer);
    }

    canvas.blocks.clear();
    expectBlockNamePrompt("semi;colon", "semi_colon", "");
    sourcePath = homeFile("my sources/semi;colon.sl");
    canvas.modified = false;
    import(glowSource);
    EXPECT_TRUE(canvas.blocks.empty());
    EXPECT_FALSE(canvas.modified);
    QStringList files = macroFiles();
    // A plain sort goes by character code, which puts the capital "Z" before the small letters.
    files.sort();
    EXPECT_EQ(files, QStringList({"Zhuk.kvb", "gr_n_2_0 _.kvb", "semi_colon.kvb"}));
}
