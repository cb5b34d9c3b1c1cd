/*
 * Runs shader compilation against a fake renderer whose onCompile hook decides how each compile
 * ends. Most tests compile the fixture's shader Wood, or one they add to the catalog, and then
 * compare the sources that the renderer got, the error text, the installed files and the support
 * scripts. The later tests call generateShaderSource directly on a small network of blocks. Where
 * a message box is due, the test announces it before the call that opens it.
 */
#include "compile/Compile.h"
#include "blocks/catalogue/BuiltinCatalogue.h"
#include "common/StandardFolders.h"
#include "definitions/Roots.h"
#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "support/Dialogs.h"
#include "support/FakeRenderer.h"
#include "support/Files.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/TestCatalog.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

/// A surface named Wood with a displacement and an atmosphere part, and a renderer that compiles anything.
class Compile : public testing::Test {
protected:
    void SetUp() override
    {
        // These parts join the surface root that the catalog's shader already has. The names must
        // match the shader's, as the files of a part are called after it, such as
        // Wood___displacement.sl.
        for (const TRootType type : {TRootType::DisplacementSub, TRootType::AtmosphereSub})
            nameRoot(*wood.getBlocks().emplace<TRootBlock>("", type, "", 0, 0), "Wood");
        // The displacement root is left unfed on purpose of coverage: it has to compile without
        // any input.
        for (const TRootType type : {TRootType::Surface, TRootType::AtmosphereSub})
            feed(wood.findRootBlock(type), {wood.findParameterBlock()});
    }

    // Empties what the last run left, so that a test that compiles in a loop sees the messages and
    // sources of one run only. Without an editor the sources are generated from the blocks.
    bool compile(CompileEditor* editor = nullptr)
    {
        errors.clear();
        renderer->compiledSources.clear();
        return compileShaderNetwork(wood, wood.getBlocks(), nullptr, errors, editor);
    }

    // QDir sorts by name, so the result does not depend on the order of installation, and a folder
    // that does not exist gives an empty list.
    QStringList installedFiles() const { return QDir(wood.getCompiledShaderFolder()).entryList(QDir::Files); }
    static QString supportFile(const QString& name) { return getSupportPath() + "/Surface/" + name; }

    // The order of these members matters: the renderer is active before the catalog is built and
    // until it is gone, and wood refers to a shader that the catalog made.
    ActiveFakeRenderer renderer;
    TestCatalog catalog;
    KvShaderDefinition& wood = catalog.addShader(ShaderDefinitionType::Surface, "Wood");
    QString errors;
};

// Supplies a fixed text as the source of any root and logs the calls in their order, so that a
// test can see when the compile turns to its editor. It reports failure for the one root type set
// in failing.
class RecordingEditor final : public CompileEditor {
public:
    void clearGeneratedCode() override { calls += "clear"; }

    bool generateSource(QString& source, TRootType rootType) override
    {
        calls += rootTypeKeyword(rootType);
        // The source is filled in even when the call fails, so only the returned value tells the
        // two apart. The accented letter lets a test see the encoding of the written file.
        source = "from the editor: \u00e9";
        return rootType != failing;
    }

    QStringList calls;
    // None is not the type of a root that the tests compile, so by default no source fails.
    TRootType failing = TRootType::None;
};

} // namespace

TEST(RenderManRenderer, IsTheActiveOneOnlyWhenThatIsCompliant)
{
    const NoRenderers none;
    EXPECT_FALSE(isActiveRendererRenderManCompliant());
    EXPECT_EQ(getRenderManRenderer(), nullptr);

    const ActiveFakeRenderer active;
    KvRenderMgr& manager = *kvApp->getRenderMgr();
    // The fallback is found by the type name it is registered under, not by the name "Other" that
    // it bears.
    KvRenderer* fallback = manager.addRenderer(std::make_unique<FakeRenderer>("Other", "sdl"), "KvDelightRenderer");
    EXPECT_TRUE(isActiveRendererRenderManCompliant());
    EXPECT_EQ(getRenderManRenderer(), active.get());

    active->compliant = false;
    EXPECT_FALSE(isActiveRendererRenderManCompliant());
    // An active renderer that is not compliant is passed over in favour of the registered one,
    // although the question about the active renderer is still answered with no.
    EXPECT_EQ(getRenderManRenderer(), fallback);
    manager.removeRenderer(fallback);
    // The active renderer is still there but not compliant, so with the fallback removed there is
    // none to return.
    EXPECT_EQ(getRenderManRenderer(), nullptr);
}

