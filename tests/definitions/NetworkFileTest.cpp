/*
 * Checks the binary file of a shader network: reading its versions, upgrading old parameters,
 * writing, and dealing with damaged content. Helpers build files byte by byte, store() puts one
 * where a catalog shader expects it, and loadNetwork() then turns it into blocks. The layout is a
 * header, the number of blocks, the blocks with a leading kind number, the number of connections,
 * and four numbers for each connection. Results are compared as blocks, as one-line descriptions
 * of parameters, or as the bytes that saveNetwork() writes.
 */
#include "definitions/NetworkFile.h"
#include "Parameters.h"
#include "blocks/TRenderTimeBlock.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/TestCatalog.h"

#include <gmock/gmock.h>

namespace {

using Type = ShaderDefinitionType;

/// The start of a file of any version, up to the number of blocks.
Bytes header(int version, int type, int lightType = -1)
{
    Bytes bytes;
    bytes << version << type << "Stored Name";
    // The light type exists from version 2 on and the thumbnail from version 3 on; an older header
    // simply ends sooner.
    if (version >= 2)
        bytes << lightType;
    if (version >= 3)
        bytes << "PNG?";
    return bytes;
}

struct StoredPort {
    const char* variable;
    // The expected property classes show the meaning: 1 comes back as a float, 2 as a colour, 6 as
    // a string and 10 as an image. The exception is Os, which turns into a float before version 8.
    int type = 1;
    int flags = 0x38;
};

/// A block record of version 1, whose ports are named after their variables.
Bytes oldRecord(int blockClass, const std::vector<StoredPort>& inputs, const std::vector<StoredPort>& outputs)
{
    Bytes bytes;
    bytes << 1 << blockClass << "caption"
          << ""
          << "" << 10 << 20 << 84 << 49 << static_cast<int>(inputs.size());
    for (const StoredPort& port : inputs)
        bytes << port.type << port.flags << port.variable << port.variable << ""
              << "constant";
    bytes << static_cast<int>(outputs.size());
    // The closing "9" is the default value, which describe() shows in its eighth place wherever an
    // upgrade leaves it alone.
    for (const StoredPort& port : outputs)
        bytes << port.type << port.flags << port.variable << port.variable << "9";
    return bytes;
}

Bytes oldRoot(int rootType)
{
    // The leading 2 marks a root block. The name "old" must not survive loading, since roots are
    // named after the file.
    return Bytes() << 2 << 1 << rootType << "old" << oldRecord(1, {{"Ci", 2, 3}, {"Oi", 2, 2}}, {});
}

class NetworkFile : public testing::Test {
protected:
    // Puts the content where the shader looks for its file, without loading it. Every call uses
    // the name "Oak", so a later call for the same tree writes to the same place.
    KvShaderDefinition& store(Type tree, const QByteArray& content)
    {
        KvShaderDefinition& shader = TestCatalog::addEmptyShader(catalog.root(tree), "Oak");
        putFile(shader.filePath, content);
        return shader;
    }

    /// Loads a file that holds just a parameter block with those outputs.
    TParameterBlock& upgraded(Type type, int version, const std::vector<StoredPort>& outputs, int lightType = -1)
    {
        // One block of kind 1, the parameter block, and no connections. Loading is what brings the
        // parameters up to date.
        KvShaderDefinition& shader =
            store(type, header(version, static_cast<int>(type), lightType) << 1 << 1 << oldRecord(6, {}, outputs) << 0);
        EXPECT_TRUE(shader.loadNetwork());
        return *shader.findParameterBlock();
    }

    TestCatalog catalog;
};

} // namespace

