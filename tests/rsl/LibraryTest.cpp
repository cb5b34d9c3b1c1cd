/*
 * Checks the operators and built-in functions of the shading language by running small expressions
 * as surface shaders and comparing the colour they leave in Ci. Tables of expressions go through
 * expectValues, which builds a shader around each one, shades a fresh Patch and reads the point
 * where s is 0.5. Declarations that a table shares are passed as its second argument and can use
 * x. Tests that look at warnings, printed text or another point set up a TestWorld themselves and
 * call redOf or Patch::shade. The expected numbers rest on the globals that Patch sets and on the
 * spaces and options that TestWorld answers for.
 */
#include "rsl/Patch.h"

#include <numbers>

using glm::vec3;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// An expression and its value; a number counts as three of itself.
struct Case {
    Case(const char* expression, float value) : expression(expression), value(value) {}
    Case(const char* expression, vec3 value) : expression(expression), value(value) {}

    std::string expression;
    vec3 value;
};

/// Every expression runs twice, since uniform and varying values take different paths: "x" is 0.5 either way.
void expectValues(std::initializer_list<Case> cases, const std::string& before = {})
{
    for (const Case& each : cases) {
        for (const std::string half : {"float x = 0.5;", "float x = s;"}) {
            // A new world for each run keeps the warnings of one expression from being counted
            // against the next.
            TestWorld world;
            // The declaration of x comes first because the text in before may use it, as "point p
            // = (3 * x, 2, 0);" does.
            const auto colors = Patch().shade(world, half + before + "Ci = color (" + each.expression + ");");
            // Point 2 is the one where s is 0.5. At another point the varying x would differ from
            // the uniform one and the two runs could not share an expected value.
            EXPECT_TRUE(isNear(colors[2], each.value)) << half << ' ' << each.expression;
            EXPECT_THAT(world.warnings, testing::IsEmpty()) << each.expression;
        }
    }
}

} // namespace

TEST(Library, Operators)
{
    // The rows pin down precedence as well as results. In the sixth, the cross product is (0, 0,
    // 1) and adding 1 gives (1, 1, 2); if + bound tighter than ^, the result would be (0, -0.5,
    // 1.5). In the first, 1 + 6 - 8 - 1 is -2 only when equal operators group from the left.
    expectValues({{"1 + 2 * 3 - 4 / x - 1", -2},
                  {"-x * -2 + !x + !0", 2},
                  {"(x < 1) + (x >= x) + (x != x) + (1 < 2 == 1)", 3},
                  {"(1, 2, x) * 2 + 1", {3, 5, 2}},
                  {"2 * vector(1, 2, x) . vector(1, 1, 2)", 8},
                  {"vector(x, 0, 0) ^ vector(0, 2, 0) + 1", {1, 1, 2}},
                  {"(color(1, 2, x) == (1, 2, 0.5)) + (color(x) != x) + (\"a\" \"b\" == \"ab\")", 2}});
}

TEST(Library, Mathematics)
{
    // Arguments outside a function's domain must give a number and no warning: acos(1.5) and
    // sqrt(-0.5) are 0, and so is mod by 0. mod takes the sign of its divisor, so mod(-0.5, 2) is
    // 1.5. In the last row the first edge pair gives t = 0.25 and t * t * (3 - 2 * t) = 0.15625,
    // while the equal edges at 0.5 act as a step that x has reached.
    expectValues({{"(sin(x * PI), cos(PI), tan(x * PI / 2))", {1, -1, 1}},
                  {"(asin(x), acos(1 + x), atan(x, -x))", {pi / 6, 0, 3 * pi / 4}},
                  {"(atan(2 * x), radians(360 * x), degrees(x * PI) / 90)", {pi / 4, pi, 1}},
                  {"(pow(4, x), log(exp(x)), log(x, 2))", {2, 0.5F, -1}},
                  {"(sqrt(8 * x), sqrt(-x), inversesqrt(x / 2))", {2, 0, 2}},
                  {"(floor(-x), ceil(x), round(x + 2))", {-1, 1, 3}},
                  {"(abs(-x), sign(-x), sign(x - x))", {0.5F, -1, 0}},
                  {"(mod(-x, 2), mod(5, 4 * x), mod(x, 0))", {1.5F, 1, 0}},
                  {"min(color(0, 1, 2), x) + max(x, 0, color(1, 0, 0), -1)", {1, 1, 1}},
                  {"(min(3, x, 2), max(x, 2), 0)", {0.5F, 2, 0}},
                  {"clamp(color(-1, x, 2), 0, 1)", {0, 0.5F, 1}},
                  {"mix(color(0, 2, 4), 8, x / 2)", {2, 3.5F, 5}},
                  {"step(color(0, 0.5, 1), x)", {1, 1, 0}},
                  {"smoothstep(color(0, 0.5, 1), color(2, 0.5, 2), x)", {0.15625F, 1, 0}}});
}

