/*
 * Compiles shaders with the renderer that the test studio provides, so the generated source has to
 * satisfy a real compiler. The fixture adds a shader with its standard parameters, wires its root
 * and compiles it. The tests then have the renderer read the type back from the installed file,
 * and look through the support scripts for leftovers.
 */
#include "blocks/catalogue/BuiltinCatalogue.h"
#include "common/StandardFolders.h"
#include "compile/Compile.h"
#include "definitions/Roots.h"
#include "definitions/types/StandardParameters.h"
#include "support/Files.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/TestCatalog.h"
#include "support/TestStudio.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

namespace {

using Type = ShaderDefinitionType;

/// Compiles with the host's own renderer.
class RealCompile : public testing::Test {
protected:
    /// Feeds a root's first input from a user parameter of its type.
    static void wire(KvShaderDefinition& shader, TRootBlock* root)
    {
        // The root must have at least one input. The variable is called after the type, so that
        // roots of one shader whose first inputs differ in type ask for different variables, as
        // the parts of Wood may do.
        const TDataType type = root->inputs[0]->type;
        feed(root, {shader.findParameterBlock()->defineParameter("Given", "", "given" + dataTypeName(type), type,
                                                                 TPortFlag::FixedVariable)});
    }

    /// A shader with all its standard parameters.
    KvShaderDefinition& addWiredShader(Type type, const QString& name, LightType lightType = LightType::None)
    {
        // Puts the shader directly into the top category of its type; the overload below takes any
        // category.
        return addWiredShader(catalog.root(type), name, lightType);
    }

    static KvShaderDefinition& addWiredShader(KvShaderDefinition& folder, const QString& name,
                                              LightType lightType = LightType::None)
    {
        KvShaderDefinition& shader = TestCatalog::addShader(folder, name, lightType);
        // The standard parameters depend on the category's type and on the kind of light, and they
        // are added before the root is wired to a parameter of the test's own.
        addStandardParameters(shader.findParameterBlock(), folder.categoryType, lightType);
        wire(shader, shader.findRootBlock());
        return shader;
    }

    void expectCompiles(const KvShaderDefinition& shader)
    {
        QString errors;
        EXPECT_TRUE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, errors));
        // Success is not enough: a warning would end up in the errors and fail the test as well.
        EXPECT_EQ(errors, "");
    }

    KvShaderDescription::Type installedType(const KvShaderDefinition& shader, const QString& suffix = {})
    {
        // The type comes from the compiled file itself. If the renderer cannot describe the file,
        // the answer is Unknown, so a shader that was not installed shows up as a wrong type.
        const auto description =
            studio.renderer().getShaderDescription(shader.getCompiledShaderFolder() + '/' + shader.getName() + suffix +
                                                   '.' + studio.renderer().getShaderExtension());
        return description ? description->getType() : KvShaderDescription::Type::Unknown;
    }

    /// The shader's four scripts exist, and no placeholder is left in them.
    static void expectScripts(const KvShaderDefinition& shader, const QString& subFolder = {})
    {
        // The subfolder brings its own slash in front, as in "/Surface/Atmosphere", and is empty
        // for shaders that have a single set of scripts.
        const QString stem =
            getSupportPath() + '/' + shader.getRelativeFolderPath() + subFolder + '/' + shader.getName();
        for (const QString& path : std::initializer_list<QString>{
                 shader.getPresetScriptPath(subFolder), stem + "Def.hvs", stem + "Params.hvs", stem + "Attribs.hvs"}) {
            const QString script = fileContent(path);
            EXPECT_NE(script, "") << path;
            // A placeholder is a word in capitals between percent signs. Without a match the
            // captured text is empty; otherwise the failure shows the first one left over.
            EXPECT_EQ(QRegularExpression("%[A-Z_]+%").match(script).captured(), "") << path;
        }
    }

    // Declared before the catalog, so that it is set up first and taken down last.
    TestStudio studio;
    TestCatalog catalog;
};

} // namespace

TEST_F(RealCompile, EveryTypeOfShaderIsInstalledWithItsScripts)
{
    const std::pair<Type, KvShaderDescription::Type> cases[] = {
        {Type::Surface, KvShaderDescription::Type::Surface},
        {Type::Displacement, KvShaderDescription::Type::Displacement},
        {Type::Imager, KvShaderDescription::Type::Imager}};
    for (const auto& [type, described] : cases) {
        // The blank in the name is deliberate work for the test: it has to survive in the source,
        // the file names and the scripts.
        const KvShaderDefinition& shader = addWiredShader(type, "My Shader");
        expectCompiles(shader);
        EXPECT_EQ(installedType(shader), described);
        expectScripts(shader);
    }
}

