/*
 * These tests turn the part of a shader network that ends at one input into a macro, then check it
 * in two ways: by the code, inputs and flags of the block in the library, and by the source
 * generated when the macro is used in a network. Every test starts with a fresh network and
 * library from the fixture. A message box has to be announced before the call that opens it. The
 * last test covers refusals, which must leave neither a new file nor a damaged network behind.
 */
#include "codegen/MacroCreation.h"

#include "common/StandardFolders.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Network.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using enum TPortFlag;
using Id = BuiltinId;
using Type = TDataType;

namespace {

struct MacroCreation : testing::Test, Network {
    /// The block of a macro made from an input, as the library then has it.
    const TShaderBlock& create(const TShaderBlock* consumer, int index = 0)
    {
        expectBox("Macro Created", "Macro \"Part\" created.");
        EXPECT_TRUE(createMacro("Part", consumer->inputs[index].get(), blocks, &library));
        // The checks look at the library's entry after a reload, not at the object that
        // createMacro returned. Taking entry 0 is right only while a test creates a single macro.
        reloadUserBlocks(library);
        return *library.at(0)->block;
    }

    void expectRefusal(const QString& name, const QString& title, const QString& text)
    {
        expectBox(title, text);
        EXPECT_EQ(createMacro(name, root->inputs[0].get(), blocks, &library), nullptr);
    }

    TUserBlockList library;
};

// Lists inputs in the block's order as name:variable:flags, with the flags in hexadecimal, so one
// comparison covers the order too.
QString inputsOf(const TShaderBlock& block)
{
    QStringList inputs;
    for (const auto& input : block.inputs)
        inputs << input->name + ':' + input->variable + ':' + QString::number(input->flags, 16);
    return inputs.join(' ');
}

} // namespace

// Outside values are sorted by name, capitals first: DiffuseColor, Z and a become %1%, %2% and
// %3%, hence pow(%3%, %2%) for pow(a, Z). Their variables follow the inputs of pow instead, so a
// gets ___iV0 and Z gets ___iV1.
TEST_F(MacroCreation, NumbersOutsideValuesByNameAndLocalsByAppearance)
{
    TShaderBlock* power = add(Id::Pow);
    power->inputs[0]->variable = "a";
    power->inputs[1]->variable = "Z";
    TShaderBlock* root2 = add(Id::Sqrt, {power});
    // The product reads root2 twice, yet the square root has to be computed once, into §2§.
    TShaderBlock* product = add(Id::Multiply, {addParameter("Cs", Type::Color, Global), root2, root2});
    addParameter("unused");
    const TShaderBlock& macro = create(add(Id::Subtract, {"1", product}), 1);

    EXPECT_EQ(macro.initCode, "\tfloat §1§ = pow(%3%, %2%);\n\tfloat §2§ = sqrt(§1§);\n");
    EXPECT_EQ(macro.evalCode, "(%1% * §2§ * §2§)");
    EXPECT_EQ(macro.recordValue, 2);
    EXPECT_EQ(inputsOf(macro), "DiffuseColor:Cs:b Z:___iV1:9 a:___iV0:9");
    EXPECT_EQ(macro.outputs.at(0)->type, Type::Color);
}

TEST_F(MacroCreation, KeepsTheLocalsOfInnerMacrosApartAtEveryUse)
{
    TMacro inner(Type::Float, "inner", "", "§1§", "float §1§ = %1% + %2%;");
    inner.block->addInput("a", Type::Float, Required);
    inner.block->addInput("b", Type::Float, Required);
    inner.block->globalCode = "// needed";
    TShaderOutput* parameter = addParameter("x", Type::Float, {});
    parameter->variable = "x";
    TShaderBlock* sine = add(Id::Sin, {parameter});
    // The sine needs a local of its own and goes into both inputs of the inner macro, whose code
    // already uses §1§. Unless one is renumbered, the two clash.
    feed(root, {feed(blocks.append(inner.instantiate({})), {sine, sine})});
    create(root);

    Network other;
    const auto use = [&](const char* x) { return feed(other.blocks.append(library[0]->instantiate({})), {x}); };
    feed(other.root, {use("1"), use("2")});
    const QString source = other.source(&library);
    EXPECT_TRUE(source.startsWith("// needed\n/***")) << source;
    // Each use takes fresh numbers: ___mV1 and ___mV2 for the first, ___mV3 and ___mV4 for the
    // second.
    EXPECT_TRUE(source.endsWith("\tfloat ___mV1 = sin(1);\nfloat ___mV2 = ___mV1 + ___mV1;\n\n\tCi = ___mV2;\n"
                                "\tfloat ___mV3 = sin(2);\nfloat ___mV4 = ___mV3 + ___mV3;\n\n\tOi = ___mV4;\n}\n"))
        << source;
}

