/*
 * Checks the nodes of the shader tree: their paths, renaming, copying, thumbnails, render time
 * scripts and the XML description. The fixture saves one surface shader, Wood, with an additional
 * displacement root, and most tests change it and then look at both the node and the files in its
 * folder. Operations that fail must leave the two in agreement, so those tests also check what did
 * not change.
 */
#include "blocks/TParameterBlock.h"
#include "blocks/TRenderTimeBlock.h"
#include "common/StandardFolders.h"
#include "definitions/Roots.h"
#include "definitions/types/PGLightDef.h"
#include "kvcore/KvApp.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/TestCatalog.h"

#include <gmock/gmock.h>

#include <QBuffer>
#include <QDomDocument>

namespace {

using Type = ShaderDefinitionType;

class ShaderDefinition : public testing::Test {
protected:
    void SetUp() override
    {
        // The second root lets tests see that an operation reaches sub roots as well, and it must
        // be there before saving so that the file holds it.
        wood.getBlocks().emplace<TRootBlock>("Wood___displacement", TRootType::DisplacementSub, "Displacement", 0, 0);
        ASSERT_TRUE(wood.saveNetwork());
    }

    // Lists files only, sorted by name, so subfolders made by a test do not appear.
    QStringList files() const { return QDir(surfaces.getFolderPath()).entryList(QDir::Files); }

    // The two references below are initialised from the catalog, so it has to be declared before
    // them.
    TestCatalog catalog;
    KvShaderDefinition& surfaces = catalog.root(Type::Surface);
    KvShaderDefinition& wood = TestCatalog::addShader(surfaces, "Wood");
};

} // namespace

TEST_F(ShaderDefinition, PathsFollowThePlaceInTheTree)
{
    KvShaderDefinition& studio = TestCatalog::addFolder(catalog.root(Type::Light), "Studio");
    // The dot in the folder's name must not be taken for the start of a file extension.
    KvShaderDefinition& key = TestCatalog::addShader(TestCatalog::addFolder(studio, "Soft v1.2"), "Key");

    EXPECT_EQ(key.categoryType, Type::Light);
    EXPECT_EQ(key.getRelativeFolderPath(), "Light/Studio/Soft v1.2");
    EXPECT_EQ(key.getFolderPath(), getDataPath() + "/Shaders/Src/Light/Studio/Soft v1.2");
    EXPECT_EQ(key.getCompiledShaderFolder(), kvApp->getGeneratedShadersPath() + "/Tinctor/Light/Studio/Soft v1.2");
    EXPECT_EQ(wood.getPresetScriptPath("/Global/Interior"),
              getContentPath() + "/Shader Presets/Tinctor/Surface/Global/Interior/Wood.hvs");

    // The caller now owns the node, so key stays valid. Without a parent it has no folder, and
    // therefore cannot be saved.
    std::unique_ptr<KvShaderDefinition> moved = key.parent->removeChild(&key);
    EXPECT_EQ(moved->getFolderPath(), "");
    EXPECT_FALSE(moved->saveNetwork());
    // The node is no child of this folder, so nothing is removed and null comes back.
    EXPECT_EQ(studio.removeChild(&key), nullptr);
    EXPECT_EQ(studio.addChild(std::move(moved))->getRelativeFolderPath(), "Light/Studio");
}

TEST_F(ShaderDefinition, ClearEmptiesTheNode)
{
    wood.setThumbnailData("png");
    wood.clear();
    EXPECT_TRUE(wood.getBlocks().empty());
    EXPECT_EQ(wood.getThumbnailData(), "");

    // Clearing a folder drops its children, wood among them, so wood must not be used after this.
    surfaces.clear();
    EXPECT_EQ(surfaces.getNumChildren(), 0);
}

TEST_F(ShaderDefinition, RenameMovesTheFileAndNamesTheRoots)
{
    // Renaming to the present name succeeds, although a file of that name exists: its own.
    EXPECT_TRUE(wood.rename("Wood"));
    ASSERT_TRUE(wood.rename("Oak"));

    EXPECT_EQ(files(), QStringList{"Oak.kvs"});
    EXPECT_EQ(wood.filePath, surfaces.getFolderPath() + "/Oak.kvs");
    EXPECT_EQ(wood.findRootBlock()->caption, "Oak");
    EXPECT_EQ(wood.findRootBlock(TRootType::DisplacementSub)->shaderName, "Oak___displacement");
    // The sub root's shader name follows the new name, while its caption stays.
    EXPECT_EQ(wood.findRootBlock(TRootType::DisplacementSub)->caption, "Displacement");
}