TEST_F(NetworkFile, EveryVersionOfEveryTypeLoadsAndIsSavedAsVersion8)
{
    // Pairs each shader type with the number of its main root type.
    const std::pair<Type, int> mainRoots[] = {
        {Type::Surface, 1}, {Type::Light, 2}, {Type::Displacement, 3}, {Type::Volume, 4}, {Type::Imager, 10}};
    for (const auto& [type, rootType] : mainRoots) {
        // Version 9 is one above the version that is written, and must load as well.
        for (int version = 1; version <= 9; ++version) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << ", version " << version);
            // Two blocks, the root as number 0 and the parameters as number 1, then one
            // connection: output 0 of block 1 goes to input 1 of block 0.
            KvShaderDefinition& shader = store(type, header(version, static_cast<int>(type), 2)
                                                         << 2 << oldRoot(rootType) << 1
                                                         << oldRecord(6, {}, {{"tint", 2}}) << 1 << 1 << 0 << 0 << 1);
            int loadedVersion = 0;
            ASSERT_TRUE(shader.loadNetwork(loadedVersion));

            EXPECT_EQ(loadedVersion, version);
            EXPECT_EQ(shader.type, type);
            EXPECT_EQ(shader.lightType, version >= 2 ? LightType::Point : LightType::None);
            EXPECT_EQ(shader.getThumbnailData(), version >= 3 ? "PNG?" : "");
            const TRootBlock* root = shader.findRootBlock();
            ASSERT_TRUE(root);
            EXPECT_EQ(root->shaderName, "Oak");
            EXPECT_EQ(root->inputs[1]->source, shader.findParameterBlock()->outputs[0].get());
            // The record holds "constant" for this input, but the connected input comes back with
            // an empty one.
            EXPECT_EQ(root->inputs[1]->constant, "");

            ASSERT_TRUE(shader.saveNetwork());
            const QByteArray saved = fileContent(shader.filePath);
            EXPECT_TRUE(saved.startsWith(Bytes() << 8 << static_cast<int>(type) << "Oak"));
            // Saving what was just saved must change no byte, so the upgrade is complete after the
            // first round.
            ASSERT_TRUE(shader.loadNetwork() && shader.saveNetwork());
            EXPECT_EQ(fileContent(shader.filePath), saved);
        }
    }
}

TEST_F(NetworkFile, IsWrittenFieldByField)
{
    KvShaderDefinition& shader = TestCatalog::addEmptyShader(catalog.root(Type::Light), "Lamp");
    shader.type = Type::Light;
    shader.lightType = LightType::Area;
    shader.setThumbnailData("PNG?");
    auto* user = shader.getBlocks().emplace<TShaderBlock>("f", 1, 2, TBlockClass::Function, "call", true);
    user->addInput("a", TDataType::Variant);
    user->addInput("b", TDataType::Variant);
    TShaderOutput* output = shader.getBlocks().emplace<TParameterBlock>(3, 4)->addOutput("p", TDataType::Variant);
    // Input b is connected before a, so the file shows whether connections are written in the
    // order they were made or in the order of the inputs.
    output->connect(user->inputs[1].get());
    output->connect(user->inputs[0].get());
    ASSERT_TRUE(shader.saveNetwork());

    Bytes expected;
    // Version 8, type 2 for a light, the name, 4 for an area light, the thumbnail and the number
    // of blocks.
    expected << 8 << 2 << "Lamp" << 4 << "PNG?" << 2;
    // Kind 0 is a plain block; its record has version 10 and block class 2, a function.
    expected << 0 << 10 << 2 << "f"
             << ""
             << "call" << 1 << 2 << 84 << 69 << "" << 0 << ""
             << ""
             << "" << 2;
    for (const char* name : {"a", "b"})
        expected << 8 << 0 << name << ""
                 << ""
                 << "" << name << 0;
    expected << 0 << 0;
    // Kind 1 is the parameter block, with block class 6.
    expected << 1 << 10 << 6 << "User Parameters"
             << ""
             << "" << 3 << 4 << 84 << 49 << "" << 0 << ""
             << ""
             << "" << 0;
    expected << 1 << 8 << 0 << "p"
             << ""
             << ""
             << ""
             << ""
             << "p" << 0 << ""
             << "" << 0 << 0;
    // Two connections follow, both from output 0 of block 1 to block 0: first to input 1, then to
    // input 0.
    expected << 2 << 1 << 0 << 0 << 1 << 1 << 0 << 0 << 0;
    EXPECT_EQ(fileContent(shader.filePath), QByteArray(expected));

    ASSERT_TRUE(shader.loadNetwork());
    // The block was created as a custom one, but loading does not bring that back.
    EXPECT_FALSE(shader.getBlocks()[0]->custom);
    EXPECT_EQ(shader.findParameterBlock()->outputs[0]->targets.front()->name, "b");
}

