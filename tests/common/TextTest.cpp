/*
 * Checks the text helpers on input that could make them miss a match, run on without end or let a
 * special character through.
 */
#include "common/Text.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(ReplaceToken, ReplacesEveryOccurrence)
{
    // Taking "ab" out of "aabb" forms a new "ab", which must go too, yet a value that contains its
    // own token is put in once for each occurrence.
    const struct {
        QString text, token, value, expected;
    } cases[] = {
        {"%NAME% and %NAME%, not %name%", "%NAME%", "x", "x and x, not %name%"},
        {"aabb", "ab", "", ""},
        {"<%N%> %N%", "%N%", "[%N%]", "<[%N%]> [%N%]"},
    };
    for (auto [text, token, value, expected] : cases) {
        replaceToken(text, token, value);
        EXPECT_EQ(text, expected);
    }
}

TEST(ReplaceToken, EndsWhenTheValueKeepsFormingTheToken)
{
    // Each "bbaa" can form "ab" with its neighbours, so replacing until none is left would not
    // end; the size shows that it stops early.
    QString text = "aabb";
    replaceToken(text, "ab", "bbaa");
    EXPECT_LT(text.size(), 20);
}

TEST(CountOccurrences, DoesNotCountOverlaps)
{
    // In "%1%1%" the two matches share a percent sign and count as one.
    EXPECT_EQ(countOccurrences("%1%1% %1% %11%", "%1%"), 2);
}

TEST(ScriptLiteral, LetsNothingEndTheLiteral)
{
    EXPECT_EQ(scriptLiteral("a\\\"\r\n\u2028\u00e9"), "\"a\\\\\\\"\\r\\n\\u2028\u00e9\"");
}

TEST(NameRule, AllowsLettersDigitsUnderscoresAndBlanks)
{
    EXPECT_TRUE(followsNameRule("Blue_Marble 2"));
    // The line break at the end matters: a pattern that closes with a dollar sign would let it
    // pass.
    for (const char* name : {"", "../up", "a.b", "line\n"})
        EXPECT_FALSE(followsNameRule(name)) << name;
}
