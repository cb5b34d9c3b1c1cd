/*
 * Feeds a table of texts to `readScriptValue` and compares each result with what may go into a
 * script. A row pairs a form and an input with the expected output, or with null when the input
 * must be refused. Accepted rows also fix the exact spelling, so dropped zeros, trimming and the
 * spacing of colours count as much as acceptance.
 */
#include "scripts/ScriptValues.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

using enum ScriptValueForm;

// Among the refused rows are expressions and calls, since only plain data may pass. A zero is
// dropped only when another digit follows it: "010e2" becomes "10e2", while "000" keeps its last
// zero and "0e05" stays whole, exponent included. The parts of a colour follow the same rule, so
// "010" becomes 10.
TEST(ScriptValues, OnlyDataOfTheFormGoesInAndAsTheProgramWritesIt)
{
    struct Case {
        ScriptValueForm form;
        const char* text;
        /// What goes into the script; null when nothing may.
        const char* data;
    };
    // clang-format off
    const Case cases[] = {
        {Number, "0.0833", "0.0833"},
        {Number, "-0.12", "-0.12"},
        {Number, " 1000.0 ", "1000.0"},
        {Number, "+.5e-3", "+.5e-3"},
        {Number, "2.", "2."},
        // The script reads a leading zero as the start of an octal number, or not at all.
        {Number, "01.5", "1.5"},
        {Number, "-00.5", "-0.5"},
        {Number, "+08.5", "+8.5"},
        {Number, "010e2", "10e2"},
        {Number, "000", "0"},
        {Number, "00.", "0."},
        {Number, "0e05", "0e05"},
        {Number, "", "undefined"},
        {Number, "undefined", "undefined"},
        {Number, "0x10", nullptr},
        {Number, "Infinity", nullptr},
        {Number, "1 + 1", nullptr},
        {Number, "(print(\"X\"), 1)", nullptr},
        {Boolean, "false", "false"},
        {Boolean, "true", "true"},
        {Boolean, "1", "1"},
        {Boolean, "0.0", "0.0"},
        {Boolean, "-01", "-1"},
        {Boolean, "yes", nullptr},
        {Boolean, "!false", nullptr},
        {Color, "new Color( 255, 246, 232 )", "new Color( 255, 246, 232 )"},
        {Color, "new  Color(1,0.5 ,-0)", "new Color( 1, 0.5, -0 )"},
        {Color, "new Color( 0255, 010, 00.5 )", "new Color( 255, 10, 0.5 )"},
        {Color, "new Color( 1, 2 )", nullptr},
        {Color, "new Color( 1, 2, 3, 4 )", nullptr},
        {Color, "new Color( 1, 2, x )", nullptr},
        {Color, "new Color( 1, 2, 3 ).rgb", nullptr},
        {Color, "new Color( (1), 2, 3 )", nullptr},
        {Color, "0.5", nullptr},
        {String, R"("shader")", R"("shader")"},
        {String, R"('a "b" \' c')", R"('a "b" \' c')"},
        {String, R"("\\ \" \n \x41 \u00e9 \0")", R"("\\ \" \n \x41 \u00e9 \0")"},
        {String, R"("")", R"("")"},
        {String, R"("a" + "b")", nullptr},
        {String, R"("a", print("X"), "b")", nullptr},
        {String, R"('a")", nullptr},
        {String, R"("a\")", nullptr},
        {String, R"("\x4")", nullptr},
        {String, R"("\u00g0")", nullptr},
        {String, "\"a\nb\"", nullptr},
        {String, "\"a\\\nb\"", nullptr},
        {String, "shader", nullptr},
    };
    // clang-format on
    for (const auto& [form, text, data] : cases) {
        // An empty optional means refused. That differs from the text "undefined", which an empty
        // number gives.
        const std::optional<QString> read = readScriptValue(text, form);
        // A failing row prints its input and the loop goes on, so one run shows every broken row.
        EXPECT_EQ(read, data ? std::optional<QString>(data) : std::nullopt) << text;
    }
}
