/*
 * Checks the catalogue of built-in blocks, which makes a block from an id. The first tests settle
 * which ids have a name, which can be built and which group they belong to; the others build
 * blocks and compare their ports, defaults and code. The last two go through whole ranges of ids,
 * so that a block added there later is held to the same rules: its template markers must refer to
 * something, and its help text must be its own.
 */
#include "blocks/catalogue/BuiltinCatalogue.h"

#include "blocks/TShaderBlock.h"
#include "support/Printers.h"

#include <QSet>

#include <gmock/gmock.h>

namespace {

// Takes a plain number, so that the tests can also ask for ids that are gaps or out of range; for
// these the result is null. The position is a fixed one that a later test looks for.
std::unique_ptr<TShaderBlock> build(int id)
{
    return createBuiltinBlock(BuiltinId(id), 10, 20);
}

// Gives each port as name, type and flags in hexadecimal, so "axis vector c0" is a vector port
// with the flags 0xC0.
template <class Ports>
QString describe(const Ports& ports)
{
    QStringList texts;
    for (const auto& port : ports)
        texts << QString("%1 %2 %3").arg(port->name, port->getTypeName(false, true), QString::number(port->flags, 16));
    return texts.join("; ");
}

/// Everything that stands between two of the given signs.
QSet<QString> markersIn(const QString& text, const QString& sign)
{
    // With paired signs the number of pieces is odd and the markers are the pieces at odd places:
    // "%1% + %2%" splits into "", "1", " + ", "2" and "", which gives 1 and 2.
    const QStringList pieces = text.split(sign);
    EXPECT_EQ(pieces.size() % 2, 1) << "an unpaired " << sign;
    QSet<QString> markers;
    for (int i = 1; i < pieces.size(); i += 2)
        markers << pieces[i];
    return markers;
}

TEST(BuiltinCatalogue, GapsAndReservedNamesBuildNothing)
{
    const QSet<int> gaps{1, 97, 98, 112, 113, 116, 117, 132, 133, 162, 163, 168, 169};
    ASSERT_EQ(builtinBlockNames().size(), 201);
    // Starts one below the first id and ends one above the last, so both ends of the range are
    // tried.
    for (int id = -1; id <= 201; ++id) {
        const bool named = id >= 0 && id <= 200 && !gaps.contains(id);
        // A name does not promise a block: id 0 and the ids 164 to 167 have names but build
        // nothing.
        const bool builds = named && id != 0 && (id < 164 || id > 167);
        // A gap has a null name, which isNull() tells from one that is merely empty.
        EXPECT_EQ(builtinBlockName(BuiltinId(id)).isNull(), !named) << id;
        EXPECT_EQ(build(id) != nullptr, builds) << id;
    }
    EXPECT_EQ(builtinBlockNames().mid(164, 4), (QStringList{"gather", "illuminance", "illuminate", "solar"}));
}

TEST(BuiltinCatalogue, GroupsCoverTheirIds)
{
    using enum BuiltinGroup;
    // The first entry spells out the tuple, and the type of the list follows from it. Both ends of
    // a range belong to the group.
    for (const auto& [group, first, last] : {std::tuple{Functions, 2, 96},
                                             {Noises, 99, 111},
                                             {Operations, 118, 131},
                                             {Variables, 134, 161},
                                             {Macros, 170, 200}}) {
        std::vector<BuiltinId> expected;
        for (int id = first; id <= last; ++id)
            expected.push_back(BuiltinId(id));
        // Compares the order too: a group lists its ids ascending and without holes.
        EXPECT_EQ(builtinBlocksOf(group), expected);
    }
}

TEST(BuiltinCatalogue, BlocksOfEveryClassHaveTheirPorts)
{
    // At least one block of each class that occurs, with cases that differ from their neighbours:
    // a procedure without a Result, a function with a second output, a variable without inputs,
    // and templates with % and § markers. The flags are those that describe() writes.
    const struct {
        int id;
        const char *caption, *blockClass, *evalCode, *inputs, *outputs;
    } cases[] = {
        {2, "abs", "function", "abs", "x float 1", "Result float 0"},
        {9, "attribute", "function", "attribute", "name string 1", "Result float 0; variable variable 1"},
        {33, "fresnel", "procedure", "fresnel", "I vector 1; N vector 1; eta float 1",
         "Kr float 1; Kt float 1; R vector 0; T vector 0"},
        {34, "illuminate", "block", "illuminate",
         "position point 81; axis vector c0; angle float c0; Cl color 100; Ol color 100", "Cl color 100; Ol color 140"},
        {86, "texture", "function", "color texture",
         "name texture 1; s float 0; t float 0; filter string 4; lerp float 4; swidth float 4; twidth float 4",
         "Result color 0"},
        {119, "subtract", "binop", " - ", "a variant 1; b variant 1", "Result variant 0"},
        {122, "compare", "unop", "?", "expression variant 1; b variant 1; c variant 1", "Result variant 0"},
        {127, "greater or equal", "macro", "((%1% >= %2%) ? %3% : %4%)",
         "exp1 variant 1; exp2 variant 1; trueexp variant 1; falseexp variant 1", "Result variant 0"},
        {154, "P", "variable", "P", "", "Result point 2"},
        {177, "GI", "macro", "§1§", "P point 8; AOStrength float 48; IDStrength float 48",
         "Result float 0; AmbientColor color 8; DiffuseColor color 8"},
        {195, "SplitColor", "macro", "comp( %1%, 0 )", "Color color 1", "r float 0; g float 8; b float 8"},
        {199, "Value", "macro", R"((%2% * (%1% != "" ? float texture( %1%, "filter", "gaussian") : 1)))",
         "Texture texture 49; Value float 48", "Result float 0"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.caption);
        const auto block = build(expected.id);
        EXPECT_EQ(block->caption, expected.caption);
        EXPECT_EQ(block->getClassName(), expected.blockClass);
        EXPECT_EQ(block->evalCode, expected.evalCode);
        EXPECT_EQ(describe(block->inputs), expected.inputs);
        EXPECT_EQ(describe(block->outputs), expected.outputs);
        EXPECT_EQ(QPoint(block->x, block->y), QPoint(10, 20));
        // Blocks that are instantiated from the user's library have this set instead.
        EXPECT_FALSE(block->custom);
    }
}

TEST(BuiltinCatalogue, DefaultTextsBecomeValuesOrVariables)
{
    const auto illuminate = createBuiltinBlock(BuiltinId::Illuminate, 0, 0);
    EXPECT_EQ(illuminate->inputs[1]->defaultValue, "vector( 0, 1, 0 )");
    EXPECT_EQ(illuminate->outputs[0]->defaultValue, "color( 0, 0, 0 )");
    EXPECT_EQ(illuminate->outputs[1]->defaultValue, "color( 1, 1, 1 )");
    // An output's default text ends up in one of two fields. Here it is a value and the variable
    // stays empty; in the displacement macro below it is the marker of a local, which becomes the
    // variable, and the value is the zero of the type.
    EXPECT_EQ(illuminate->outputs[1]->variable, "");

    const auto displace = createBuiltinBlock(BuiltinId::MacroDisplace, 0, 0);
    EXPECT_EQ(displace->outputs[1]->variable, "§1§");
    EXPECT_EQ(displace->outputs[1]->defaultValue, "normal( 0, 0, 0 )");

    const auto ibl = createBuiltinBlock(BuiltinId::MacroIblLight, 0, 0);
    EXPECT_EQ(ibl->inputs[1]->defaultValue, "0.0");
    // The quotes belong to the value, since it is inserted into shader code as a string literal.
    EXPECT_EQ(ibl->inputs[2]->defaultValue, R"("shader")");
}

TEST(BuiltinCatalogue, EmbeddedTextsArriveUnchanged)
{
    EXPECT_EQ(createBuiltinBlock(BuiltinId::MacroFaceforward, 0, 0)->initCode,
              "normal §1§ = normalize(N);/*Nn*/\nvector §2§ = normalize(I);/*In*/\nvector §3§ = -§2§;/*V*/");
    EXPECT_TRUE(createBuiltinBlock(BuiltinId::MacroShadow, 0, 0)->evalCode.endsWith(": color( 1, 1, 1 ))"));
    // The line break must survive, because a preprocessor directive ends with its line.
    EXPECT_TRUE(createBuiltinBlock(BuiltinId::MacroPlastic, 0, 0)->globalCode.startsWith("#ifdef PIXIE\n"));
}

TEST(BuiltinCatalogue, MacroTemplatesReferOnlyToWhatExists)
{
    for (const BuiltinId id : builtinBlocksOf(BuiltinGroup::Macros)) {
        const auto block = createBuiltinBlock(id, 0, 0);
        SCOPED_TRACE(block->caption);
        // Markers count the inputs from 1. A marker that is no number gives 0 in toUInt() and
        // fails the lower bound.
        for (const QString& number : markersIn(block->evalCode + block->initCode, "%"))
            EXPECT_THAT(number.toUInt(), testing::AllOf(testing::Ge(1U), testing::Le(block->inputs.size())));

        // Locals are used in the expression and in the variables of the outputs, but they are
        // declared in initCode. Each one used must therefore occur there too, while initCode may
        // have further ones for itself.
        QString usesOfLocals = block->evalCode;
        for (const auto& output : block->outputs)
            usesOfLocals += output->variable;
        EXPECT_TRUE(markersIn(block->initCode, "§").contains(markersIn(usesOfLocals, "§")));
        // Block records hold 8-bit text.
        EXPECT_EQ(QString::fromLatin1(block->initCode.toLatin1()), block->initCode);
    }
}

TEST(BuiltinCatalogue, EveryFunctionHasAHelpTextOfItsOwn)
{
    QSet<QString> texts;
    // Spans the functions and the noises as well as the ids between and after them; ids that build
    // nothing are passed over.
    for (int id = 2; id <= 115; ++id) {
        const auto block = build(id);
        if (!block)
            continue;
        // The help starts with the caption up to its first parenthesis, followed by a blank.
        EXPECT_TRUE(block->description.startsWith(block->caption.section('(', 0, 0) + ' ')) << block->caption;
        EXPECT_FALSE(block->description.contains('\n')) << block->caption;
        // Looked up before this block's own text joins the set, so a hit means that an earlier
        // block has the same one.
        EXPECT_FALSE(texts.contains(block->description)) << block->caption;
        texts << block->description;
    }
}

} // namespace