TEST_F(Compile, ThePartsComeFirstAndTheScriptsLast)
{
    renderer->onCompile = [&](const QString& source, QString& messages) {
        // The hook runs once for each source, so this proves that the preset script is not written
        // before the last part has compiled.
        EXPECT_FALSE(QFile::exists(wood.getPresetScriptPath()));
        if (!source.contains("___atmosphere"))
            messages = "a warning";
        return true;
    };
    ASSERT_TRUE(compile());

    // The main shader comes after its parts, whatever the order of the roots in the network, where
    // it stands first.
    EXPECT_EQ(renderer->compiledSources, QStringList({"Wood___displacement.sl", "Wood___atmosphere.sl", "Wood.sl"}));
    // Messages of a compile that succeeds are passed on too, each behind a line break. The
    // displacement and the surface give one each, and the silent atmosphere adds no empty line.
    EXPECT_EQ(errors, "\na warning\na warning");
    EXPECT_EQ(installedFiles(), QStringList({"Wood.slo", "Wood___atmosphere.slo", "Wood___displacement.slo"}));
    // An atmosphere is written as a shader of the RSL type volume.
    EXPECT_TRUE(fileContent(wood.getFolderPath() + "/Wood___atmosphere.sl").contains("volume Wood___atmosphere("));
    EXPECT_TRUE(QFile::exists(wood.getPresetScriptPath()));
    EXPECT_TRUE(QFile::exists(supportFile("Wood___atmosphereAttribs.hvs")));
}

TEST_F(Compile, ANameThatNoDialogWouldTakeIsToldWithItsMendBeforeAnythingIsCompiled)
{
    // This helper and the four after it rebuild the whole message, so a change of its wording has
    // to be made here as well.
    const auto badShader = [](const QString& name) {
        return QString(R"(The shader name "%1" is not valid: a shader's name begins with a letter or "_" and holds )"
                       R"(only letters, digits, "_" and blanks. Rename the shader in the catalog.)")
            .arg(name);
    };
    const auto badVariable = [](const QString& variable) {
        return QString(R"(The parameter "p" of the shader "Oak" has the variable name "%1", which is not valid: a )"
                       R"(variable name begins with a letter or "_", holds only letters, digits and "_", and is not )"
                       R"("Result". Edit the parameter in the User Parameters dialog.)")
            .arg(variable);
    };
    const auto reservedShader = [](const QString& name) {
        return QString(R"(The shader name "%1" is not valid: it is a word that RSL reserves for itself. Rename the )"
                       "shader in the catalog.")
            .arg(name);
    };
    const auto reservedVariable = [](const QString& variable) {
        return QString(R"(The parameter "p" of the shader "Oak" has the variable name "%1", which is a word that )"
                       "RSL reserves for itself. Edit the parameter in the User Parameters dialog.")
            .arg(variable);
    };
    // A clash is told once for each parameter that takes part in it, so two parameters on "Kd"
    // give two lines.
    const auto taken = [](const QString& parameter) {
        return QString(R"(The parameter "%1" of the shader "Oak" has the variable name "Kd", which another )"
                       "parameter has too. Edit the parameter in the User Parameters dialog.")
            .arg(parameter);
    };
    // Each row holds the shader's name, the variable's name and the message. One name is at fault
    // in a row: "given" is a valid variable and "Oak" a valid shader name.
    const std::tuple<QString, QString, QString> cases[] = {
        {"semi;colon", "given", badShader("semi;colon")},
        {"\u0416uk", "given", badShader("\u0416uk")},
        {"2D", "given", badShader("2D")},
        {"Oak", "a b", badVariable("a b")},
        {"Oak", "2x", badVariable("2x")},
        {"Oak", "x;y", badVariable("x;y")},
        {"Oak", "Result", badVariable("Result")},
        {"Oak", "\u00a7x\u00a7", badVariable("\u00a7x\u00a7")},
        {"Oak", "", badVariable("")},
        {"Oak", "Kd", taken("Kd") + '\n' + taken("p")},
        {"surface", "given", reservedShader("surface")},
        {"float", "given", reservedShader("float")},
        {"if", "given", reservedShader("if")},
        {"imager", "given", reservedShader("imager")},
        {"__LINE__", "given", reservedShader("__LINE__")},
        {"Oak", "float", reservedVariable("float")},
        {"Oak", "if", reservedVariable("if")},
        {"Oak", "color", reservedVariable("color")},
        {"Oak", "illuminance", reservedVariable("illuminance")},
        {"Oak", "__FILE__", reservedVariable("__FILE__")},
        // Each has a syntax of its own in RSL, or is a constant that renderers define.
        {"Oak", "texture", reservedVariable("texture")},
        {"Oak", "environment", reservedVariable("environment")},
        {"Oak", "shadow", reservedVariable("shadow")},
        {"Oak", "bump", reservedVariable("bump")},
        {"Oak", "PI", reservedVariable("PI")},
        {"shadow", "given", reservedShader("shadow")},
    };
    for (const auto& [shaderName, variable, told] : cases) {
        KvShaderDefinition& shader = catalog.addShader(ShaderDefinitionType::Surface, shaderName);
        TShaderBlock* parameters = shader.findParameterBlock();
        // This parameter is there for the row in which p takes the variable "Kd" as well. In the
        // other rows it causes no message.
        parameters->addOutput("Kd", TDataType::Float, TPortFlag::FixedVariable);
        TShaderOutput* parameter = parameters->addOutput("p", TDataType::Color, TPortFlag::FixedVariable);
        // Set straight on the output, so that no dialog has a say in the name.
        parameter->variable = variable;
        // Only p is wired to the root, yet the clash names Kd too: parameters that feed nothing
        // are checked as well.
        feed(shader.findRootBlock(), {parameter});

        renderer->compiledSources.clear();
        errors.clear();
        EXPECT_FALSE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, errors));
        EXPECT_EQ(errors, '\n' + told);
        // The names are checked before the first source is written, so the renderer has got
        // nothing and the folder holds no source.
        EXPECT_EQ(renderer->compiledSources, QStringList());
        EXPECT_FALSE(QFile::exists(shader.getFolderPath() + '/' + shaderName + ".sl"));
    }
}