TEST_F(MacroCreation, CarriesTheGlobalCodeOfInnerMacrosWithoutRepeatingIt)
{
    const auto addMacro = [&](const char* name, const Feed& argument) {
        const TMacro macro(Type::Float, name, "", QString(name) + "(%1%)");
        macro.block->addInput("x", Type::Float, Required);
        macro.block->globalCode = QString(name) + ';';
        return feed(blocks.append(macro.instantiate({})), {argument});
    };
    // The block whose input is chosen is outside the part, yet has the same global code as one inside.
    TShaderBlock* outside = addMacro("f", addMacro("f", addMacro("g", "1")));
    // Input 0 of the outer f holds f(g(1)), so the macro gets the global code of one f and one g.
    create(outside);

    Network other;
    feed(other.root, {other.blocks.append(library[0]->instantiate({}))});
    EXPECT_TRUE(other.source().startsWith("f;\ng;\n/***")) << other.source();
    // Here g comes from the outer macro and the created one, and f from the created one and from
    // outside, but the source starts with one copy of each.
    feed(root, {addMacro("g", blocks.append(library[0]->instantiate({}))), outside});
    EXPECT_TRUE(source().startsWith("g;\nf;\n/***")) << source();
}

TEST_F(MacroCreation, AnInputMadeFromADeferredParameterIsDeclaredWhenLeftUnconnected)
{
    feed(root, {add(Id::Abs, {addParameter("x", Type::Float, FixedVariable | Deferred)})});
    create(root);
    // Nothing is fed to this instance, so ___iV0 has to become a shader parameter with a default,
    // or the body would use an undeclared name.
    feed(root, {blocks.append(library[0]->instantiate({}))});
    EXPECT_TRUE(source().endsWith("\tfloat ___iV0 = 0.0;\n\t)\n{\n\tCi = abs(___iV0);\n}\n")) << source();
}

TEST_F(MacroCreation, KeepsCallsAndLightGlobalsThatThePartReliesOn)
{
    TShaderBlock* query = add(Id::Attribute, {"\"x\""});
    // Solar reads the variable that attribute() fills, not the value it returns, so the call has
    // to stand in the macro before §1§ is used.
    feed(root, {add(Id::Solar, {{}, {}, query->findOutput("variable")}), query});
    const TShaderBlock& macro = create(root);
    EXPECT_EQ(macro.initCode, "solar()\n{\n\tcolor §1§;\nattribute(\"x\", §1§);\nCl = §1§;\n}\n");
    EXPECT_EQ(macro.evalCode, "Cl");
}

TEST_F(MacroCreation, ListsUserFunctionsAsRequired)
{
    const auto call = [&](const char* name) {
        const TFunction function(Type::Float, name, "");
        function.block->initCode = QString("float %1() { return 1; }").arg(name);
        return blocks.append(function.instantiate({}));
    };
    feed(root, {add(Id::Add, {call("f"), call("g"), call("f")})});
    // Two blocks call f, but its name is listed once.
    EXPECT_EQ(create(root).requiredBlocks, "f;g");
}

TEST_F(MacroCreation, ReportsWhyNothingWasCreated)
{
    TShaderBlock* sum = add(Id::Add, {addParameter("x"), "1"});
    feed(root, {sum});
    putFile(getMacroBlocksPath() + "/Taken.kvb", "");
    expectRefusal("Taken", "Collision Error",
                  "The macro named \"Taken\" could not be created! The macro already exists. "
                  "Please choose another name.");
    expectRefusal("../Part", "Block Creation Error", "only letters");
    {
        // The scope ends the full disk before the next refusals, which have to fail for their own
        // reasons.
        const FullDisk fullDisk;
        expectRefusal("Part", "Block Creation Error", "could not be written");
    }
    // These constants contain § and %, the characters that mark locals and inputs in macro code.
    for (const char* constant : {"§", "format(\"%f\", 1)"}) {
        feed(sum, {{}, constant});
        expectRefusal("Part", "Parse Error", "An error occurred while parsing the shader source.");
    }
    feed(sum, {{}, sum});
    expectRefusal("Part", "Parse Error", "Recursive call at Block \"add\"!");
    // This covers all the refusals above, including the one that failed while writing.
    EXPECT_EQ(QDir(getMacroBlocksPath()).entryList(QDir::Files), QStringList{"Taken.kvb"});

    // The empty feed leaves x connected and the constant replaces the loop, so the network must
    // generate source again.
    feed(sum, {{}, "1"});
    EXPECT_TRUE(source().contains("\tCi = (x + 1);\n"));
}