TEST(Library, Splines)
{
    // The default spline passes through its inner knots only, hence the 9s at the ends that must
    // not show, and a position of 7 is held at the last inner knot. Bezier segments share an end
    // knot: 0.75 over seven knots falls halfway into the second segment, 0, 0, 8, 8, which gives
    // (3 * 8 + 8) / 8 = 4. Hermite knots alternate value and tangent: 8 / 8 + 2 / 2 = 2. Linear
    // skips the end knots of the array of five but uses both when there are only two.
    expectValues({{"(spline(0, 9, 1, 2, 3, 9), spline(x, 9, 1, 2, 3, 9), spline(7, 9, 1, 2, 3, 9))", {1, 2, 3}},
                  {"float spline(x, 0, 0, 16, 0)", 9},
                  {"float spline(\"b-spline\", x - x, 6, 12, 0, 9)", 9},
                  {"float spline(\"bezier\", 1.5 * x, 9, 9, 9, 0, 0, 8, 8)", 4},
                  {"float spline(\"hermite\", x, 0, 8, 2, 0)", 2},
                  {"spline(\"linear\", x / 2, knots)", {1, 0.5F, 0}},
                  {"float spline(\"linear\", x, 2, 4)", 3}},
                 "color knots[] = {9, (1, 0, 0), (1, 1, 0), 0, 9};");
}

TEST(Library, Geometry)
{
    // With x = 0.5, p is (1.5, 2, 0) and 2.5 long. The first faceforward names no reference and
    // falls back on the surface normal: -I has a positive product with (0, 0, -1), so p is
    // flipped. The refraction with ratio 2 would need a sine of 1.2, so it is total reflection and
    // gives 0. ptlined measures to a segment, not an endless line, and to the point itself when
    // both ends coincide.
    expectValues(
        {{"(xcomp(p), comp(p, 2 * x), zcomp(p))", {1.5F, 2, 0}},
         {"(length(p), distance(p, point(0, 2, 0)), length(normalize(p - p)))", {2.5F, 1.5F, 0}},
         {"normalize(p)", {0.6F, 0.8F, 0}},
         {"faceforward(p, -I) + faceforward(N, p, -p)", {-1.5F, -2, -1}},
         {"reflect(p, vector(0, 1, 0))", {1.5F, -2, 0}},
         {"refract(normalize(p), vector(0, -1, 0), x)", {0.3F, std::sqrt(0.91F), 0}},
         {"refract(normalize(p), vector(0, -1, 0), 2)", 0},
         {"(ptlined(0, point(9, 0, 0), p), ptlined(0, point(-9, 0, 0), p), ptlined(0, 0, p))", {2, 2.5F, 2.5F}},
         {"rotate(p, PI / 2, point(1, 0, 0), point(1, 0, 1))", {-1, 0.5F, 0}}},
        "point p = (3 * x, 2, 0);");
    // The index 2 * ceil(x) is 2 only at run time, so setcomp must overwrite the 1 that setzcomp
    // stored just before.
    expectValues({{"p", {4, 0.5F, 6}}},
                 "point p; setxcomp(p, 4); setycomp(p, x); setzcomp(p, 1); setcomp(p, 2 * ceil(x), 6);");
    // The first call is a grazing ray with ratio 2, which reflects totally, so total is 1; its kt
    // is overwritten by the second call. That one meets the surface head on: (0.5 / 2.5) squared
    // is 0.04, which leaves 0.96. R is (0, 0, -1) and T is (0, 0, 1), so R + 2 * T is (0, 0, 1),
    // although the incoming vector is only 0.5 long.
    expectValues({{"(kr, kt, total)", {0.04F, 0.96F, 1}}, {"R + 2 * T", {0, 0, 1}}},
                 "float kr, kt, total; vector R, T; fresnel(vector(1, 0, 0.1), N, 2, total, kt);"
                 "fresnel(vector(0, 0, x), N, 1 / 1.5, kr, kt, R, T);");
}