TEST_F(Compile, AUserFunctionWhoseNameIsNoRslNameIsToldBeforeAnythingIsCompiled)
{
    for (const char* called : {"2start", "with blank", "float", "surface", "shadow"}) {
        KvShaderDefinition& shader = catalog.addShader(ShaderDefinitionType::Surface, "Oak");
        const TFunction function(TDataType::Color, called, homeFile("f.kvb"));
        // The code defines the function under the very name that the block calls, so that the name
        // is all that can be at fault.
        function.block->initCode = QString("color %1(color c) { return c; }").arg(called);
        TShaderBlock* block = shader.getBlocks().append(function.instantiate({}));
        feed(shader.findRootBlock(), {block});

        renderer->compiledSources.clear();
        errors.clear();
        EXPECT_FALSE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, errors));
        // The raw string opens with a line break, which is the one that precedes each message.
        // Both places marked %1 are filled by the single call of arg.
        EXPECT_EQ(errors, QString(R"(
The function block "%1" calls the function "%1", whose name is not valid: a function's name begins with a letter or )"
                                  R"("_", holds only letters, digits and "_", and is not a word that RSL reserves for )"
                                  "itself. Make a new function under a valid name in the block repository, and give "
                                  "it this one's code.")
                              .arg(called));
        EXPECT_EQ(renderer->compiledSources, QStringList());
    }
}

