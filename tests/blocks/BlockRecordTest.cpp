/*
 * Checks the binary form of shader blocks against records put together field by field.
 * sampleRecord and rootRecord supply bytes of a chosen version, load() reads them into a block,
 * and the tests compare the block's fields, or the bytes that the block writes back, with what was
 * put in. The order of the fields in these helpers is therefore the format itself. The later tests
 * cover the upgrades of older roots and parameter blocks, and a record that stops too early.
 */
#include "common/BinaryStream.h"
#include "support/Files.h"
#include "support/Network.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

/// A macro with one input and one output, with the fields that the version has.
Bytes sampleRecord(int version)
{
    Bytes bytes;
    // Appends its fields only if the record's version has reached the one that introduced them.
    // The calls stand in stream order, not in order of version, so a field of version 8 can come
    // between two of version 1.
    const auto from = [&](int first, auto... fields) {
        if (version >= first)
            (bytes << ... << fields);
    };
    from(1, version, 7, "Parameters", "help", "%1%", -10, 20, 120, 49);
    from(3, "float \xA7x\xA7;");
    from(4, 1);
    from(5, "f;g");
    from(6, "note");
    from(7, "global");
    from(1, 1, /* input: */ 1, 0x31, "in", "inVar", "0.5", "2");
    from(8, "In Label", 7);
    from(1, 1, /* output: */ 2, 0x10008, "out", "outVar", "color(1)");
    from(2, "a;b", "Group");
    from(8, "Out Label", 4, "value");
    from(9, "mapVar", 3);
    from(10, 5);
    return bytes;
}

/// A root's record of version 9 whose inputs have these names.
Bytes rootRecord(int prefixVersion, int rootType, std::initializer_list<const char*> inputs)
{
    Bytes bytes;
    bytes << prefixVersion << rootType << "my shader";
    // The fields follow sampleRecord's order: each -1 stands where a text of version 3, 5, 6 or 7
    // would be, and the 0 among them is the number of version 4.
    bytes << 9 << 1 << "Root"
          << "old help"
          << "keyword" << 0 << 0 << 84 << 69 << -1 << 0 << -1 << -1 << -1;
    bytes << static_cast<int>(inputs.size());
    for (const char* name : inputs)
        bytes << 2 << 2 << name << name << ""
              << "" << name << 2;
    return bytes << 0;
}

// The check for the end matters as much as the fields: a reader that skips a field or expects one
// too many for a version would leave bytes over or shift all that follows.
void load(TShaderBlock& block, const QByteArray& bytes)
{
    BinaryReader reader(bytes);
    block.loadFromStream(reader);
    EXPECT_TRUE(reader.atEnd());
}

// Has no class, texts or size of its own, so what a test finds after load() came from the record
// or from the reader's defaults.
TShaderBlock blankBlock()
{
    return {"", 0, 0, TBlockClass::None, ""};
}

} // namespace

TEST(BlockRecord, EveryVersionIsReadWithDefaultsForWhatItLacks)
{
    // Version 11 is one more than saveToStream writes; its record has the same fields as version
    // 10 and must read alike.
    for (int version = 1; version <= 11; ++version) {
        SCOPED_TRACE(version);
        const auto since = [version]<class T>(int first, T stored, T absent) {
            return version >= first ? stored : absent;
        };
        const auto text = [&](int first, const char* stored, const char* absent = "") {
            return since(first, stored, absent);
        };
        TShaderBlock block = blankBlock();
        load(block, sampleRecord(version));

        EXPECT_EQ(block.getClassName() + block.caption + block.description + block.evalCode, "macroParametershelp%1%");
        EXPECT_EQ(QRect(block.x, block.y, block.width, block.height), QRect(-10, 20, 120, 49));
        // The record holds the sign as the single byte A7, so this also shows that texts are read
        // as Latin-1.
        EXPECT_EQ(block.initCode, text(3, "float §x§;"));
        EXPECT_EQ(block.recordValue, since(4, 1, 0));
        EXPECT_EQ(block.requiredBlocks, text(5, "f;g"));
        EXPECT_EQ(block.annotation, text(6, "note"));
        EXPECT_EQ(block.globalCode, text(7, "global"));
        EXPECT_EQ(int(block.blockFlags), since(10, 5, 0));

        const TShaderInput& input = *block.inputs.at(0);
        EXPECT_EQ(input.getTypeName() + input.variable + input.defaultValue + input.constant, "floatinVar0.52");
        EXPECT_EQ(int(input.flags), 0x31);
        // Before version 8 a port has no label of its own and shows its name.
        EXPECT_EQ(input.label, text(8, "In Label", "in"));
        // The stored class differs on purpose from the one that follows from the type: a float
        // with a stored 7 gives Int, while without the field it gives Float. A reader that ignored
        // the field would fail.
        EXPECT_EQ(input.propertyClass, since(8, TPropertyClass::Int, TPropertyClass::Float));

        const TShaderOutput& output = *block.outputs.at(0);
        EXPECT_EQ(output.getTypeName() + output.variable + output.defaultValue, "coloroutVarcolor(1)");
        EXPECT_EQ(int(output.flags), 0x10008);
        EXPECT_EQ(output.valueRange + output.group, text(2, "a;bGroup"));
        EXPECT_EQ(output.label + output.value, text(8, "Out Labelvalue", "out"));
        EXPECT_EQ(output.propertyClass, since(8, TPropertyClass::Enum, TPropertyClass::Color));
        EXPECT_EQ(output.mapVariable, text(9, "mapVar"));
        EXPECT_EQ(output.mapMode, since(9, TMapMode::Mapped, TMapMode::NotMappable));
    }
}