TEST_F(ShaderDefinition, AFailedRenameChangesNothing)
{
    // Only the file exists, without a node in the tree, so the clash has to be found on the disk.
    putFile(surfaces.getFolderPath() + "/Oak.kvs", "another shader");
    // The box opens during rename(), so the answer has to be prepared before it.
    expectBox("Shader Creation Error", R"(The shader named "Oak" already exists!)", "Cancel");
    EXPECT_FALSE(wood.rename("Oak"));
    // Here no name clashes; the file cannot be moved into a folder that does not exist.
    EXPECT_FALSE(wood.rename("no such folder/Elm"));

    EXPECT_EQ(fileContent(surfaces.getFolderPath() + "/Oak.kvs"), "another shader");
    EXPECT_EQ(wood.getName(), "Wood");
    EXPECT_EQ(wood.findRootBlock()->shaderName, "Wood");
    // Loading succeeds only if the file is still where the node expects it.
    EXPECT_TRUE(wood.loadNetwork());
}

TEST_F(ShaderDefinition, ACopyIsSavedBesideTheOriginalOrInAnotherFolder)
{
    const QByteArray original = fileContent(wood.filePath);

    // Without a second argument the copy becomes a sibling; the later call passes the folder that
    // is to be its parent.
    const KvShaderDefinition* oak = wood.copyTo(surfaces.getFolderPath() + "/Oak.kvs");
    ASSERT_TRUE(oak);
    EXPECT_EQ(oak->parent, &surfaces);
    EXPECT_EQ(oak->getName(), "Oak");
    EXPECT_EQ(oak->findRootBlock()->shaderName, "Oak");
    EXPECT_EQ(oak->getBlocks().size(), wood.getBlocks().size());
    EXPECT_EQ(files(), QStringList({"Oak.kvs", "Wood.kvs"}));

    KvShaderDefinition& folder = TestCatalog::addFolder(surfaces, "Timber");
    const KvShaderDefinition* elsewhere = wood.copyTo(folder.getFolderPath() + "/Wood.kvs", &folder);
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->parent, &folder);
    // Under the same name the copy is equal byte for byte, since no root has to be renamed.
    EXPECT_EQ(fileContent(elsewhere->filePath), original);
    EXPECT_EQ(fileContent(wood.filePath), original);
}

TEST_F(ShaderDefinition, AFailedCopyLeavesNoFileAndNoNode)
{
    const QString target = surfaces.getFolderPath() + "/Oak.kvs";
    {
        // The copy fails while writing here, and below for want of a source file. The scope ends
        // the full disk before the second attempt.
        const FullDisk disk(100);
        EXPECT_EQ(wood.copyTo(target), nullptr);
    }
    QFile::remove(wood.filePath);
    EXPECT_EQ(wood.copyTo(target), nullptr);

    EXPECT_EQ(files(), QStringList());
    // The one child is wood itself, whose node outlives its deleted file.
    EXPECT_EQ(surfaces.getNumChildren(), 1);
}

TEST_F(ShaderDefinition, ADetachedCopyIsAnEmptyNodeOfTheSameClass)
{
    // The name comes from the new path, whereas label, class and light type come from the source.
    // The blocks are not copied, and nothing is written to disk.
    const auto copy = catalog.addShader(Type::Light, "Key", LightType::Spot).copyDetached(homeFile("Fill.kvs"));

    EXPECT_TRUE(dynamic_cast<PGLightDef*>(copy.get()));
    EXPECT_EQ(copy->getName(), "Fill");
    EXPECT_EQ(copy->label, "Key");
    EXPECT_EQ(copy->lightType, LightType::Spot);
    EXPECT_EQ(copy->parent, nullptr);
    EXPECT_TRUE(copy->getBlocks().empty());
    EXPECT_FALSE(QFile::exists(copy->filePath));
}

