/*
 * Wires small networks of blocks, generates their RSL source and compares it literally, down to
 * the tabs and the numbers in generated names. The fixture is itself a network, so a test adds
 * blocks, feeds them to the root and reads the whole source, its body or its parameter lines.
 * Wrong networks have to end in an exception that names the block to blame. Many tests rewire the
 * same blocks between two checks, which works because each generation starts its names afresh and
 * because an empty feed leaves an input as it was.
 */
#include "blocks/TRenderTimeBlock.h"
#include "codegen/GenerationError.h"
#include "codegen/UpstreamWalk.h"
#include "support/Dialogs.h"
#include "support/Network.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using enum TPortFlag;
using Id = BuiltinId;
using Type = TDataType;

namespace {

// A root's render-time link counts as a parameter while it is unconnected. It is never declared, but uses up a name.
struct Generator : testing::Test, Network {
    // Returns what lies between the first `start` and the last `end`. Both marks have to occur in
    // the source.
    QString between(const QString& start, const QString& end) const
    {
        const QString text = source();
        const int from = text.indexOf(start) + start.size();
        // Taking the last end mark keeps the closing braces of inner constructs, such as those of
        // illuminate, within the text.
        return text.mid(from, text.lastIndexOf(end) - from);
    }
    QString body() const { return between("\t)\n{\n", "}\n"); }
    // Relies on a shader name that ends in "test", right before the parenthesis that opens the
    // parameters.
    QString parameterLines() const { return between("test(\n", "\t)\n{\n"); }

    // Makes a macro with exactly as many required inputs as there are feeds, so %1% stands for the
    // first feed. An expression that names a higher number than that is faulty on purpose.
    TShaderBlock* addMacro(const QString& expression, const QString& macroBody, std::initializer_list<Feed> feeds)
    {
        TShaderBlock* macro = blocks.append(TMacro(Type::Float, "macro", "", expression, macroBody).instantiate({}));
        // The inputs have to exist before feed() can connect anything to them.
        for (std::size_t i = 0; i < feeds.size(); ++i)
            macro->addInput("in", Type::Float, Required);
        return feed(macro, feeds);
    }

    // Makes a float variable with one input and one output. An empty feed leaves the input open,
    // and the variable is then declared but not assigned.
    TShaderBlock* addUserVariable(const QString& name, const Feed& value)
    {
        auto* variable = blocks.emplace<TShaderBlock>(name, 0, 0, TBlockClass::Variable, name, true);
        variable->addInput("In", Type::Float);
        variable->addOutput("Out", Type::Float);
        return feed(variable, {value});
    }

    // Expects generation to fail with exactly this text and to blame this block, or no block if
    // null is passed.
    void expectError(const TShaderBlock* block, const QString& text) const
    {
        try {
            // source() is evaluated while the message is being built, so when it throws, the
            // failure is never recorded. Only a source that comes out whole reaches the report.
            ADD_FAILURE() << "No error in\n" << source();
        } catch (const GenerationError& error) {
            EXPECT_EQ(error.text, text);
            EXPECT_EQ(error.block, block);
            // The text has to be left on the blamed block as well as in the exception; without a
            // block there is nowhere to leave it.
            EXPECT_TRUE(!block || block->errorText == text);
        }
    }
};

} // namespace

TEST_F(Generator, WritesDefinitionsHeaderBodyAndAssignments)
{
    // Two blocks are made from this function, yet its definition may be written just once.
    TFunction twice(Type::Float, "twice", "");
    // The %1% takes the input's own name, so the definition reads `twice(float x)`.
    twice.block->initCode = "float twice(float %1%) { return 2 * %1%; }";
    twice.block->addInput("x", Type::Float, Required | FixedVariable);
    TShaderBlock* inner = blocks.append(twice.instantiate({}));
    TShaderBlock* outer = feed(blocks.append(twice.instantiate({})), {inner});
    // Cs is a global of the language and must not be declared in the header, whereas Kd must.
    TShaderBlock* product = add(Id::Multiply, {outer, addParameter("Cs", Type::Color, Global), addParameter("Kd")});
    addParameter("unused", Type::Texture);
    // The product feeds both Ci and Oi, so it is stored in ___tV3 and computed once. The
    // render-time block occupies the root's link, so number 0 goes to the open input of the inner
    // call.
    feed(root, {product, product, blocks.emplace<TRenderTimeBlock>()});
    // Each of the two spaces becomes an underscore of its own, giving my__test.
    root->shaderName = "my  test";

    EXPECT_EQ(source(), "float twice(float x) { return 2 * x; }\n"
                        "/*********************************************************************/\n"
                        "surface my__test(\n"
                        "\tfloat ___iV0 = 0.0;\n"
                        "\tfloat Kd = 0.0;\n"
                        "\tstring unused = \"\";\n"
                        "\t)\n{\n"
                        "\tfloat ___tV1 = twice(___iV0);\n"
                        "\tfloat ___tV2 = twice(___tV1);\n"
                        "\tfloat ___tV3 = (___tV2 * Cs * Kd);\n"
                        "\tCi = ___tV3;\n"
                        "\tOi = ___tV3;\n"
                        "}\n");
    // A second run must not go on counting from the names of the first.
    EXPECT_EQ(source(), source());
}

