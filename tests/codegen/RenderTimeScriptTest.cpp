/*
 * Compares whole scripts from genScript() with literal text, so spacing, line breaks and the
 * numbering of the variables all count. One test gives the block nothing but code; the other gives
 * it three inputs and two outputs and feeds the first input alone.
 */
#include "blocks/TRenderTimeBlock.h"
#include "support/Network.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using enum TDataType;
using enum TPortFlag;

TEST(RenderTimeScript, WithoutPortsIsJustTheUsersCode)
{
    TRenderTimeBlock script;
    script.initCode = "run();";
    EXPECT_EQ(script.genScript(), "\n\n//User Code\n{\nrun();\n}\n\n// Attributes\n");
}

TEST(RenderTimeScript, DeclaresAndPassesTokensAndAttributes)
{
    Network network;
    TShaderOutput* parameter = network.addParameter("on", Float, FixedVariable | RenderTime);
    // The quotes and the line break must come out escaped in the script's string literal, and the
    // %1 must survive whatever arguments are filled in around it.
    parameter->name = "Say \"%1\"\n";
    parameter->propertyClass = TPropertyClass::Bool;
    TRenderTimeBlock script;
    script.addInput("a", Float);
    script.addInput("b", Color);
    script.addInput("c", Variant);
    script.addOutput("trace", Float, Percent)->variable = "depth";
    script.addOutput("user", Variant);
    // Inputs are counted first and outputs after them, so %4% is trace and %5% is user.
    script.initCode = "%4% = %1% + %2% + %3% + %5%;";
    feed(&script, {parameter});

    EXPECT_EQ(script.genScript(), R"( var ___token1Property = oOWNER.findProperty( "Say \"%1\"\n" );
 var ___token1 = (___token1Property && ___token1Property.className() == "KvBoolProperty") ? ___token1Property.getBoolValue() : undefined;
 var ___token1Orig = undefined;
 var ___token2Property = undefined;
 var ___token2 = undefined;
 var ___token2Orig = ___token2;
 var ___attribute1 = 0.0;
 var ___attribute1Orig = ___attribute1;
 var ___attribute2 = undefined;
 var ___attribute2Orig = ___attribute2;


//User Code
{
___attribute1 = ___token1 + ___token2 + ___token3 + ___attribute2;
}

// Tokens
if( (___token1Orig != ___token1) && (___token1 != undefined) )
{
	Shader.setFloatToken( "on", ___token1 );
}
// Attributes
 if( (___attribute1Orig != ___attribute1) && (___attribute1 != undefined) )
{
	Shader.setIntegerAttrib( "trace", "depth", ___attribute1 );
}
)");
}
