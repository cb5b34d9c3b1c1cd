/*
 * Checks how a macro's expression and body become shader code. In a template, %n% stands for the
 * n-th argument and §n§ for a local variable that gets a fresh name. expandMacro sets the text of
 * the expression, appends the body to the code and gives the outputs the names of the locals that
 * they deliver. Names come from a shared counter, so the tests reset it before they compare any.
 */
#include "blocks/MacroExpansion.h"

#include "blocks/TParameterBlock.h"
#include "blocks/UniqueNames.h"
#include "support/Dialogs.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(MacroExpansion, InsertsArgumentsAndGivesEachLocalOneFreshName)
{
    TParameterBlock block;
    // Both outputs deliver the same local, but the second already has a code name. Expansion fills
    // in the first and leaves the other alone.
    TShaderOutput* delivered = block.addOutput("§2§", TDataType::Float, TPortFlag::FixedVariable);
    TShaderOutput* named = block.addOutput("§2§", TDataType::Float, TPortFlag::FixedVariable);
    named->codeName = "kept";
    resetUniqueNames();

    QString text;
    QString code = "before\n";
    ASSERT_TRUE(
        expandMacro({"\"%d%\"", "", "c"}, text, code, "(§1§+%3%%2%)", "f §2§=%1%; f §1§=§2§*§2§;", block.outputs));
    EXPECT_EQ(text, "(___mV1+c)");
    EXPECT_EQ(code, "before\nf ___mV0=\"%d%\"; f ___mV1=___mV0*___mV0;\n");
    EXPECT_EQ(delivered->codeName, "___mV0");
    EXPECT_EQ(named->codeName, "kept");
    // The counter is shared with other names: after the two locals the next number is 2.
    EXPECT_EQ(makeUniqueName(false), "$V2");

    code.clear();
    ASSERT_TRUE(expandMacro({}, text, code, "§1§", "", block.outputs));
    // Without a body there are no locals to name, so the marker stays and the code gets not even a
    // line break.
    EXPECT_EQ(text + code, "§1§");
}

TEST(MacroExpansion, AnArgumentIsInsertedWholeWhateverSignsItHolds)
{
    resetUniqueNames();
    QString text;
    QString code;
    // Such as a texture's name that the user typed: only the template's own markers are markers.
    ASSERT_TRUE(expandMacro({"\"a\u00a71\u00a7b\"", "\"\u00a7\""}, text, code, "f(%1%, \u00a71\u00a7)",
                            "string \u00a71\u00a7 = %2%; g(%1%);", {}));
    EXPECT_EQ(text, "f(\"a\u00a71\u00a7b\", ___mV0)");
    EXPECT_EQ(code, "string ___mV0 = \"\u00a7\"; g(\"a\u00a71\u00a7b\");\n");
}

/// A number that an argument ends or starts with takes no dot of the template's operators for its point, nor the other
/// way round; what reads as one number already stays as it is.
TEST(MacroExpansion, AnArgumentAndADotBesideItLexAsTheTemplateMeant)
{
    // A blank goes in where a digit and a dot would merge: "4" before "." gives "4 .". None is
    // needed after "4.5" or "1e+5", which can take no further point, or after the name x4. In
    // "ae+5" the 5 is a number of its own, so it does need one.
    const struct {
        QString expression;
        QStringList arguments;
        QString expanded;
    } cases[] = {
        {"(%3%.(%2%-%1%))", {"0", "4", "4"}, "(4 .(4-0))"},
        {"%1%.%2%", {"4", "N"}, "4 .N"},
        {"%1%.%2%", {"N", "5"}, "N. 5"},
        {"%1%.%2%", {"12", "5"}, "12 . 5"},
        {"%1%%2%", {"(a.", "2)"}, "(a. 2)"},
        {"%1%%2%", {"1", ".x"}, "1 .x"},
        {"%1%.%2%", {"ae+5", "N"}, "ae+5 .N"},
        {"%1%.%2%", {"4.5", "N"}, "4.5.N"},
        {"%1%.%2%", {"1e+5", "N"}, "1e+5.N"},
        {"%1%.%2%", {"x4", "N"}, "x4.N"},
        {"%1%.%2%", {"N", ".5"}, "N..5"},
        {"%1%.0", {"3"}, "3.0"},
        {"%1% . %2%", {"4", "5"}, "4 . 5"},
    };
    for (const auto& [expression, arguments, expanded] : cases) {
        QString text;
        QString code;
        // The template serves as expression and body at once, since both must come out alike.
        ASSERT_TRUE(expandMacro(arguments, text, code, expression, "v = " + expression + ";", {}));
        EXPECT_EQ(text, expanded) << expression.toStdString();
        EXPECT_EQ(code, "v = " + expanded + ";\n");
    }
}

TEST(MacroExpansion, AFaultyTemplateIsReportedAndAppendsNothing)
{
    // textLeft shows how far the expression got: it keeps what was replaced before the fault. A
    // fault in the body leaves the expression expanded, as in the second and the last case, but
    // the code stays empty.
    const struct {
        QString expression, body, title, message, textLeft;
    } cases[] = {
        {"%1%+%2%", "", "Range Error", "Parameter ID \"2\" is out of range. Please choose a lower value.", "a+%2%"},
        {"%1%", "%0%", "Range Error", "Parameter ID \"0\"", "a"},
        {"%Kd%", "", "Value Error", "Token \"Kd\" is not a number. Please choose a numeric value.", "%Kd%"},
        {"%1% %", "", "Mismatch Error", "There is a mismatch in the number of \"%\" markers.", "a %"},
        {"§1§", "§1§ §2", "Mismatch Error", "number of \"§\" markers.", "___mV0"},
    };
    for (const auto& [expression, body, title, message, textLeft] : cases) {
        resetUniqueNames();
        QString text;
        QString code;
        expectBox(title, message);
        EXPECT_FALSE(expandMacro({"a"}, text, code, expression, body, {}));
        EXPECT_EQ(text, textLeft);
        EXPECT_EQ(code, "");
    }
}