TEST_F(ShaderDefinition, EachRootHasItsOwnRenderTimeScript)
{
    auto* script = wood.getBlocks().emplace<TRenderTimeBlock>();
    script->initCode = "var answer = 42;";
    // The script feeds only the displacement root, so it may appear only in that root's result.
    script->outputs[0]->connect(wood.findRootBlock(TRootType::DisplacementSub)->inputs.back().get());
    // The main root is fed by another kind of block, so an empty result there shows that being
    // connected is not enough.
    wood.getBlocks()[1]->outputs[0]->connect(wood.findRootBlock()->inputs[0].get());

    EXPECT_TRUE(getRenderTimeScript(wood.getBlocks(), TRootType::DisplacementSub).contains("var answer = 42;"));
    EXPECT_EQ(getRenderTimeScript(wood.getBlocks(), TRootType::Surface), "");
    // The network has no interior root at all, which also gives an empty script.
    EXPECT_EQ(getRenderTimeScript(wood.getBlocks(), TRootType::InteriorSub), "");
}

TEST_F(ShaderDefinition, OnlyAPngDecodesAsThumbnail)
{
    // The BMP is a valid image as well, but has to come back as an empty one.
    for (const char* format : {"PNG", "BMP"}) {
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer;
        ASSERT_TRUE(image.save(&buffer, format));
        wood.setThumbnailData(buffer.data());
        EXPECT_EQ(wood.getThumbnail(), format == QString("PNG") ? image : QImage());
    }
}

TEST_F(ShaderDefinition, TheXmlDescriptionListsBlocksAndConnections)
{
    TBlockList& blocks = wood.getBlocks();
    // Removing the blocks of the fixture makes the numbers start with the blocks added here.
    blocks.clear();
    auto* root = blocks.emplace<TRootBlock>("Wood", TRootType::Surface, "Wood", 0, 0);
    auto* function = blocks.emplace<TShaderBlock>("f", 0, 0, TBlockClass::Function, "f", true);
    function->addInput("a", TDataType::Float);
    function->addInput("b", TDataType::Float);
    function->addOutput("Result", TDataType::Color)->connect(root->inputs[0].get());
    function->addOutput("more", TDataType::Color)->connect(root->inputs[1].get());
    blocks.emplace<TShaderBlock>("s", 0, 0, TBlockClass::Variable, "s")
        ->addOutput("s", TDataType::Float)
        ->connect(function->inputs[1].get());
    blocks.emplace<TRenderTimeBlock>()->outputs[0]->connect(root->inputs[2].get());
    blocks.emplace<TParameterBlock>();
    ASSERT_TRUE(wood.writeXmlDescription());

    QDomDocument document;
    ASSERT_TRUE(document.setContent(fileContent(surfaces.getFolderPath() + "/Wood.hvx")));
    const QDomElement definition = document.firstChildElement("Tinctor").firstChildElement("ShaderDefinition");
    EXPECT_EQ(definition.attribute("version") + definition.attribute("caption"), "1Wood");
    QStringList elements;
    // An absent attribute reads as empty, so blocks add their id and the list of connections its
    // count.
    for (QDomElement e = definition.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        elements += e.tagName() + e.attribute("id") + e.attribute("count");
    // Numbers start at 1 in list order, and the unconnected parameter block is listed too. The
    // function created with true becomes a CustomBlock, unlike the variable after it.
    EXPECT_EQ(elements.join(' '), "RootBlock1 CustomBlock2 ShaderBlock3 RenderTimeBlock4 ParameterBlock5 Connections4");
    QStringList wires;
    for (QDomElement e = definition.lastChildElement().firstChildElement("Connect"); !e.isNull();
         e = e.nextSiblingElement())
        wires += QString("%1.%2>%3.%4")
                     .arg(e.attribute("block_out"), e.attribute("param_out"), e.attribute("block_in"),
                          e.attribute("param_in"));
    // Inputs count from 1 and outputs go on after them: "more" follows two inputs and one output
    // and is 4, while the variable without inputs has its output at 1. The function's Result is
    // the exception and is written as 0.
    EXPECT_EQ(wires.join(' '), "2.0>1.1 2.4>1.2 3.1>2.2 4.1>1.3");
}
