/*
 * Feeds literal strings to three text routines and compares their whole results, with no file or
 * renderer involved. One routine reads the listing of a shader information tool, one cuts a source
 * into preamble and body, and one puts numbered markers in place of input names.
 */
#include "compile/ShaderInfo.h"
#include "compile/ShaderSourceText.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

/// Each entry as its flags in hexadecimal and its value.
QStringList parsed(const QString& output)
{
    QStringList entries;
    for (const ShaderInfoEntry& entry : parseShaderInfo(output))
        entries += QString::number(static_cast<int>(entry.flags), 16) + ' ' + entry.defaultValue;
    return entries;
}

QString parameterLines(const QString& kind, const QString& value)
{
    // The indents, tabs and CRLF line ends are part of the sample: the parser has to see through
    // them.
    return QString("    \"name\" \"%1\"\r\n\t\tDefault value: %2\r\n").arg(kind, value);
}

} // namespace

TEST(ShaderInfoParser, GivesFlagsAndRslValues)
{
    // The flags add up: 100 for output, 200 for uniform and 400 for varying, so an output that
    // varies gives 500.
    const std::array<const char*, 3> cases[] = {
        {"parameter uniform float", "0.5", "200 0.5"},
        {"output parameter varying float", "1", "500 1"},
        {"string", R"("a [b] c")", R"(0 "a [b] c")"},
        {"parameter uniform matrix", "[1 0]", "200 [1 0]"},
        {"parameter uniform color", R"("rgb" [1 0.5 0])", R"(200 color "rgb" (1,0.5,0))"},
        {"color", "[1 1 1]", "0 [1 1 1]"},
        {"varying point", R"("my space" [0 -1 2])", R"(400 point "my space" (0,-1,2))"},
        {"vector", "[0 0 1]", "0 vector (0,0,1)"},
        {"normal", "1", "0 normal 1"},
    };
    QString output = "\n surface \"test\" and more\r\n";
    QStringList expected;
    for (const auto& [kind, value, entry] : cases) {
        output += parameterLines(kind, value);
        expected += entry;
    }
    EXPECT_EQ(parsed(output), expected);
}

TEST(ShaderInfoParser, StopsWhereTheOutputMakesNoSense)
{
    const QString sound = parameterLines("float", "1");
    // Without a known lower-case shader type and a name in the first line, even the sound
    // parameter after it is ignored.
    for (const QString heading : {"", "imager \"i\"\n", "Surface \"s\"\n", "light \"\"\n"})
        EXPECT_EQ(parsed(heading + sound), QStringList()) << heading;

    const QString nonsense[] = {"Segmentation fault\n", "\"name\"\nDefault value: 2\n",
                                "\"name\" \"float\"\nValue: 2\n", parameterLines("quaternion", "2"),
                                parameterLines("uniform output float", "2")};
    // The entry before the nonsense is kept and the one after it is dropped, which leaves exactly
    // one "0 1".
    for (const QString& lines : nonsense)
        EXPECT_EQ(parsed("displacement \"d\"\n" + sound + lines + sound), QStringList{"0 1"}) << lines;
}

TEST(SplitShaderSource, FindsTheShaderOutsideComments)
{
    // CRLF and CR both become LF, and the line break just before the shader belongs to neither
    // part. Without a keyword that stands as a whole word, or without a brace, the remaining text
    // becomes the body.
    const std::array<const char*, 3> cases[] = {
        {"surface s(float a = 1){ Ci = a; }", "", "{ Ci = a; }"},
        {"float f() { }\r\n\rlight l()\r\n{\r\n}", "float f() { }\n", "{\n}"},
        {"/*\nsurface old() {}\n*/\nvolume v(/* { */)\n{}", "/*\nsurface old() {}\n*/", "{}"},
        {"lightness();\n  imager i() {}", "", "lightness();\n  imager i() {}"},
        {"\u00EF\u00BB\u00BFsurface s() {}", "", "{}"},
        {"x\ndisplacement d()", "x", "\ndisplacement d()"},
        // Signs that stand in a line comment, a literal or a directive open nothing.
        {"// ends with */\nsurface s() {}", "// ends with */", "{}"},
        {"surface s(string a = \"{\") { Ci = 1; }", "", "{ Ci = 1; }"},
    };
    for (const auto& [source, preamble, body] : cases) {
        const ShaderSourceParts parts = splitShaderSource(source);
        EXPECT_EQ(parts.preamble, preamble) << source;
        EXPECT_EQ(parts.body, body) << source;
    }
}

TEST(ReplaceInputIdentifiers, TakesWholeIdentifiersOnly)
{
    // A marker's number is the place in the list, counted from 1. The empty name replaces nothing
    // but still uses up 2, so "Ks" becomes %3%.
    QString code = "Kd*Kd2+aKd-v2Kd/Kd_ /* Kd */ kd Ks(Kd)Kd";
    replaceInputIdentifiers(code, {"Kd", "", "Ks"});
    EXPECT_EQ(code, "%1%*Kd2+aKd-v2Kd/Kd_ /* %1% */ kd %3%(%1%)%1%");
}