TEST_F(NetworkFile, CanBeWrittenInTheLayoutOfAnOlderVersion)
{
    for (const int version : {1, 2, 5, 7}) {
        // Fields that a version does not know are left out: version 1 gets neither light type nor
        // thumbnail, although both are given here. The name is written as given, not taken from
        // the file.
        const NetworkHeader fields{version, Type::Imager, "Stored Name", LightType::None, "PNG?"};
        ASSERT_TRUE(writeNetworkFile(homeFile("old.kvs"), fields, {}));
        EXPECT_EQ(fileContent(homeFile("old.kvs")), QByteArray(header(version, 7) << 0 << 0));
    }
}

TEST_F(NetworkFile, BlocksComeBackInTheirClassesAndRootsAreNamedAfterTheFile)
{
    // The kinds are 2, 2, 3 and 77. The last is unknown and becomes a plain block instead of
    // stopping the load. The main root comes second on purpose: findRootBlock() without an
    // argument has to pass over the sub root before it.
    KvShaderDefinition& shader =
        store(Type::Surface,
              header(8, 0) << 4 << oldRoot(8) << oldRoot(1) << 3 << oldRecord(9, {}, {}) << 77 << oldRecord(2, {}, {}));
    ASSERT_TRUE(shader.loadNetwork());

    EXPECT_EQ(shader.type, Type::Surface);
    EXPECT_EQ(shader.findRootBlock()->caption, "Oak");
    EXPECT_EQ(shader.findRootBlock(TRootType::DisplacementSub)->caption, "Displacement");
    EXPECT_EQ(shader.findRootBlock(TRootType::DisplacementSub)->shaderName, "Oak___displacement");
    EXPECT_TRUE(shader.getBlocks()[2]->isRenderTimeBlock());
    // typeid gives the class of the object itself only for a reference to it, not for a pointer.
    const TShaderBlock& unknown = *shader.getBlocks()[3];
    EXPECT_EQ(typeid(unknown), typeid(TShaderBlock));
}

TEST_F(NetworkFile, ANegativeThumbnailSizeIsWrittenBack)
{
    // The light type is -1 and the thumbnail size -5, with no thumbnail bytes, no blocks and no
    // connections after it.
    const Bytes content = Bytes() << 8 << 4 << "Oak" << -1 << -5 << 0 << 0;
    KvShaderDefinition& shader = store(Type::Volume, content);
    ASSERT_TRUE(shader.loadNetwork() && shader.saveNetwork());
    EXPECT_EQ(fileContent(shader.filePath), QByteArray(content));
}

TEST_F(NetworkFile, OneThatHoldsNoShaderDoesNotLoad)
{
    // The first four have type numbers that stand for no shader. The last one announces 0x7fffffff
    // bytes of thumbnail, with only two numbers after it.
    const QByteArray contents[] = {header(8, 5), header(8, 6), header(8, 8), header(8, -1),
                                   Bytes() << 8 << 1 << "Oak" << -1 << 0x7fffffff << 0 << 0};
    for (const QByteArray& content : contents) {
        // The shader starts with blocks and a thumbnail, so the checks show that a failed load
        // empties it but leaves its type alone.
        KvShaderDefinition& shader = catalog.addShader(Type::Surface, "Oak");
        shader.setThumbnailData("old");
        putFile(shader.filePath, content);

        EXPECT_FALSE(shader.loadNetwork());
        EXPECT_EQ(shader.type, Type::Surface);
        EXPECT_TRUE(shader.getBlocks().empty());
        EXPECT_EQ(shader.getThumbnailData(), "");
    }
    EXPECT_FALSE(catalog.addShader(Type::Surface, "Never Saved").loadNetwork());
}