TEST_F(Generator, DeclaresParametersWithStorageAndDefaults)
{
    // Where both storage flags are set, uniform is the one written.
    TShaderOutput* mode = addParameter("mode", Type::Float, FixedVariable | Uniform | Varying);
    // A default that names a choice is written as its position. The empty entries at the ends do
    // not count, so hard is 0 and soft is 1.
    mode->valueRange = ";hard;soft;";
    mode->defaultValue = "soft";
    addParameter("other")->valueRange = "a;b";
    // A cleared default still gives a declaration with a value, the zero of the type.
    addParameter("result", Type::Normal, FixedVariable | Output | Varying)->defaultValue.clear();
    // Without FixedVariable the parameter loses its own name and is declared under a generated
    // one, ___pV0.
    addParameter("m", Type::Matrix, {});
    // A parameter of type Variable gets no declaration at all.
    addParameter("link", Type::Variable);
    auto* script = blocks.emplace<TRenderTimeBlock>();
    script->addInput("a", Type::Float);
    script->addInput("b", Type::Float);
    TShaderOutput* read = addParameter("read", Type::Float, FixedVariable | Deferred);
    // A deferred parameter is declared if something besides a script reads it: `read` also feeds
    // the root, but `scriptOnly` does not.
    feed(script, {addParameter("scriptOnly", Type::Float, FixedVariable | Deferred), read});
    feed(root, {mode, read, script});

    EXPECT_EQ(parameterLines(), "\tuniform float mode = 1;\n\tfloat other = 0;\n"
                                "\toutput varying normal result = normal( 0, 0, 0 );\n"
                                "\tmatrix ___pV0 = 1;\n\tfloat read = 0.0;\n");
    // For this root type just the parameters that the root uses are declared, so `other`, `result`
    // and the matrix drop out.
    root->shaderType = TRootType::AtmosphereSub;
    EXPECT_EQ(parameterLines(), "\tuniform float mode = 1;\n\tfloat read = 0.0;\n");
}

TEST_F(Generator, AssignsConstantsButNotAResultToItself)
{
    // Oi fed with Oi would give an assignment to itself and is left out. The constant at the third
    // input, the render-time link, gives no line either.
    feed(root, {"color(1, 0, 0)", add(Id::VarOi), "ignored"});
    EXPECT_EQ(body(), "\tCi = color(1, 0, 0);\n");
}

TEST_F(Generator, WritesOperatorsAndCallsInPlace)
{
    // The fourth input is skipped but the fifth is given, so the fourth has to be written with its
    // default, "lerp", to keep the positions right.
    TShaderBlock* texture = add(Id::Texture, {"name", "s", "t", {}, "1"});
    // Each block is used once, so its code is written where it is read, without a temporary. In
    // the dot products a space parts a bare number from the dot; "4." and ".5" have their own
    // decimal points already, which gives 4...5.
    const std::pair<TShaderBlock*, QString> cases[] = {
        {add(Id::Add, {"a", "b", add(Id::Invert, {"c"})}), "(a + b + -c)"},
        {add(Id::Compare, {"c", "a", "b"}), "((c) ?a : b)"},
        {add(Id::Greater, {"1", "2", "a", "b"}), "((1 > 2) ? a : b)"},
        {add(Id::Texture, {"name"}), "color texture(name)"},
        {texture, "color texture(name, s, t, \"lerp\", 1)"},
        {add(Id::Ambient), "ambient()"},
        {add(Id::Abs, {blocks.emplace<TRenderTimeBlock>()}), "abs()"},
        // A number next to the dot would take it for its decimal point.
        {add(Id::DotProduct, {"N", "I"}), "(N.I)"},
        {add(Id::DotProduct, {"4", "N"}), "(4 .N)"},
        {add(Id::DotProduct, {"N", "2"}), "(N. 2)"},
        {add(Id::DotProduct, {"4.", ".5"}), "(4...5)"},
        {add(Id::DotProduct, {add(Id::Multiply, {"N", "2"}), "N"}), "((N * 2).N)"},
    };
    for (const auto& [block, expression] : cases) {
        feed(root, {block});
        EXPECT_EQ(body(), "\tCi = " + expression + ";\n");
    }
}