TEST_F(Compile, AUserVariableWhoseNameIsNoRslNameIsToldBeforeAnythingIsCompiled)
{
    // The names fail for different reasons: a blank, a digit in front, a reserved word, no text at
    // all, a constant. The empty one is shown as a pair of quotes with nothing between them.
    for (const char* name : {"my var", "2x", "float", "uniform", "", "PI"}) {
        KvShaderDefinition& shader = catalog.addShader(ShaderDefinitionType::Surface, "Oak");
        // As the canvas makes it from the name that the user typed.
        auto variable = std::make_unique<TShaderBlock>(name, 23, 0, TBlockClass::Variable, name, true);
        variable->addInput("In", TDataType::Color);
        variable->addOutput("Out", TDataType::Color);
        // The variable has to feed the root, and the list of blocks takes it over, so the pointer
        // returned by append is used from here on.
        feed(shader.findRootBlock(), {shader.getBlocks().append(std::move(variable))});

        renderer->compiledSources.clear();
        errors.clear();
        EXPECT_FALSE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, errors)) << name;
        EXPECT_EQ(errors, QString(R"(
The variable block "%1" declares the variable "%1", whose name is not valid: a variable's name begins with a letter )"
                                  R"(or "_", holds only letters, digits and "_", and is not a word that RSL reserves )"
                                  "for itself. Make a new user variable under a valid name and wire it in this one's "
                                  "place.")
                              .arg(name));
        EXPECT_EQ(renderer->compiledSources, QStringList());
    }
}

TEST_F(Compile, StopsAtTheFirstPartThatFails)
{
    // Each row holds the renderer's name, what it says and the expected errors. A renderer that
    // fails without a word gets a message that names the shader, except under the name in the last
    // row, where the errors stay empty.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Fake", "line 3: no good", "\nline 3: no good"},
        {"Fake", "", "\nCompilation of shader Wood___displacement failed."},
        {"Glimmora", "", ""},
    };
    for (const auto& [name, message, expected] : cases) {
        renderer->setName(name);
        renderer->onCompile = [said = message](const QString& /*source*/, QString& messages) {
            messages = said;
            return false;
        };
        EXPECT_FALSE(compile());
        EXPECT_EQ(errors, expected);
        // The displacement comes first and fails, so the atmosphere and the surface are not even
        // tried, and nothing is installed.
        EXPECT_EQ(renderer->compiledSources, QStringList{"Wood___displacement.sl"});
        EXPECT_EQ(installedFiles(), QStringList());
    }
}

TEST_F(Compile, ACompiledFileThatIsOlderThanItsSourceIsDeleted)
{
    // This is the compiled file beside the source, not the installed one in the compiled shader
    // folder.
    const QString stale = wood.getFolderPath() + "/Wood___displacement.slo";
    putFile(stale, "from last week");
    // The compile writes the source anew, so a file dated a week back is surely older than it.
    std::filesystem::last_write_time(stale.toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::weeks(1));
    // A compile that fails leaves no new file, so if the old one is gone, it was deleted and not
    // replaced.
    renderer->onCompile = [](const QString& /*source*/, QString& /*messages*/) { return false; };

    EXPECT_FALSE(compile());
    EXPECT_FALSE(QFile::exists(stale));
}

TEST_F(Compile, AFileThatCannotBeWrittenFailsWithAMessage)
{
    const QString source = wood.getFolderPath() + "/Wood.sl";
    const QString installed = wood.getCompiledShaderFolder() + "/Wood.slo";
    const QString scripts = "\nThe support scripts of Wood could not be written.";
    // A source or an installed file is named by its path, while a support script of any kind gives
    // one and the same message for the shader.
    const std::pair<QString, QString> cases[] = {
        {source, '\n' + source + " could not be written."},
        {installed, '\n' + installed + " could not be written."},
        {supportFile("Wood___atmosphereParams.hvs"), scripts},
        {wood.getPresetScriptPath(), scripts},
        {supportFile("WoodAttribs.hvs"), scripts},
    };
    for (const auto& [path, message] : cases) {
        // Nothing can be written where a folder is, whatever the user's rights.
        QFile::remove(path);
        // A file from an earlier round would keep the folder from being made, which is why it is
        // removed first.
        ASSERT_TRUE(QDir().mkpath(path));
        EXPECT_FALSE(compile());
        EXPECT_EQ(errors, message);
        // The main source reaches the renderer in each round but the one in which it cannot be
        // written itself, since installing and the scripts come later.
        EXPECT_EQ(renderer->compiledSources.contains("Wood.sl"), path != source);
        // Clears the way for the next round, in which only that round's own path may be blocked.
        QDir().rmdir(path);
    }
}