TEST_F(NetworkFile, ConnectionsThatPointNowhereAreSkippedAndNoInputGetsTwoSources)
{
    // The number of connections is far larger than what follows, so reading has to end with the
    // data and not with the count.
    Bytes content = header(8, 1) << 2 << oldRoot(1) << 1 << oldRecord(6, {}, {{"a"}, {"b"}}) << 0x7fffffff;
    // Four connections to skip, each wrong in one number: from block -1, from output 2 of only
    // two, to block 2 of only two, and to input -1.
    content << -1 << 0 << 0 << 1 << 1 << 2 << 0 << 1 << 1 << 0 << 2 << 0 << 1 << 0 << 0 << -1;
    // Outputs a and b both go to input 0. The later one wins, and a must lose its target again.
    content << 1 << 0 << 0 << 0 << 1 << 1 << 0 << 0;
    // The last connection lacks its fourth number and is dropped.
    content << 1 << 0 << 0;
    KvShaderDefinition& shader = store(Type::Surface, content);
    ASSERT_TRUE(shader.loadNetwork());

    const auto& outputs = shader.findParameterBlock()->outputs;
    EXPECT_TRUE(outputs[0]->targets.empty());
    EXPECT_EQ(shader.findRootBlock()->inputs[0]->source, outputs[1].get());
    EXPECT_EQ(shader.findRootBlock()->inputs[1]->source, nullptr);
}

TEST_F(NetworkFile, OneThatIsCutShortKeepsWhatIsThere)
{
    // The count promises 0x7fffffff blocks, where two follow and the connections are absent
    // altogether.
    const Bytes whole = header(8, 1) << 0x7fffffff << oldRoot(1) << 1 << oldRecord(6, {}, {{"a"}});
    // Every length is tried, from a bare header without a block count up to the whole content.
    for (int size = header(8, 1).size(); size <= whole.size(); ++size) {
        KvShaderDefinition& shader = store(Type::Surface, whole.left(size));
        ASSERT_TRUE(shader.loadNetwork()) << size;
        EXPECT_LE(shader.getBlocks().size(), 2) << size;
        if (size == whole.size()) {
            EXPECT_EQ(variablesOf(*shader.findParameterBlock()), "a");
        }
    }
}

TEST_F(NetworkFile, AFullDiskLeavesTheOldFilesWhole)
{
    KvShaderDefinition& shader = catalog.addShader(Type::Surface, "Oak");
    ASSERT_TRUE(shader.saveNetwork() && shader.writeXmlDescription());
    const QString xmlFile = shader.getFolderPath() + "/Oak.hvx";
    const QByteArray network = fileContent(shader.filePath);
    const QByteArray xml = fileContent(xmlFile);

    // The change makes new content differ from the old, so an overwritten file would show.
    shader.findRootBlock()->annotation = "changed";
    {
        const FullDisk disk(100);
        EXPECT_FALSE(shader.saveNetwork());
        EXPECT_FALSE(shader.writeXmlDescription());
    }
    EXPECT_EQ(fileContent(shader.filePath), network);
    EXPECT_EQ(fileContent(xmlFile), xml);
    // No half-written or temporary file may stay behind either.
    EXPECT_EQ(QDir(shader.getFolderPath()).entryList(QDir::Files), QStringList({"Oak.hvx", "Oak.kvs"}));
}

TEST_F(NetworkFile, SurfacesGetWhatTheirVersionLacks)
{
    const std::vector<StoredPort> stored{{"AmbientColor", 2}, {"AmbientColorMap", 10}, {"Os", 2}, {"eta"}};

    // Before version 4 a colour is tied to its map by map mode 1 and the map's variable, and the
    // map's flags grow from 0x38 to 0x838. Parameters also get groups, and the shadow switches are
    // added.
    const TParameterBlock& v3 = upgraded(Type::Surface, 3, stored);
    EXPECT_EQ(describe(v3, "AmbientColor"), "AmbientColor|Ambient|38|1|AmbientColorMap|||9|KvColorProperty");
    EXPECT_EQ(describe(v3, "AmbientColorMap"), "AmbientColorMap|Ambient|838|0||||9|KvImageProperty");
    EXPECT_EQ(describe(v3, "Os"), "Os|Opacity|38|0||||9|KvFloatProperty");
    EXPECT_EQ(describe(v3, "AcceptShadows"), "Accept Shadows|Shadow|10038|0|||true|1|KvBoolProperty");
    EXPECT_EQ(describe(v3, "__noshadows"), "__noshadows|Shadow|3238|0|||false|0|KvBoolProperty");

    EXPECT_EQ(describe(upgraded(Type::Surface, 4, stored), "eta"), "eta||38|0||||9|KvFloatProperty");
    EXPECT_NE(describe(upgraded(Type::Surface, 6, stored), "AcceptShadows"), "missing");
    // Version 7 gets no more shadow switches, but Os still changes from a colour to a float; in
    // version 8 it stays a colour.
    const TParameterBlock& v7 = upgraded(Type::Surface, 7, stored);
    EXPECT_EQ(describe(v7, "AcceptShadows"), "missing");
    EXPECT_EQ(describe(v7, "Os"), "Os||38|0||||9|KvFloatProperty");
    EXPECT_EQ(describe(upgraded(Type::Surface, 8, stored), "Os"), "Os||38|0||||9|KvColorProperty");
}