TEST_F(Generator, DeclaresOutputArgumentsUpToTheLastOneNeeded)
{
    TShaderBlock* fresnel = add(Id::Fresnel, {"I", "N", "1.5"});
    // Reading the first result still takes two output arguments, while the further two are left
    // out.
    feed(root, {fresnel});
    EXPECT_EQ(body(), "\tfloat ___tV1;\n\tfloat ___tV2;\nfresnel(I, N, 1.5, ___tV1, ___tV2);\n\tCi = ___tV1;\n");
    // T is the last output argument, so the three before it need variables too, although nothing
    // reads two of them.
    feed(root, {fresnel->findOutput("T")});
    EXPECT_TRUE(
        body().endsWith("\tvector ___tV4;\nfresnel(I, N, 1.5, ___tV1, ___tV2, ___tV3, ___tV4);\n\tCi = ___tV4;\n"));

    // This output has no type of its own and takes color from the Ci that it feeds.
    feed(root, {add(Id::Attribute, {"\"x\""})->findOutput("variable")});
    EXPECT_EQ(body(), "\tcolor ___tV1;\nattribute(\"x\", ___tV1);\n\tCi = ___tV1;\n");
    // This output is passed by name, so a string with its type and name goes before the variable.
    feed(root, {add(Id::Environment, {"map", "R"})->findOutput("occlusion")});
    EXPECT_EQ(body(), "\tfloat ___tV1;\nenvironment(map, R, \"float occlusion\", ___tV1);\n\tCi = ___tV1;\n");
}

TEST_F(Generator, TypesATemporaryAfterTheValuesOfASelectNotItsCondition)
{
    TShaderBlock* select = add(Id::Equal, {add(Id::VarS), "0", "1", add(Id::VarCs)});
    // Feeding both Ci and Oi makes the generator store the result, and so choose a type for it.
    feed(root, {select, select});
    EXPECT_TRUE(body().startsWith("\tcolor ___tV1 = ((s == 0) ? 1 : Cs);\n"));
    // The empty feeds keep the first three inputs and the 2 replaces Cs. Both values are constants
    // now, so the s in the comparison gives the type: float.
    feed(select, {{}, {}, {}, "2"});
    EXPECT_TRUE(body().startsWith("\tfloat ___tV1 = "));
    // Constants alone tell no type; what the result feeds does.
    feed(select, {"3"});
    EXPECT_TRUE(body().startsWith("\tcolor ___tV1 = ((3 == 0) ? 1 : 2);\n")) << body();

    TShaderBlock* sum = add(Id::Add, {"1", "2"});
    feed(root, {sum, sum});
    EXPECT_TRUE(body().startsWith("\tcolor ___tV1 = (1 + 2);\n")) << body();
}

TEST_F(Generator, RefusesAResultComputedOnceWhoseTypeNothingTells)
{
    const QString why = " cannot be told: no value that the block is given tells one, and every input that it feeds "
                        "takes any type. Please connect a value of one type to one of its inputs, or connect it to an "
                        "input of one type as well.";
    // A function, an operator and a macro.
    for (TShaderBlock* block : {add(Id::Dv, {"4"}), add(Id::Invert, {"4"}), add(Id::Equal, {"4", "0", "1", "2"})}) {
        // Two readers require a stored result, and both take any type, so neither the constants
        // nor the readers can tell what to declare.
        feed(root, {add(Id::XComp, {block}), add(Id::YComp, {block})});
        SCOPED_TRACE(block->caption.toStdString());
        expectError(block, "The type of Output \"Result\" of Block \"" + block->caption + '"' + why);
    }
}