TEST_F(Compile, OnlyGlimmorasSdlFilesGetAnEnding)
{
    // Each row holds the renderer's name, the extension and the expected ending. Name and
    // extension must both fit: the first row has the extension alone, the second the name alone,
    // and neither gets an ending.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Fake", "sdl", ""}, {"Glimmora", "slo", ""}, {"Glimmora", "sdl", "PG"}};
    for (const auto& [name, extension, ending] : cases) {
        renderer->setName(name);
        renderer->extension = extension;
        ASSERT_TRUE(compile());

        const QString definitionScript = fileContent(supportFile("WoodDef.hvs"));
        for (const QString shader : {"Wood", "Wood___displacement"}) {
            // The ending goes between the name and the extension, as in WoodPG.sdl.
            EXPECT_TRUE(installedFiles().contains(shader + ending + '.' + extension));
            // The script names the shader without its extension. The quote at the end is needed,
            // as "Wood" alone would also be found in "Wood___displacement".
            EXPECT_TRUE(definitionScript.contains("Tinctor/Surface/" + shader + ending + '"'));
        }
    }
}

TEST_F(Compile, TheDefinitionScriptAddsEachPartWithItsPasses)
{
    // With the shadow pass as its only flag, the displacement must be both active in that pass and
    // confined to it, which gives the last two lines of its part of the script.
    wood.findRootBlock(TRootType::DisplacementSub)->blockFlags = TRenderPass::Shadow;
    ASSERT_TRUE(compile());

    // The text runs on into the atmosphere's part, which fixes the order of the two and the blank
    // line between them. The line break in front makes the match begin at the start of a line.
    EXPECT_THAT(fileContent(supportFile("WoodDef.hvs")).toStdString(), testing::HasSubstr(R"(
oShader = new KvRSLShader;
Material.addShader( oShader );
oShader.setShaderType( KvRSLShader.Displacement );
oShader.setShaderFile( "Tinctor/Surface/Wood___displacement" );
oShader.setDefinitionFile( "support/Tinctor/Surface/Wood___displacementParams.hvs" );
oShader.setRenderTimeFile( "support/Tinctor/Surface/Wood___displacementAttribs.hvs" );
oShader.setActiveInShadowPass( true );
oShader.setOnlyInShadowPass( true );

oShader = new KvRSLShader;
Material.addShader( oShader );
oShader.setShaderType( KvRSLShader.VolumeAtmosphere );
)"));
}

TEST_F(Compile, WithoutAMainRootThereAreNoScripts)
{
    // With the surface root taken out, only the displacement and the atmosphere are left. They
    // still compile and are installed, hence the two files, but there is no main shader to write
    // scripts for.
    wood.getBlocks().take(wood.findRootBlock());
    EXPECT_TRUE(compile());
    EXPECT_EQ(installedFiles().size(), 2);
    EXPECT_FALSE(QFile::exists(wood.getPresetScriptPath()));
}

TEST_F(Compile, ACycleThatOnlyTheScriptsMeetFailsWithAMessage)
{
    // The block's first input is fed from the block itself, which is the whole cycle.
    TShaderBlock* loop = wood.getBlocks().append(createBuiltinBlock(BuiltinId::Add, 0, 0));
    // The cycle hangs on a second surface root of the same name, while the one that SetUp has fed
    // stays as it was.
    feed(wood.getBlocks().emplace<TRootBlock>("Wood", TRootType::Surface, "Wood", 0, 0), {feed(loop, {loop, "1"})});

    EXPECT_FALSE(compile());
    EXPECT_TRUE(errors.startsWith("\nRecursive call at Block")) << errors;
}

TEST_F(Compile, AnEditorSuppliesTheSources)
{
    RecordingEditor editor;
    ASSERT_TRUE(compile(&editor));
    // The editor is cleared once before the first source is asked for, and then asked in the order
    // of compiling. The atmosphere shows up under its RSL keyword, volume.
    EXPECT_EQ(editor.calls, QStringList({"clear", "displacement", "volume", "surface"}));
    // The accented letter is a single byte in the file, so the source is written as Latin-1; in
    // UTF-8 it would take two.
    EXPECT_EQ(fileContent(wood.getFolderPath() + "/Wood.sl"), "from the editor: \xe9");

    editor.failing = TRootType::AtmosphereSub;
    EXPECT_FALSE(compile(&editor));
    // The displacement was compiled before the editor failed on the atmosphere, so each source is
    // compiled before the next one is asked for.
    EXPECT_EQ(renderer->compiledSources, QStringList{"Wood___displacement.sl"});
    // When the editor fails, the compile adds no message of its own.
    EXPECT_EQ(errors, "");
}

TEST_F(Compile, FailsSilentlyWithoutARenderManRenderer)
{
    // As long as this object lives, not even the fixture's renderer can be found, and both calls
    // fail without adding to the errors.
    const NoRenderers none;
    EXPECT_FALSE(compileShaderNetwork(wood, wood.getBlocks(), nullptr, errors));
    EXPECT_EQ(compileShaderFile(homeFile("any.sl"), errors), "");
    EXPECT_EQ(errors, "");
}

TEST_F(Compile, TheSourceBeginsWithTheGuardOfTheRenderer)
{
    // The renderer's extension selects the macro, and an extension that is not known gets none.
    // The test around the define keeps a macro that the compiler has already set from being
    // defined twice.
    const std::pair<const char*, const char*> cases[] = {{"slo", "#ifndef PRMAN\n#define PRMAN\n#endif\n"},
                                                         {"sdl", "#ifndef DELIGHT\n#define DELIGHT\n#endif\n"},
                                                         {"sdr", "#ifndef PIXIE\n#define PIXIE\n#endif\n"},
                                                         {"other", ""}};
    Network network;
    network.addChain(2);
    // The plain text of the shader, without a guard, is taken once and compared with what follows
    // the guard in each round.
    const QString shader = network.source();
    for (const auto& [extension, guard] : cases) {
        renderer->extension = extension;
        QString source;
        QString withoutRoot;
        // Starts out pointing at a block, so that the check for null shows that success resets it.
        TShaderBlock* errorBlock = network.root;
        EXPECT_TRUE(generateShaderSource(network.blocks, nullptr, source, errorBlock, TRootType::Surface));
        // The network has no light root. That is no failure: the source then consists of the guard
        // alone.
        EXPECT_TRUE(generateShaderSource(network.blocks, nullptr, withoutRoot, errorBlock, TRootType::Light));
        EXPECT_EQ(source, guard + shader);
        EXPECT_EQ(withoutRoot, guard);
        EXPECT_EQ(errorBlock, nullptr);
    }
}

TEST_F(Compile, AGenerationErrorIsShownAndNamesItsBlock)
{
    // This extension brings no guard, so anything found in the source would come from the blocks.
    renderer->extension = "other";
    Network network;
    // None of its inputs is fed, which is the error that the generation meets.
    TShaderBlock* unfed = network.add(BuiltinId::Add);
    feed(network.root, {unfed});

    // Set up before the call, since the box opens during it and is closed by this handler. The box
    // shows the text that is also kept on the block.
    expectDialog<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Shader Creation Error");
        EXPECT_NE(box.text(), "");
        EXPECT_EQ(box.text(), unfed->errorText);
        box.accept();
    });
    QString source;
    TShaderBlock* errorBlock = nullptr;
    EXPECT_FALSE(generateShaderSource(network.blocks, nullptr, source, errorBlock, TRootType::Surface));
    EXPECT_EQ(errorBlock, unfed);
    EXPECT_EQ(source, "");
}

