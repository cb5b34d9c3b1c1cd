/*
 * Checks the block model of a shader network, from the defaults and names of ports to rewiring,
 * cloning and copying whole block lists. The wiring tests build a small Network, change it, and
 * then look at both ends of a wire: the output's targets and the input's source must tell the same
 * story. The order of the targets is checked as well, since copies have to preserve it.
 */
#include "blocks/TRenderTimeBlock.h"
#include "support/Network.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using enum TDataType;
using enum TPortFlag;
using testing::ElementsAre;

namespace {

// Works for the owned ports of a block and for the plain pointers in an output's targets alike.
template <class Ports>
QString namesOf(const Ports& ports)
{
    QStringList names;
    for (const auto& port : ports)
        names << port->name;
    return names.join(',');
}

} // namespace

TEST(Ports, GetTheirDefaultsFromTypeAndFlags)
{
    TParameterBlock block;
    const TShaderInput* plain = block.addInput("map", Environment);
    EXPECT_EQ(plain->defaultValue, "\"\"");
    EXPECT_EQ(plain->getPropertyClassName(), "KvImageProperty");
    EXPECT_EQ(plain->variable, "");

    // FixedVariable takes the variable from the port's name, where the input above has none.
    // Asking for Mapped marks the output as a map companion instead, and its own mode becomes
    // NotMappable.
    const TShaderOutput* companion = block.addOutput("tint", Color, FixedVariable, TMapMode::Mapped);
    EXPECT_EQ(companion->variable, "tint");
    EXPECT_EQ(companion->flags, FixedVariable | MapCompanion);
    EXPECT_EQ(companion->mapMode, TMapMode::NotMappable);
}

TEST(Ports, ConvertCodesToTextAndBack)
{
    TParameterBlock block;
    // An input with the Output flag reads as "inout". When both Uniform and Varying are set, as on
    // the output below, uniform wins.
    TShaderInput* input = block.addInput("in", Float, Output | Varying);
    const TShaderOutput* output = block.addOutput("out", Color, Uniform | Varying);
    EXPECT_EQ(input->getTypeName(true), "inout varying float");
    EXPECT_EQ(output->getTypeName(true), "output uniform color");
    EXPECT_EQ(output->getTypeName(true, true), "uniform color");

    EXPECT_TRUE(input->setTypeName("texture"));
    EXPECT_EQ(rslTypeName(input->type), "string");
    // Names are matched with their case, and a failed match sets the type to unknown instead of
    // keeping "texture".
    EXPECT_FALSE(input->setTypeName("Float"));
    EXPECT_EQ(input->getTypeName(), "unknown");
    EXPECT_TRUE(input->setPropertyClassName("KvFileProperty"));
    EXPECT_EQ(input->propertyClass, TPropertyClass{8});
    // "<None>" is the text given for a code without a class, but it is not accepted as a name.
    EXPECT_FALSE(input->setPropertyClassName("<None>"));

    EXPECT_EQ(propertyClassName(TPropertyClass{-7}), "<None>");
    EXPECT_EQ(rslTypeName(TDataType{12}), "?");
    EXPECT_EQ(TRootBlock("", TRootType{99}, "", 0, 0).getShaderTypeName(), "None");
}

TEST(Connections, StayConsistentThroughRewiringAndDeletion)
{
    Network network;
    TShaderOutput* first = network.addParameter("first");
    TShaderOutput* second = network.addParameter("second");
    TShaderBlock* sum = network.add(BuiltinId::Add, {first, first, first, "1"});
    // Fetches the port by its index on each call, because deleting an input moves the later ones
    // down.
    const auto input = [&](int index) { return sum->inputs[index].get(); };

    // A wire replaces the constant "1" of input 3. The next one takes input 1 away from first,
    // which keeps only inputs 0 and 2.
    second->connect(input(3));
    second->connect(input(1));
    EXPECT_EQ(input(3)->constant, "");
    EXPECT_THAT(first->targets, ElementsAre(input(0), input(2)));

    first->moveConnectionsTo(second);
    // The moved wires follow those that second already had, in their old order.
    EXPECT_THAT(second->targets, ElementsAre(input(3), input(1), input(0), input(2)));
    EXPECT_EQ(input(0)->source, second);

    sum->deleteInput(input(1));
    // With b gone, the remaining inputs are a, c and d, and the targets keep their own order.
    EXPECT_EQ(namesOf(second->targets), "d,a,c");
    EXPECT_EQ(sum->height, 89);
    network.parameters->deleteOutput(second);
    EXPECT_TRUE(std::ranges::none_of(sum->inputs, &TShaderInput::isSet));
}