TEST_F(Generator, TypesWhatAConstructsBodyAssignsAsTheNetworkTells)
{
    TShaderBlock* illuminate = add(Id::Illuminate, {"from", {}, {}, "1"});
    TShaderOutput* mask = illuminate->outputs[1].get();
    // An output and an input of the same name belong together: what the input is given is assigned
    // to the output inside the construct's braces.
    mask->name = illuminate->inputs[4]->name = "mask";
    mask->type = Type::Variable;
    // Without a default the variable is declared with no initial value.
    mask->defaultValue.clear();
    feed(root, {illuminate});
    EXPECT_TRUE(body().startsWith("\tcolor ___tV1;\nilluminate(from")) << body();

    illuminate->inputs[4]->type = mask->type = Type::Variant;
    // Both ports now take any type, so the float s that is assigned decides.
    feed(illuminate, {{}, {}, {}, {}, add(Id::VarS)});
    EXPECT_TRUE(body().startsWith("\tfloat ___tV1;\nilluminate(from")) << body();

    // The constant tells no type and nothing reads the mask, so float has to do.
    feed(illuminate, {{}, {}, {}, {}, "0"});
    EXPECT_TRUE(body().startsWith("\tfloat ___tV1;\nilluminate(from")) << body();
    // A reader that also works on Cs tells that the mask is a colour, which now counts for more
    // than the constant.
    TShaderBlock* tint = add(Id::Multiply, {mask, add(Id::VarCs)});
    feed(root, {illuminate, tint});
    EXPECT_TRUE(body().startsWith("\tcolor ___tV1;\nilluminate(from")) << body();

    mask->disconnect(tint->inputs[0].get());
    // XComp takes any type, so the mask is read by something that tells nothing. Unlike the unread
    // mask above, this one is refused.
    feed(root, {illuminate, add(Id::XComp, {mask})});
    // The message calls the output by its label, "Ol", although its name is now "mask".
    expectError(illuminate, "The type of Output \"Ol\" of Block \"illuminate\" cannot be told: neither the value "
                            "that the block gives it nor any input that it feeds tells one. Please connect a value of "
                            "one type to the input that gives it its value, or connect it to an input of one type as "
                            "well.");
}

TEST_F(Generator, StoresAMacroResultThatAnotherMacroRepeats)
{
    // The §1§ stands for a local variable of the macro and is replaced by a generated name, here
    // ___mV1.
    TShaderBlock* first = addMacro("§1§", "float §1§ = %1%;", {"2"});
    first->addOutput("§1§", Type::Float, FixedVariable);
    // The outer macro writes its input twice, so the first macro's result is stored beforehand in
    // ___tV2. The macro's local needs no copy and goes straight to Oi.
    feed(root, {addMacro("(%1% * %1%)", "", {first}), first->outputs[1].get()});
    EXPECT_EQ(body(), "float ___mV1 = 2;\n\tfloat ___tV2 = ___mV1;\n\tCi = (___tV2 * ___tV2);\n\tOi = ___mV1;\n");
}

TEST_F(Generator, GoesOnAfterAFaultyMacro)
{
    // The expression asks for a second input that the macro does not have. The box reports it, and
    // %2% stays in the code as it is.
    feed(root, {addMacro("%1% + %2%", "", {"a"})});
    expectBox("Range Error");
    EXPECT_EQ(body(), "\tCi = a + %2%;\n");
}

TEST_F(Generator, DefinesWhatMacrosNeedOnce)
{
    // The library offers two functions that the macros below require, but just `helper` may be
    // defined in the source.
    TUserBlockList library;
    for (const char* name : {"helper", "abs"})
        library.emplace_back(std::make_unique<TFunction>(Type::Float, name, ""))->block->initCode =
            QString("float %1() { return 1; }").arg(name);
    TShaderBlock* first = addMacro("1", "", {});
    TShaderBlock* second = addMacro("%1%", "", {add(Id::Abs, {first})});
    // Both macros are part of the network and share the same global code, so it has to be
    // recognised as already written.
    first->globalCode = second->globalCode = "shared();";
    // Empty entries and a name that the library lacks are passed over, and `abs` gets no
    // definition.
    first->requiredBlocks = second->requiredBlocks = ";helper;;abs;nowhere";
    feed(root, {second});
    // The comment line directly after `helper` shows that no other definition was added.
    EXPECT_TRUE(source(&library).startsWith("shared();\nfloat helper() { return 1; }\n/***")) << source(&library);
}

TEST_F(Generator, ARequiredFunctionWithoutADefinitionIsNamed)
{
    TUserBlockList library;
    // A statement alone defines no function, so there is nothing that could be put before the
    // shader.
    library.emplace_back(std::make_unique<TFunction>(Type::Float, "Bands", ""))->block->initCode = "return 1;";
    TShaderBlock* macro = addMacro("1", "", {});
    macro->requiredBlocks = "Bands";
    feed(root, {macro});
    try {
        ADD_FAILURE() << "No error in\n" << source(&library);
    } catch (const GenerationError& error) {
        // The block belongs to the library and not to the network, so the message has to name it
        // by itself.
        EXPECT_EQ(error.block, nullptr);
        EXPECT_EQ(error.text, R"(The function block "Bands" holds no function definition. Please write the whole )"
                              R"(function "Bands", with its result type, its parameters and its body, in the block's )"
                              "code.");
    }
}