TEST_F(Compile, AVariableOfATypeThatNothingTellsIsNamedAndBlamed)
{
    renderer->extension = "other";
    Network network;
    // Nothing given to this block tells the type of its output, so the type has to come from the
    // inputs that it feeds.
    TShaderBlock* info = network.add(BuiltinId::TextureInfo, {"\"map.tx\"", "\"channels\""});
    // The plain number 2 fits any type, so the product only passes the open question on to YComp,
    // just as XComp leaves it open.
    TShaderBlock* twice = network.add(BuiltinId::Multiply, {info->findOutput("output"), "2"});
    feed(network.root,
         {network.add(BuiltinId::XComp, {info->findOutput("output")}), network.add(BuiltinId::YComp, {twice})});

    expectBox("Shader Creation Error",
              R"(The type of Output "output" of Block "textureinfo" cannot be told: every input that it feeds takes )"
              R"(any type. Please connect it to an input of one type as well, or connect a value of one type to )"
              R"(another input of a block that it feeds.)");
    QString source;
    TShaderBlock* errorBlock = nullptr;
    EXPECT_FALSE(generateShaderSource(network.blocks, nullptr, source, errorBlock, TRootType::Surface));
    // The blame falls on the block where the unknown type begins, not on the product behind it.
    EXPECT_EQ(errorBlock, info);
    EXPECT_EQ(source, "");
}