TEST(RootBlock, HasThePortsOfItsShaderType)
{
    // ShadowPassSub shares the keyword "surface" but has only the render-time input and no pass
    // flags, for which passStatements gives no statements.
    const struct {
        TRootType type;
        QString keyword, inputs;
        int passes;
    } cases[] = {
        {TRootType::Surface, "surface", "Ci,Oi,RenderTime Script", 2},
        {TRootType::Light, "light", "Cl,Ol,RenderTime Script", 2},
        {TRootType::DisplacementSub, "displacement", "P,N,RenderTime Script", 3},
        {TRootType::InteriorSub, "volume", "Ci,Oi,RenderTime Script", 2},
        {TRootType::ShadowPassSub, "surface", "RenderTime Script", 0},
        {TRootType::Imager, "imager", "Ci,Oi,alpha,RenderTime Script", 2},
    };
    for (const auto& [type, keyword, inputs, passes] : cases) {
        const TRootBlock root("name", type, "caption", 0, 0);
        EXPECT_EQ(root.evalCode, keyword);
        EXPECT_EQ(namesOf(root.inputs), inputs);
        EXPECT_EQ(int(root.blockFlags), passes);
        EXPECT_EQ(int(root.inputs.back()->flags), 0x2028);
    }
}

TEST(MapCompanions, AreUndoneWhenEitherSideIsDeleted)
{
    Network network;
    TParameterBlock& block = *network.parameters;
    TShaderOutput* parameter = network.addParameter("Kd");
    TShaderOutput* map = network.addParameter("KdMap", Texture);

    // An unknown variable changes nothing, so a parameter cannot point to a map that does not
    // exist.
    block.setOutputMap(parameter, "missing");
    EXPECT_EQ(parameter->mapMode, TMapMode::NotMappable);
    block.setOutputMap(parameter, "KdMap");
    EXPECT_EQ(parameter->mapMode, TMapMode::CanMap);
    EXPECT_TRUE(map->has(MapCompanion));
    block.deleteOutput(map);
    EXPECT_EQ(parameter->mapMode, TMapMode::NotMappable);
    EXPECT_EQ(parameter->mapVariable, "");

    // The old map was deleted, so the pointer is set to a new one before the other direction is
    // tried: the map outlives its parameter but is no longer a companion.
    map = network.addParameter("KdMap", Texture);
    block.setOutputMap(parameter, "KdMap");
    block.deleteOutput(parameter);
    EXPECT_FALSE(map->has(MapCompanion));
}

TEST(DefineParameter, KeepsTheUsersLabelAndRefusesAnotherType)
{
    TParameterBlock block;
    TShaderOutput* parameter = block.defineParameter("Diffuse", "Old", "Kd", Float, FixedVariable);
    EXPECT_EQ(parameter->label, "Diffuse");
    parameter->label = "Mine";

    // The variable "Kd" identifies the parameter. Another type is refused before anything changes,
    // so the group is still "Old".
    EXPECT_EQ(block.defineParameter("Other", "New", "Kd", Color, FixedVariable), nullptr);
    EXPECT_EQ(parameter->group, "Old");
    // The same type updates the existing port: name and group are new, the flags are replaced and
    // not added to, and the user's label stays.
    EXPECT_EQ(block.defineParameter("Strength", "New", "Kd", Float, Percent), parameter);
    EXPECT_EQ(parameter->name + parameter->label + parameter->group, "StrengthMineNew");
    EXPECT_EQ(parameter->flags, TPortFlags(Percent));
}