TEST_F(Generator, ARequiredFunctionOnTheCanvasWithoutADefinitionIsBlamed)
{
    // Reached only as what a macro requires, the function block is still on the canvas, where it can be shown.
    TFunction bands(Type::Float, "Bands", "");
    bands.block->initCode = "return 1;";
    // The block is connected to nothing; the macro's list of required names is the one way to it,
    // and no library is passed.
    TShaderBlock* onCanvas = blocks.append(bands.instantiate({}));
    TShaderBlock* macro = addMacro("1", "", {});
    macro->requiredBlocks = "Bands";
    feed(root, {macro});
    expectError(onCanvas, R"(The function block "Bands" holds no function definition. Please write the whole )"
                          R"(function "Bands", with its result type, its parameters and its body, in the block's )"
                          "code.");
}

TEST_F(Generator, AssignsAVariableOnceHoweverOftenItIsRead)
{
    TShaderBlock* variable = addUserVariable("mine", add(Id::Abs, {"s"}));
    // The variable is read twice by the sum but assigned in a single line before it; `unset` has
    // no feed and gets a bare declaration.
    feed(root, {add(Id::Add, {variable, variable, addUserVariable("unset", {})})});
    EXPECT_EQ(body(), "\tfloat mine = abs(s);\n\tfloat unset;\n\tCi = (mine + mine + unset);\n");
}

TEST_F(Generator, WritesTheBodyOfAConstructInsideItsBraces)
{
    // The variable feeds what the construct assigns in its body, so its assignment has to be
    // inside the braces too. The open inputs before it are optional and disappear from the call.
    TShaderBlock* illuminate = add(Id::Illuminate, {"from", {}, {}, addUserVariable("power", "2")});
    feed(root, {illuminate});
    EXPECT_EQ(body(), "illuminate(from)\n{\n\tfloat power = 2;\nCl = power;\n}\n\tCi = Cl;\n");

    // With the angle given, the axis before it can no longer be left out and is written with its
    // default.
    feed(illuminate, {{}, {}, "0.5", "1", "0"});
    // The second output is now assigned in the body, so it is declared ahead of the construct,
    // where code after the braces can still read it.
    illuminate->outputs[1]->name = illuminate->inputs[4]->name = "mask";
    EXPECT_EQ(body(), "\tcolor ___tV1 = color( 1, 1, 1 );\nilluminate(from, vector( 0, 1, 0 ), 0.5)\n"
                      "{\nCl = 1;\n___tV1 = 0;\n}\n\tCi = Cl;\n");

    // The name no longer matches any input, so nothing in the body would give this output a value.
    illuminate->outputs[1]->name = "other";
    expectError(illuminate, "Output parameter \"Ol\" not found in Block \"illuminate\".");
}

TEST_F(Generator, BlamesTheBlockThatIsWiredWrongly)
{
    const QString advice = " Please connect block or use a constant value.";
    expectError(root, "Mandatory Input \"Ci\" not connected for Block \"Root\"." + advice);

    // The second input is mandatory and open. It is reported before the gap at the third.
    TShaderBlock* sum = add(Id::Add, {"1", {}, {}, "4"});
    feed(root, {sum});
    sum->inputs[1]->variable = "$V1";
    // The label is preferred to the variable name. Its "%2" has to come through unchanged and not
    // be taken for a placeholder of the message.
    sum->inputs[1]->label = "%2";
    expectError(sum, "Mandatory Input \"%2\" not connected for Block \"add\"." + advice);

    // Arguments go by position, so an open input before a connected one would shift the later one.
    feed(sum, {{}, "2"});
    expectError(sum, "Optional Input \"c\" not connected for Block \"add\" but subsequent Input \"d\" is connected");

    // The sum now reads itself by way of abs, and generation has to notice the loop instead of
    // following it.
    feed(sum, {{}, {}, add(Id::Abs, {sum})});
    expectError(sum, "Recursive call at Block \"add\"!");

    TShaderBlock* macro = addMacro("0", "", {});
    // Only the additional output is read, which leaves the macro's own result unused.
    feed(root, {macro->addOutput("extra", Type::Float, FixedVariable)});
    expectError(macro, "Mandatory Output \"Result\" not connected for Block \"macro\"");
}