TEST_F(Compile, AResultOfATypeThatNothingTellsIsNamedAndBlamed)
{
    renderer->extension = "other";
    Network network;
    // A derivative takes its type from its input, but the number 4 tells none, and both blocks
    // that it feeds take any type. Unlike the texture block, it could be settled from its inputs
    // too, so the message offers both ways out.
    TShaderBlock* derivative = network.add(BuiltinId::Dv, {"4"});
    feed(network.root, {network.add(BuiltinId::XComp, {derivative}), network.add(BuiltinId::YComp, {derivative})});

    expectBox("Shader Creation Error",
              R"(The type of Output "Result" of Block "Dv" cannot be told: no value that the block is given tells )"
              R"(one, and every input that it feeds takes any type. Please connect a value of one type to one of its )"
              R"(inputs, or connect it to an input of one type as well.)");
    QString source;
    TShaderBlock* errorBlock = nullptr;
    EXPECT_FALSE(generateShaderSource(network.blocks, nullptr, source, errorBlock, TRootType::Surface));
    EXPECT_EQ(errorBlock, derivative);
    EXPECT_EQ(source, "");
}

TEST_F(Compile, AFunctionBlockWithoutAFunctionDefinitionIsNamedAndBlamed)
{
    renderer->extension = "other";
    // The code must hold a definition at its top level, outside comments, or something that may
    // expand to one. A commented definition, a bare body, a plain statement or a call whose result
    // is used does not count.
    const struct {
        const char* code;
        // Also true where the code cannot be judged: in "MAKEBANDS(Bands)" the name may be a macro
        // that writes the function, and so may the bare word "BANDS". Under an if the same call is
        // no longer at the top level and is refused.
        bool defines;
    } cases[] = {
        {"return c;", false},
        {"{ return c; }", false},
        {"/* color Bands(color c) { */ return c;", false},
        {"if (comp(c, 0) > 0) { return c; } return 0;", false},
        {"color Bands(color c) { return c; }", true},
        {"// the bands\ncolor\nBands (color c)\n{\n\treturn c;\n}\n", true},
        {"float helper(float x) { return x; }\ncolor Bands(color c) { return helper(c); }", true},
        {"#include \"bands.h\"", true},
        // What the header defines may write the function.
        {"#include \"bands.h\"\nBANDS(Bands)", true},
        {"#define BANDS(name) color name(color c) { return c; }\nBANDS(Bands)", true},
        // What another block's code defines may write the function, at the top level of the source.
        {"MAKEBANDS(Bands)", true},
        {"/* the bands */ MAKEBANDS(Bands, 2);", true},
        {"color MAKEBODY(Bands)", true},
        {"BANDS", true},
        {"HEADER { return c; }", true},
        {"helper(c); return c;", true},
        {"c = mix(c, 1, 0.5); return c;", false},
        {"return mix(c, 1, 0.5);", false},
        {"float k = f(c); return k;", false},
        {"if (c > 0) MAKEBANDS(Bands);", false},
    };
    for (const auto& [code, defines] : cases) {
        // A new network for each row keeps the code of one row from defining something for the
        // next.
        Network network;
        const TFunction function(TDataType::Color, "Bands", homeFile("Bands.kvb"));
        function.block->initCode = code;
        TShaderBlock* block = network.blocks.append(function.instantiate({}));
        feed(network.root, {block});
        // A row that passes opens no box, so one is announced for the others only.
        if (!defines) {
            expectBox("Shader Creation Error",
                      R"(The function block "Bands" holds no function definition. Please write the whole function )"
                      R"("Bands", with its result type, its parameters and its body, in the block's code.)");
        }
        QString source;
        TShaderBlock* errorBlock = nullptr;
        EXPECT_EQ(generateShaderSource(network.blocks, nullptr, source, errorBlock, TRootType::Surface), defines)
            << code;
        EXPECT_EQ(errorBlock, defines ? nullptr : block) << code;
    }
}