TEST(Library, MatricesActOnRowVectors)
{
    // The translation sits in the last row and the left factor acts first: the origin goes to
    // (0.5, 2, 3) by move and then to (2, 2, 3) by stretch, which scales x by 4. In the other
    // order x would stay 0.5. scale, in contrast, acts before the matrix it is given, so 1 becomes
    // 4 and then 4.5. Normals use the inverse transpose, which turns the x of 1 into 0.25.
    expectValues({{"transform(move, point(1, 1, 1))", {1.5F, 3, 4}},
                  {"vtransform(move, vector(1, 1, 1))", 1},
                  {"(comp(move, 3, 1), comp(transpose(move), 1, 3), determinant(stretch))", {2, 2, 4}},
                  {"transform(move * stretch, point(0))", {2, 2, 3}},
                  {"transform(scale(move, vector(4, 1, 1)), point(1, 0, 0))", {4.5F, 2, 3}},
                  {"transform(1 / move, point(0)) + transform(inverse(move), point(0))", {-1, -4, -6}},
                  {"transform(rotate(matrix 1, x * PI, vector(0, 0, 1)), point(1, 0, 0))", {0, 1, 0}},
                  {"ntransform(stretch, normal(1, 1, 0))", {0.25F, 1, 0}},
                  {"move == translate(matrix 1, vector(0.5, 2, 3))", 1}},
                 "matrix move = (1,0,0,0, 0,1,0,0, 0,0,1,0, x,2,3,1), stretch = 1; setcomp(stretch, 0, 0, 8 * x);");
}

TEST(Library, Spaces)
{
    // World to current doubles and then adds 10 to x, so the point (0.5, 0, 1) becomes (11, 0, 2).
    // A vector is not moved, and a normal is halved where a vector is doubled. A single space name
    // in transform means from current to that space. depth places z = 5 between the clipping
    // planes 1 and 11: 4 / 10.
    expectValues({{"point \"world\" (x, 0, 1)", {11, 0, 2}},
                  {"vector \"world\" (x, 0, 1)", {1, 0, 2}},
                  {"normal \"world\" (x, 0, 1)", {0.25F, 0, 0.5F}},
                  {"transform(\"world\", point(12, x, 0))", {1, 0.25F, 0}},
                  {"transform(matrix \"world\" 1, point(12, x, 0))", {1, 0.25F, 0}},
                  {"transform(\"world\", \"camera\", point(x, 0, 0))", {11, 0, 0}},
                  {"transform(\"world\", translate(matrix 1, x), point(0))", {10.5F, 0.5F, 0.5F}},
                  {"depth(P)", 0.4F}});

    TestWorld world;
    // An unknown space leaves the point as it was, so x is still 2 * 0.5 = 1, and the batch as a
    // whole gives one warning rather than one for each point.
    EXPECT_EQ(redOf("Ci = xcomp(transform(\"moon\", P));", world)[2], 1);
    EXPECT_THAT(world.warnings, ElementsAre(HasSubstr("unknown coordinate system \"moon\"")));
}

TEST(Library, ColorSpaces)
{
    // Hues run from 0 to 1, so 330 degrees is 11 / 12. A grey has no hue or saturation of its own,
    // and both must come out as 0 instead of the result of a division by zero.
    expectValues({{"color \"hsv\" (x, 0.5, 0.8)", {0.4F, 0.8F, 0.8F}},
                  {"ctransform(\"hsv\", color(1, 0, x))", {11 / 12.0F, 1, 1}},
                  {"ctransform(\"hsl\", color(x, 1, x))", {1 / 3.0F, 1, 0.75F}},
                  {"ctransform(\"hsv\", color(x))", {0, 0, 0.5F}},
                  {"ctransform(\"YIQ\", color(x))", {0.5F, 0, 0}},
                  {"ctransform(\"xyY\", color(x))", {0.3127F, 0.329F, 0.5F}}});
    // There and back must give the same colour, which checks the two directions of a conversion
    // against each other without a table of values for each space.
    for (const std::string space : {"\"hsv\"", "\"hsl\"", "\"xyz\"", "\"xyY\"", "\"YIQ\""})
        expectValues({{"back", {0.2F, 0.5F, 0.9F}}},
                     "color back = ctransform(" + space + ", \"rgb\", ctransform(" + space + ", color(0.2, x, 0.9)));");
}