TEST_F(Generator, HandlesLaddersAndLongChains)
{
    // Each rung reads the one below twice. Written in place, the code would double with each of
    // the 200 rungs; with temporaries it grows by one line.
    addLadder(200);
    const QString ladder = body();
    EXPECT_TRUE(ladder.startsWith("\tfloat ___tV1 = (s + s);\n\tfloat ___tV2 = (___tV1 + ___tV1);\n"));
    EXPECT_TRUE(ladder.endsWith("\tCi = (___tV199 + ___tV199);\n"));

    // A compiler takes an expression nested only so deep.
    addChain(500);
    // Builds the expected sums: a depth of 2 around s gives ((s + 0.001) + 0.001).
    const auto nested = [](int depth, const QString& innermost) {
        return QString(depth, '(') + innermost + QString(" + 0.001)").repeated(depth);
    };
    // The 500 sums are split after 256 levels, and the other 244 are built upon the temporary.
    EXPECT_EQ(body(), "\tfloat ___tV1 = " + nested(256, "s") + ";\n\tCi = " + nested(244, "___tV1") + ";\n");
    // Constants alone have no type that a temporary could be declared with.
    TShaderBlock* constants = add(Id::Add, {"1", "2"});
    // With the sum of 1 and 2 this makes 301 levels, enough to pass the limit of 256 and need a
    // temporary.
    for (int i = 0; i < 300; ++i)
        constants = add(Id::Add, {constants, "0.001"});
    feed(root, {constants});
    EXPECT_TRUE(body().startsWith("\tfloat ___tV1 = " + QString(256, '(') + "1 + 2)")) << body().left(400);
    // Names alone, of no type that a temporary could be declared with, nest only so deep; then a block is blamed.
    constants = add(Id::Add, {"s", "0.001"});
    TShaderBlock* tooDeep = nullptr;
    for (int i = 1; i < 600; ++i) {
        constants = add(Id::Add, {constants, "0.001"});
        // One sum is there before the loop, so the block kept from round 494 is number 495 from
        // the inside. That one has to be blamed, not the outermost of the 600.
        tooDeep = i == 494 ? constants : tooDeep;
    }
    feed(root, {constants});
    expectError(tooDeep, "The code of Block \"add\" is nested too deeply for the compiler.");
    // So does a block that nests deeper by itself than the compiler takes.
    TShaderBlock* deep = addMacro(QString(1000, '(') + "%1%" + QString(1000, ')'), "", {"s"});
    feed(root, {deep});
    expectError(deep, "The code of Block \"macro\" is nested too deeply for the compiler.");

    // A chain of exactly this length is already refused, with an exception of the generator's own
    // type.
    addChain(UpstreamWalk::longestChain);
    EXPECT_THROW(source(), GenerationError);
}

TEST_F(Generator, TheParameterWalkNamesWhatTheShaderDeclares)
{
    // The ladder has far too many paths to follow one by one, so the walk has to visit a shared
    // block once and list each port once.
    addLadder(200);
    TShaderBlock* sum = add(Id::Add, {{}, {}, addParameter("Cs", Type::Color, Global), addParameter("Kd")});
    addParameter("unused");
    sum->inputs[0]->variable = "size";
    sum->inputs[1]->variable = "written";
    // The flag is the difference between the two open inputs: `written` is listed and `size` is
    // not.
    sum->inputs[1]->flags |= Output;
    feed(blocks[3], {sum});

    const auto walk = [&](bool includeGlobals, bool onlyConnected) {
        // Names and marks from an earlier walk are kept on the blocks, so each walk has to begin
        // by clearing them.
        blocks.resetGenState();
        ShaderParameterList ports;
        root->collectShaderParameters(ports, includeGlobals, onlyConnected);
        QStringList names;
        for (const TShaderInOutBase* port : ports)
            names << port->codeName;
        return names.join(' ');
    };
    // Without globals Cs is missing, and `unused` is listed because connections are not asked for.
    // The next walk turns both round.
    EXPECT_EQ(walk(false, false), "___iV0 written Kd unused ___iV1");
    EXPECT_EQ(walk(true, true), "___iV0 written Cs Kd ___iV1");

    // Rung 50 depends on rung 3, which reads the sum, so this closes a loop that the walk has to
    // refuse.
    feed(sum, {blocks[50]});
    EXPECT_THROW(walk(false, false), GenerationError);
}