TEST_F(NetworkFile, LightsBeforeVersion8GetTheParametersThatTheHostExpects)
{
    const std::vector<StoredPort> stored{{"sfnz", 6},       {"from", 4},         {"INTENSITY"},
                                         {"lightcolor", 2}, {"gobo", 10, 0x838}, {"__nondiffuse"}};

    const TParameterBlock& spot = upgraded(Type::Light, 7, stored, 1);
    // A renamed variable keeps its place, and added ones go to the end.
    EXPECT_EQ(variablesOf(spot),
              "shadowmap_negz from INTENSITY lightcolor gobo __nondiffuse Illumination __category __nonspecular");
    // Only the variable is renamed; the name stays "sfnz". The flag 0x2000 is added to 0x38.
    EXPECT_EQ(describe(spot, "shadowmap_negz"), "sfnz||2038|0||||9|KvStringProperty");
    EXPECT_EQ(describe(spot, "from"), "from||2038|0||||9|<None>");
    EXPECT_EQ(describe(spot, "INTENSITY"), "Intensity|Light|4038|0||0..2|1|1|KvFloatProperty");
    EXPECT_EQ(describe(spot, "lightcolor"),
              "Color|Light|38|0|||new Color( 255, 255, 255 )|color( 1, 1, 1 )|KvColorProperty");
    // Stored with 0x838, it loses the 0x800.
    EXPECT_EQ(describe(spot, "gobo"), "gobo||38|0||||9|KvImageProperty");
    EXPECT_EQ(describe(spot, "__nondiffuse"), "__nondiffuse||2338|0||||0|<None>");
    EXPECT_EQ(describe(spot, "Illumination"),
              "Illumination|Light|1a038|0||Off;Diffuse Only;Specular Only;On|3|0.0|KvEnumProperty");

    // An ambient light gets no __category, and its __nondiffuse lacks the 0x200 that the spot
    // light has.
    const TParameterBlock& ambient = upgraded(Type::Light, 7, stored, 3);
    EXPECT_EQ(describe(ambient, "__nondiffuse"), "__nondiffuse||2138|0||||0|<None>");
    EXPECT_EQ(describe(ambient, "__category"), "missing");
    EXPECT_EQ(variablesOf(upgraded(Type::Light, 8, stored, 1)), "sfnz from INTENSITY lightcolor gobo __nondiffuse");
}

TEST_F(NetworkFile, DisplacementsBeforeVersion4GetTheirMaps)
{
    const std::vector<StoredPort> stored{{"DisplaceStrength"}, {"DisplaceValueMap", 10}};

    const TParameterBlock& v3 = upgraded(Type::Displacement, 3, stored);
    EXPECT_EQ(describe(v3, "DisplaceStrength"),
              "DisplaceStrength|Displacement|38|1|DisplaceValueMap|||9|KvFloatProperty");
    EXPECT_EQ(describe(v3, "DisplaceValueMap"), "DisplaceValueMap|Displacement|838|0||||9|KvImageProperty");
    // From version 4 on the map is taken as stored, without group or added flag.
    EXPECT_EQ(describe(upgraded(Type::Displacement, 4, stored), "DisplaceValueMap"),
              "DisplaceValueMap||38|0||||9|KvImageProperty");
}