TEST(Library, NoiseIsSmoothAndFillsItsRange)
{
    for (const std::string call :
         {"noise(x)", "noise(x, 0.3 * x)", "noise(P + x)", "noise(P + x, x)", "pnoise(x, 50)"}) {
        TestWorld world;
        // The call is wrapped in a function whose parameter is also named x, so that the loop can
        // sample it at about 570 places from -20 to 20. low starts at 1 and high at 0, the far
        // ends of the range, so that samples can only widen the span. The period of 50 for pnoise
        // is longer than the stretch sampled.
        const vec3 found = Patch().shade(world, "float f(float x) { return " + call + R"(; }
            float i, low = 1, high = 0, jump = 0;
            for (i = -20; i < 20; i += 0.07) {
                low = min(low, f(i)); high = max(high, f(i)); jump = max(jump, abs(f(i) - f(i + 0.001)));
            }
            Ci = (low, high, jump);)")[1];
        // The samples must stay within 0 to 1, reach below 0.35 and above 0.65, and change by less
        // than 0.01 over a step of 0.001.
        EXPECT_TRUE(found.x >= 0 && found.x < 0.35F && found.y > 0.65F && found.y <= 1 && found.z < 0.01F)
            << call << ": " << found.x << ' ' << found.y << ' ' << found.z;
    }
    // Noise is 0.5 at whole coordinates. The pnoise rows compare places that lie whole periods
    // apart, such as 8 for a period of 4, with a shift of -4 among them. cellnoise takes the
    // floor: 0.5 and 0.9 share a cell, but -0.5 lies in the one below, which truncation would
    // merge with it. wnoise fades to 0 once the width is half a cell.
    expectValues(
        {{"noise(point(2 * x, 2, -3))", 0.5F},
         {"color pnoise(x, 0.3, 4, 3) - color pnoise(x - 8, 3.3, 4, 3)", 0},
         {"color pnoise(P + 0.2, point(2, 3, 4)) - color pnoise(P + (2.2, 3.2, -3.8), point(2, 3, 4))", 0},
         {"(cellnoise(x) == cellnoise(0.9), cellnoise(x) == cellnoise(-x), cellnoise(-0) == cellnoise(x))", {1, 0, 1}},
         {"(wnoise(P + 0.3, 0) != 0, wnoise(P + 0.3, x), 0)", {1, 0, 0}}});
}

TEST(Library, Strings)
{
    TestWorld world;
    redOf(R"(printf("%s|%5.2f|%-4d|%03d|%g|%c|%%|%f\n", concat("a", "b", "c"), PI, 2.9, -7, 0.5, color(1, 0, 0));
             if (s > 0.3) printf(format("%.2f ", s));)",
          world);
    // %d cuts 2.9 down to 2 and %c prints the three components. The first call has only uniform
    // arguments and prints once; the second prints once each for s = 0.5 and 0.75. The neighbour
    // lanes, which also pass the test on s, must print nothing.
    EXPECT_EQ(world.printed, "abc| 3.14|2   |-07|0.5|1.000000 0.000000 0.000000|%|\n0.50 0.75 ");
    // shadername() gives "test" because Patch::shade wraps the statements in a surface of that
    // name.
    expectValues({{"(match(\"^a.c\", \"abcd\"), match(\"^b\", \"abc\"), shadername() == \"test\")", {1, 0, 1}}});
}

TEST(Library, QueriesLeaveTheVariableAloneWhenTheyFail)
{
    // The components are evaluated from left to right, so size is filled before size[1] is read.
    // In the second row three numbers do not fit into a single float and no attribute is called
    // "Format": both calls give 0, and one keeps its 7.
    expectValues({{"(option(\"Format\", size), size[1], rayinfo(\"type\", type) + (type == \"camera\"))", {1, 240, 2}},
                  {"(option(\"Format\", one), attribute(\"Format\", size), one)", {0, 0, 7}}},
                 "float size[3], one = 7; string type;");
}