TEST(BlockRecord, IsWrittenAsVersionTenWithItsOutgoingWires)
{
    TShaderBlock block = blankBlock();
    load(block, sampleRecord(10));
    Network network;
    feed(network.root, {&block, &block});

    BinaryWriter writer;
    ConnectionList connections;
    block.saveToStream(writer, &connections);
    EXPECT_EQ(writer.data(), sampleRecord(10));
    // One output that feeds two inputs is listed twice, in the order of the inputs.
    EXPECT_THAT(connections, testing::ElementsAre(Connection{block.outputs[0].get(), network.root->inputs[0].get()},
                                                  Connection{block.outputs[0].get(), network.root->inputs[1].get()}));

    BinaryWriter rootWriter;
    // A root may be written without a list for its wires. Its own prefix comes first, then an
    // ordinary record of version 10.
    network.root->saveToStream(rootWriter, nullptr);
    EXPECT_TRUE(rootWriter.data().startsWith(Bytes() << 4 << 1 << "test" << 10 << 1 << "Root"));
}

// The same record leaves "Parameters" as it is in a plain block; the upgrade belongs to the class.
TEST(BlockRecord, TheParameterBlocksOldCaptionIsUpgraded)
{
    TParameterBlock block;
    load(block, sampleRecord(10));
    EXPECT_EQ(block.caption, "User Parameters");
}

TEST(BlockRecord, OlderRootsAreUpgraded)
{
    // Upgrades depend on the prefix version and the root type. With type 10, version 3 puts alpha
    // at the second place, or first if there are no inputs; version 1 also adds the script input;
    // version 4 is taken as stored.
    const struct {
        Bytes bytes;
        QStringList inputs;
        int passes;
        QString helpStart;
    } cases[] = {
        {rootRecord(1, 10, {"Ci", "Oi"}), {"Ci", "Oi", "alpha", "RenderTime Script"}, 2, "Ci = Output pixel color."},
        {rootRecord(2, 3, {"P"}), {"P"}, 3, "P = Displaced"},
        {rootRecord(3, 1, {"Ci"}), {"Ci"}, 0, "Ci = Incident"},
        {rootRecord(3, 10, {"Ci", "Oi"}), {"Ci", "alpha", "Oi"}, 0, "Ci = Output"},
        {rootRecord(3, 10, {}), {"alpha"}, 0, "Ci = Output"},
        {rootRecord(2, 9, {}), {}, 0, "old help"},
        {rootRecord(1, -5, {}), {"RenderTime Script"}, 0, "old help"},
        {rootRecord(4, 10, {"Ci"}), {"Ci"}, 0, "old help"},
    };
    for (const auto& [bytes, inputs, passes, helpStart] : cases) {
        TRootBlock root("", TRootType::None, "", 0, 0);
        load(root, bytes);
        QStringList names;
        for (const auto& input : root.inputs)
            names << input->name;
        EXPECT_EQ(names, inputs);
        EXPECT_EQ(root.shaderName, "my shader");
        EXPECT_EQ(int(root.blockFlags), passes) << inputs.join(',');
        EXPECT_TRUE(root.description.startsWith(helpStart)) << root.description;
    }
}

TEST(BlockRecord, ACountBeyondTheDataEndsWithTheData)
{
    TShaderBlock block = blankBlock();
    // The data ends after the first input's name although the count promises INT_MAX inputs.
    // Reading must stop there, keep that one input with its other texts empty, and find no
    // outputs.
    load(block, Bytes() << 1 << 2 << "cut"
                        << ""
                        << "" << 0 << 0 << 0 << 0 << INT_MAX << 2 << 0 << "name");
    ASSERT_EQ(block.inputs.size(), 1U);
    EXPECT_EQ(block.inputs[0]->name + block.inputs[0]->defaultValue, "name");
    EXPECT_TRUE(block.outputs.empty());
}