TEST_F(RealCompile, EveryKindOfLightIsInstalledWithItsScripts)
{
    for (const LightType kind :
         {LightType::Distant, LightType::Spot, LightType::Point, LightType::Ambient, LightType::Area}) {
        // The number of the kind goes into the name, so that the lights, which share a category,
        // do not overwrite each other's files.
        const KvShaderDefinition& light = addWiredShader(Type::Light, QString("Light%1").arg(int(kind)), kind);
        expectCompiles(light);
        EXPECT_EQ(installedType(light), KvShaderDescription::Type::Light);
        expectScripts(light);
    }
}

TEST_F(RealCompile, AVolumeGetsScriptsForEachScopeAndKind)
{
    const KvShaderDefinition& fog = addWiredShader(Type::Volume, "Fog");
    expectCompiles(fog);

    EXPECT_EQ(installedType(fog), KvShaderDescription::Type::Volume);
    // Two scopes with three kinds each make six folders, and each has its own four scripts for the
    // one compiled volume.
    for (const QString scope : {"/Surface", "/Global"})
        for (const char* kind : {"/Atmosphere", "/Interior", "/Exterior"})
            expectScripts(fog, scope + kind);
}

TEST_F(RealCompile, ASurfaceBringsAllFourParts)
{
    KvShaderDefinition& wood = addWiredShader(Type::Surface, "Wood");
    for (const TRootType type :
         {TRootType::AtmosphereSub, TRootType::InteriorSub, TRootType::ExteriorSub, TRootType::DisplacementSub}) {
        auto* root = wood.getBlocks().emplace<TRootBlock>("", type, "", 0, 0);
        nameRoot(*root, "Wood");
        // A part is wired like the main root, from the parameters of the same shader.
        wire(wood, root);
    }
    expectCompiles(wood);

    expectScripts(wood);
    for (const QString suffix : {"___atmosphere", "___interior", "___exterior", "___displacement"}) {
        // Atmosphere, interior and exterior are all installed as volumes; the displacement alone
        // keeps a type of its own.
        EXPECT_EQ(installedType(wood, suffix), suffix == "___displacement" ? KvShaderDescription::Type::Displacement
                                                                           : KvShaderDescription::Type::Volume);
        // Two scripts are expected for a part, while the definition script of the main shader is
        // the one that adds the parts to the material.
        for (const char* script : {"Params.hvs", "Attribs.hvs"})
            EXPECT_NE(fileContent(getSupportPath() + "/Surface/Wood" + suffix + script), "");
    }
}

TEST_F(RealCompile, ACompilerErrorKeepsTheInstalledShader)
{
    KvShaderDefinition& wood = addWiredShader(Type::Surface, "Wood");
    expectCompiles(wood);

    // The word typo goes into the source as an expression, where it names no known variable. The
    // generation lets it through, and it is the compiler that fails.
    feed(wood.findRootBlock(),
         {feed(wood.getBlocks().append(createBuiltinBlock(BuiltinId::Add, 0, 0)), {"1", "typo"})});
    QString errors;
    EXPECT_FALSE(compileShaderNetwork(wood, wood.getBlocks(), nullptr, errors));
    // The compiler's message must come through with the name of the source and the word at fault.
    EXPECT_THAT(errors.toStdString(), testing::AllOf(testing::HasSubstr("Wood.sl"), testing::HasSubstr("typo")));
    // The file from the first compile is still installed and readable after the second one has
    // failed.
    EXPECT_EQ(installedType(wood), KvShaderDescription::Type::Surface);
}

TEST_F(RealCompile, AShaderCompilesInACategoryOfAnyNameOrTheCategoryIsNamed)
{
    // The break is shown as a sign, since a box or a line of the Log would break the message there.
    const QString lineBreak =
        "The category \"Two\u23CELines\" of the shader \"Wood\" has a line break in its name, which "
        "the compiler cannot take in the path of a source. Rename the category in the catalog.";
    // Each row holds a path of nested categories and the expected errors. The first name reads
    // like a line of compiler output, and the last row has its line break in the outer category,
    // not in the one that holds the shader.
    const std::pair<QStringList, QString> cases[] = {
        {{"cat:1: warning: x"}, ""}, {{"Carriage\rReturn"}, ""},         {{"Tab\tbed"}, ""},
        {{R"(Quote"d)"}, ""},        {{"Two\nLines"}, '\n' + lineBreak}, {{"Two\nLines", "Inner"}, '\n' + lineBreak}};
    for (const auto& [folders, errors] : cases) {
        KvShaderDefinition* folder = &catalog.root(Type::Surface);
        for (const QString& name : folders)
            folder = &TestCatalog::addFolder(*folder, name);
        const KvShaderDefinition& wood = addWiredShader(*folder, "Wood");
        QString messages;
        EXPECT_EQ(compileShaderNetwork(wood, wood.getBlocks(), nullptr, messages), errors.isEmpty())
            << folders.join("/");
        EXPECT_EQ(messages, errors);
        // The path is checked before anything is written, so a refused category gets no source
        // file.
        EXPECT_EQ(QFile::exists(folder->getFolderPath() + "/Wood.sl"), errors.isEmpty()) << folders.join("/");
    }
}