TEST(Clone, PutsEachCompanionOnceAfterItsParameter)
{
    Network network;
    for (const char* variable : {"C", "orphan", "B", "A", "D"})
        network.addParameter(variable);
    TParameterBlock& block = *network.parameters;
    // A companion that no parameter uses as its map is left out of the clone.
    block.findOutput("orphan")->flags |= MapCompanion;
    block.setOutputMap(block.findOutput("A"), "C");
    // A and D share the map C. The copy moves it behind A, the first to use it, and does not
    // repeat it after D.
    block.setOutputMap(block.findOutput("D"), "C");

    const auto copy = block.clone();
    EXPECT_TRUE(copy->isParameterBlock());
    EXPECT_EQ(namesOf(copy->outputs), "B,A,C,D");
    EXPECT_EQ(copy->outputs[2]->origin, block.findOutput("C"));
}

TEST(Clone, IntoATargetKeepsItsPlaceAndCanTakeTheWires)
{
    Network network;
    TShaderOutput* parameter = network.addParameter("x");
    TShaderBlock* edited = network.add(BuiltinId::Pow, {parameter, "2"});
    const TShaderBlock* later = network.add(BuiltinId::Pow, {parameter, "3"});
    feed(network.root, {edited});
    TShaderBlock target("mine", 5, 6, TBlockClass::Macro, "old");

    // The target keeps its own caption and position and takes over code and constants. With true,
    // the wires on both sides move to it, leaving edited without targets.
    edited->clone(target, true);
    EXPECT_EQ(target.caption + target.evalCode + target.inputs[1]->constant, "minepow2");
    EXPECT_EQ(target.x, 5);
    EXPECT_THAT(parameter->targets, ElementsAre(target.inputs[0].get(), later->inputs[0].get()))
        << "A wire that moves to the copy keeps its place among its output's wires.";
    EXPECT_EQ(network.root->inputs[0]->source, target.outputs[0].get());
    EXPECT_TRUE(edited->outputs[0]->targets.empty());
}

TEST(BlockList, CopiesTheWiresInTheirOrder)
{
    Network network;
    TShaderOutput* parameter = network.addParameter("x");
    // Input 1 is wired here and input 0 only on the next line, so the parameter's targets run 1,
    // 0. A copy that rewired in the order of the inputs would fail below.
    TShaderBlock* sum = network.add(BuiltinId::Add, {{}, parameter});
    feed(sum, {parameter});
    feed(network.root, {sum, {}, network.blocks.emplace<TRenderTimeBlock>()});

    TBlockList copy;
    copy.copyFrom(network.blocks);
    ASSERT_EQ(copy.size(), 4);
    EXPECT_THAT(copy[1]->outputs[0]->targets, ElementsAre(copy[2]->inputs[1].get(), copy[2]->inputs[0].get()));
    EXPECT_TRUE(copy.findRoot(TRootType::Surface)->inputs[2]->source->owner->isRenderTimeBlock());
    EXPECT_EQ(parameter->targets.size(), 2U);

    // A second copy replaces the first. The wire from the parameter block, which is not in this
    // list, is dropped, while the wire between the two copied blocks is kept.
    copy.copyFrom({sum, network.root});
    EXPECT_EQ(copy[0]->inputs[0]->source, nullptr);
    EXPECT_EQ(copy[1]->inputs[0]->source, copy[0]->outputs[0].get());
}

TEST(FeedsBlock, EndsOnLaddersAndCycles)
{
    Network network;
    // Where paths keep branching and meeting, a search that followed each path separately would
    // take far too long at this length.
    network.addLadder(200);
    TShaderBlock* first = network.blocks[3];
    EXPECT_TRUE(first->feedsBlock(network.root));
    EXPECT_FALSE(network.root->feedsBlock(first));
    EXPECT_FALSE(first->feedsBlock(first));

    // Feeding a later block back into first closes a loop, so first now feeds itself. The search
    // for the parameter block, which it cannot reach, must still end.
    feed(first, {network.blocks[100]});
    EXPECT_TRUE(first->feedsBlock(first));
    EXPECT_FALSE(first->feedsBlock(network.parameters));
}
