/*
 * Checks the XML that blocks export. exported() lets a block fill a bare element, and outline()
 * turns the result into a single line that a test can compare as a whole; a user function is
 * instead exported to its file and parsed back. Wires are not part of a block's XML but are
 * gathered in a ConnectionList, which one test passes through several exports in a row.
 */
#include "blocks/TRenderTimeBlock.h"
#include "support/Files.h"
#include "support/Network.h"
#include "support/Printers.h"

#include <QDomDocument>
#include <gtest/gtest.h>

using enum TDataType;
using enum TPortFlag;

namespace {

/// An element on one line, as Tag[attribute=value ...](children), with its attributes in alphabetical order.
QString outline(const QDomElement& element)
{
    QStringList attributes;
    for (int i = 0; i < element.attributes().size(); ++i)
        attributes << element.attributes().item(i).nodeName() + '=' + element.attributes().item(i).nodeValue();
    // QDom keeps attributes in no dependable order, so they are sorted before they are compared.
    attributes.sort();
    QStringList children;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children << outline(child);
    // Plain text beside child elements is left out; just an element that starts with a CDATA
    // section shows its text. An element without content has no parentheses, so "Annotation" alone
    // is an empty one.
    const QString content = element.firstChild().isCDATASection() ? element.text() : children.join(' ');
    return element.tagName() + (attributes.isEmpty() ? "" : '[' + attributes.join(' ') + ']') +
           (content.isEmpty() ? "" : '(' + content + ')');
}

QString exported(const TShaderBlock& block, ConnectionList* connections = nullptr)
{
    QDomDocument document;
    QDomElement element = document.createElement("B");
    block.exportXml(element, connections);
    return outline(element);
}

} // namespace

TEST(BlockXml, AUserFunctionIsWrittenBesideItsFile)
{
    // The dot within the name shows that only the last suffix is exchanged: f.v2.kvb is exported
    // to f.v2.hvx, not to f.hvx.
    TFunction function(Float, "f", homeFile("f.v2.kvb"), "g;h");
    function.block->addInput("a", Float, Uniform | Required | Hidden)->constant = "2";
    function.block->addOutput("X", Matrix, FixedVariable | Varying);
    function.block->annotation = "grün";
    // Contains "]]>", the sign that ends a CDATA section, so the writer can't put it into a single
    // section as it stands; it must come back whole after parsing.
    function.block->initCode = "a[b[0]]>1";
    // A function has no place for global code in its XML, unlike the macro in the next test.
    function.block->globalCode = "not written";

    ASSERT_EQ(function.exportXml(), homeFile("f.v2.hvx"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(fileContent(homeFile("f.v2.hvx"))));
    EXPECT_EQ(outline(document.documentElement()),
              "Tinctor(CustomBlock[caption=f type=function version=1](Position[X=0 Y=0] Annotation(grün) "
              "Required[blocks=g;h] Parameters(Inputs[count=1](Input[id=1 label=a name=a required=1 "
              "type=uniform float uniform=1 variable=](Values(Default(0.0) Constant(2)))) "
              "Outputs[count=2](Output[id=0 name=Result type=float] "
              "Output[id=3 label=X name=X type=matrix variable=X varying=1](Values))) Code(Evaluate(a[b[0]]>1))))");
}

// The body goes to Initialize and the expression to Evaluate, whereas the function above has its
// initCode under Evaluate. Global is there for the macro alone.
TEST(BlockXml, AMacroHasThreeCodeTexts)
{
    const TMacro macro(Color, "m", "", "expression", "body");
    macro.block->globalCode = "global";
    EXPECT_EQ(exported(*macro.block),
              "B[caption=m type=macro version=1](Position[X=0 Y=0] Annotation Required Parameters(Inputs[count=0] "
              "Outputs[count=1](Output[id=0 label=Result name=Result type=color])) "
              "Code(Global(global) Initialize(body) Evaluate(expression)))");
}

TEST(BlockXml, TheSpecialBlocksWriteWhatIsTheirOwn)
{
    Network network(TRootType::Displacement);
    TShaderOutput* parameter = network.addParameter("Kd", Float, FixedVariable | Percent | Deferred | Required);
    parameter->mapMode = TMapMode::MustMap;
    parameter->mapVariable = "KdMap";
    parameter->valueRange = "0,1";
    auto* script = network.blocks.emplace<TRenderTimeBlock>("", 3, 4);
    script->addInput("T", Matrix);
    script->addOutput("U", Matrix, FixedVariable);
    script->initCode = "run();";
    feed(script, {parameter});
    // The first input stays unfed, the second gets the constant N and the third a wire. The root's
    // XML then lists just the second: an input with a wire is told by the connections.
    feed(network.root, {{}, "N", script});

    // One list goes through all three exports and grows with each. Every block adds the wires that
    // leave its outputs, so the parameter's wire to the script comes before the script's wire to
    // the root.
    ConnectionList connections;
    EXPECT_EQ(exported(*network.root, &connections),
              "B[beauty=1 caption=test shadow=1 type=Displacement version=1](Position[X=0 Y=0] Annotation "
              "Parameters(Inputs[count=1](Input[id=2 name=N](Values(Constant(N))))))");
    EXPECT_EQ(exported(*network.parameters, &connections),
              "B[version=1](Position[X=0 Y=0] Annotation Parameters(Outputs[count=1](Output[can_map=1 "
              "class=KvFloatProperty deferred=1 id=1 label=Kd map_variable=KdMap must_map=1 name=Kd percent=1 "
              "type=float variable=Kd](Values(Range(0,1) Default(0.0))))))");
    EXPECT_EQ(exported(*script, &connections),
              "B[version=1](Position[X=3 Y=4] Annotation Parameters(Inputs[count=1](Input[id=1 label=T name=T "
              "type=<None>](Values)) Outputs[count=1](Output[id=3 label=U name=U token=U type=matrix](Values))) "
              "Code(Script(run();)))");
    EXPECT_EQ(connections, (ConnectionList{{parameter, script->inputs[0].get()},
                                           {script->outputs[0].get(), network.root->inputs[2].get()}}));
}
