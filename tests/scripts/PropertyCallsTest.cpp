/*
 * Compares the script lines that buildPropertyCall makes for single ports with their exact
 * expected text, without running them in a host. A table goes through the combinations of data
 * type, property class, range, value and flags. A second test covers what the table leaves out:
 * the prefix, group, map and hidden companion property.
 */
#include "scripts/PropertyCalls.h"

#include "support/Network.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using enum TPortFlag;
using Class = TPropertyClass;
using Type = TDataType;

namespace {

// One port and the call expected for it. The data type and the property class are separate, since
// a class that doesn't fit its type may be replaced or may yield no line at all.
struct Case {
    Type type;
    Class propertyClass;
    const char* range;
    const char* value;
    TPortFlags flags;
    /// The function and, after the group, name and label, its arguments; null when no line is to come.
    const char* function;
    // The default lets rows that expect no line end at their null function.
    const char* arguments = "";
};

} // namespace

// A malformed range is dropped whole: "..1" gives neither limit, while "0..1" gives both and turns
// clamping on. Empty enum items are skipped, so three items remain of four, and a range of ";"
// leaves no list. A Color port with class Float or Int still gets a Color call, but with class
// Image it gets none. Percent has no effect on an Int.
TEST(PropertyCalls, TypeAndClassChooseTheCallAndItsArguments)
{
    // clang-format off
    const Case cases[] = {
        {Type::Float, Class::Float, "0..1", "0.5", {}, "Float",
         R"("v", 0, 1, 0.5, undefined, true, false, false, false, undefined, undefined)"},
        {Type::Float, Class::Float, "0..1..2", "", Percent, "Float",
         R"("v", undefined, undefined, undefined, undefined, false, true, false, false, undefined, undefined)"},
        {Type::Float, Class::Float, "0..f()", "1 ); f( ", {}, "Float",
         R"("v", undefined, undefined, undefined, undefined, false, false, false, false, undefined, undefined)"},
        {Type::Float, Class::Int, "..1", "4", Percent, "Int",
         R"("v", undefined, undefined, 4, undefined, false, false, false, undefined, undefined)"},
        {Type::Float, Class::Bool, "", "true", RenderTime, "Bool", "undefined, true, undefined"},
        {Type::Float, Class::Bool, "", "", Deferred, "Bool", "undefined, undefined, undefined"},
        {Type::Float, Class::Enum, "a;b\";;c", "1", {}, "Enum", R"("v", [ "a", "b\"", "c" ], 1)"},
        {Type::Float, Class::Enum, ";", "", {}, "Enum", R"("v", undefined, undefined)"},
        {Type::Color, Class::Color, "", "new Color( 1, 2, 3 )", {}, "Color",
         R"("v", new Color( 1, 2, 3 ), undefined, false, false, undefined, undefined)"},
        {Type::Color, Class::Bool, "", "", {}, "Bool", R"("v", undefined, undefined)"},
        {Type::Color, Class::Float, "", "", RenderTime, "Color",
         "undefined, undefined, undefined, false, false, undefined, undefined"},
        {Type::Color, Class::Int, "", "new Color( 1, 2, 03 )", RenderTime, "Color",
         "undefined, new Color( 1, 2, 3 ), undefined, false, false, undefined, undefined"},
        {Type::Texture, Class::Image, "", "ignored", {}, "Image", R"("v", undefined)"},
        {Type::String, Class::String, "", R"("%1 %2")", {}, "String", R"("v", "%1 %2")"},
        {Type::String, Class::File, R"("*.ptc")", "", {}, "File",
         R"("v", undefined, "*.ptc", KvFileProperty.FileOpen)"},
        {Type::String, Class::File, R"("*.ptc" + f())", R"("a.ptc", f())", {}, "File",
         R"("v", undefined, undefined, KvFileProperty.FileOpen)"},
        {Type::Float, Class::None, "", "", {}, nullptr},
        {Type::Float, Class::Color, "", "", {}, nullptr},
        {Type::Color, Class::Image, "", "", RenderTime, nullptr},
        {Type::String, Class::Enum, "a;b", "", {}, nullptr},
        {Type::Point, Class::Float, "", "", {}, nullptr},
    };
    // clang-format on
    for (const Case& row : cases) {
        const Network network;
        // A new network for each row allows every port to be called "v" without meeting the one
        // before.
        TShaderOutput* port = network.addParameter("v", row.type, row.flags | FixedVariable);
        port->propertyClass = row.propertyClass;
        port->valueRange = row.range;
        port->value = row.value;
        // Both markers are filled in by one call, so the %1 and %2 inside one row's string value
        // stay as they are. For a row with a null function this line is built but not used.
        const QString line =
            QString("\tadd%1Property( \"Tinctor\", \"v\", \"v\", %2 );\n").arg(row.function, row.arguments);
        EXPECT_EQ(buildPropertyCall(*port, {}), row.function ? line : QString());
    }
}

TEST(PropertyCalls, PrefixMapAndCompanionsShapeTheLines)
{
    Network network;
    TShaderOutput* density = network.addParameter("density", Type::Float, FixedVariable | Deferred);
    density->group = "Fog";
    // With an empty label the prefixed name takes its place, so "Volume_density" appears twice in
    // the expected call.
    density->label.clear();
    density->mapMode = TMapMode::MustMap;
    density->mapVariable = "densityMap";
    // Gives density a block that reads it. Its variable is then passed to the call although the
    // port is Deferred, whereas the Deferred Bool in the table, which feeds nothing, passes
    // undefined.
    network.add(BuiltinId::Abs, {density});
    EXPECT_EQ(buildPropertyCall(*density, "Volume"),
              "\taddFloatProperty( \"Volume|Fog\", \"Volume_density\", \"Volume_density\", \"density\", undefined, "
              "undefined, undefined, undefined, false, false, true, true, \"densityMap\", undefined );\n");

    // The group is not set, so the path stays "Tinctor" and the prefix goes only into the
    // property's name. Hidden needs a second statement, which is why the result of the call is
    // kept in a variable here but not for density.
    const TShaderOutput* sky = network.addParameter("sky", Type::Environment, FixedVariable | Hidden);
    EXPECT_EQ(
        buildPropertyCall(*sky, "Volume"),
        "\tvar oProperty = addImageProperty( \"Tinctor\", \"Volume_sky\", \"sky\", \"sky\", undefined );\n"
        "\toProperty.setHidden( true );\n"
        "\tvar oProperty_env = addFloatProperty( \"Tinctor\", \"Volume_sky___envlatl\", \"Volume_sky___envlatl\", "
        "undefined, undefined, undefined, 1, false, false, false, false, undefined, undefined );\n"
        "\toProperty_env.setHidden( true );\n");
}
