// A macro that is made from a part of a network has to shade as that part does, however often it is used.

#include "codegen/MacroCreation.h"
#include "support/Dialogs.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/TestStudio.h"

namespace {

using Id = BuiltinId;
using Type = TDataType;
using enum TPortFlag;

/// The two values that enter a part from outside: a float and a colour.
struct Arguments {
    TShaderOutput* amount;
    TShaderOutput* tint;
};

/// Adds a part to a network, and returns the output in which it ends.
using Part = TShaderOutput* (*)(Network&, Arguments);

TShaderOutput* resultOf(const TShaderBlock* block)
{
    return block->outputs.front().get();
}

/// Adds a user block whose inputs are required floats.
TShaderBlock* addUserBlock(Network& network, const TUserBlock& entry, std::initializer_list<Feed> feeds)
{
    TShaderBlock* block = network.blocks.append(entry.instantiate({}));
    for (std::size_t i = 0; i < feeds.size(); ++i)
        block->addInput(QString("in%1").arg(i), Type::Float, Required | FixedVariable);
    return feed(block, feeds);
}

/// Adds a macro that calls a function of its global code.
TShaderBlock* addMacroWithFunction(Network& network, const QString& name, const QString& value, const Feed& argument)
{
    const TMacro macro(Type::Float, name, "", name + "(%1%)");
    macro.block->globalCode = QString("float %1(float x) { return %2; }").arg(name, value);
    return addUserBlock(network, macro, {argument});
}

TShaderOutput* temporariesAndOutputArguments(Network& network, Arguments given)
{
    TShaderBlock* wave = network.add(Id::Sin, {network.add(Id::Multiply, {network.add(Id::VarT), given.amount, "9"})});
    TShaderBlock* fresnel = network.add(Id::Fresnel, {"normalize(I)", "normalize(N)", given.amount});
    TShaderBlock* level = network.add(Id::Multiply, {wave, wave, fresnel->findOutput("Kt")});
    return resultOf(network.add(Id::Multiply, {given.tint, network.add(Id::Add, {level, "0.2"})}));
}

TShaderOutput* macrosWithBodies(Network& network, Arguments given)
{
    // The product is a temporary that goes into a body, whose locals go into the next one.
    TShaderBlock* scaled = network.add(Id::Multiply, {given.tint, given.amount});
    TShaderBlock* split = network.add(Id::MacroSplitColor, {scaled});
    TShaderBlock* swapped = network.add(Id::Color, {split->findOutput("b"), split, split->findOutput("g")});
    TShaderBlock* facing = network.add(Id::MacroFaceforward, {"N", "I"});
    TShaderBlock* plastic = network.add(Id::MacroPlastic, {{}, {}, {}, {}, swapped, {}, {}, scaled, {}, {}, facing});
    facing->findOutput("V")->connect(plastic->findInput("V"));
    return resultOf(plastic);
}

TShaderOutput* userFunctionsAndPromotedInputs(Network& network, Arguments given)
{
    const TFunction function(Type::Float, "bands", "");
    function.block->initCode = "float bands(float %1%; float %2%) { return mod(t * %1% * %2%, 1); }";
    TShaderBlock* bands = addUserBlock(network, function, {given.amount, {}});
    bands->inputs[1]->defaultValue = "7";
    return resultOf(network.add(Id::Multiply, {given.tint, bands}));
}

TShaderOutput* macrosWithGlobalCode(Network& network, Arguments given)
{
    TShaderBlock* ramp = addMacroWithFunction(network, "ramp", "x * 0.9", given.amount);
    TShaderBlock* bent = addMacroWithFunction(network, "bend", "x * x", network.add(Id::VarT));
    return resultOf(network.add(Id::Multiply, {given.tint, ramp, bent}));
}

/// A network whose user parameters are two sets of arguments.
struct TwoUses : Network {
    Arguments addArguments(const QString& suffix, const char* amount, const char* tint)
    {
        const Arguments arguments{addParameter("amount" + suffix), addParameter("tint" + suffix, Type::Color)};
        arguments.amount->defaultValue = amount;
        arguments.tint->defaultValue = tint;
        return arguments;
    }

    Arguments first = addArguments("1", "0.6", "color(1, 0.5, 0.2)");
    Arguments second = addArguments("2", "0.9", "color(0.1, 0.6, 1)");
    /// Blends the two uses from one side of the shape to the other.
    TShaderBlock* blend = add(Id::Mix, {{}, {}, "smoothstep(-1, 1, xcomp(P))"});
};

class MacroShading : public testing::Test, public TestStudio {
protected:
    QImage shade(TwoUses& network, TShaderOutput* left, TShaderOutput* right)
    {
        feed(network.root, {feed(network.blend, {left, right})});
        removeAll();
        addSun({2, 3, 5});
        addShape(KvShapeKind::Sphere, {}, glm::vec3(2), material(network.source(&library)));
        return render();
    }

    TShaderOutput* use(const TMacro& macro, Network& network, Arguments given)
    {
        TShaderBlock* block = network.blocks.append(macro.instantiate({}));
        given.amount->connect(block->findInput("amount1"));
        given.tint->connect(block->findInput("tint1"));
        return resultOf(block);
    }

    void expectToShadeLikeItsPart(Part part)
    {
        TwoUses network;
        TShaderOutput* firstPart = part(network, network.first);
        TShaderOutput* secondPart = part(network, network.second);
        const QImage swapped = shade(network, secondPart, firstPart);
        const QImage expected = shade(network, firstPart, secondPart);
        ASSERT_NE(swapped, expected) << "The picture does not depend on the arguments.";

        expectBox("Macro Created");
        const auto macro = createMacro("Part", network.blend->inputs[0].get(), network.blocks, &library);
        ASSERT_TRUE(macro);

        EXPECT_EQ(shade(network, use(*macro, network, network.first), secondPart), expected) << "Beside the part.";
        EXPECT_EQ(shade(network, use(*macro, network, network.first), use(*macro, network, network.second)), expected)
            << "Used twice.";
    }

    TUserBlockList library;
};

} // namespace

TEST_F(MacroShading, WithTemporariesAndOutputArguments)
{
    expectToShadeLikeItsPart(temporariesAndOutputArguments);
}

TEST_F(MacroShading, WithInnerMacrosThatHaveBodies)
{
    expectToShadeLikeItsPart(macrosWithBodies);
}

TEST_F(MacroShading, WithUserFunctionsAndPromotedInputs)
{
    expectToShadeLikeItsPart(userFunctionsAndPromotedInputs);
}

TEST_F(MacroShading, WithInnerMacrosThatHaveGlobalCode)
{
    expectToShadeLikeItsPart(macrosWithGlobalCode);
}
