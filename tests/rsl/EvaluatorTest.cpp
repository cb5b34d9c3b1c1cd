/*
 * Runs shaders on a small patch of four points and compares the results with numbers worked out by
 * hand. Most cases wrap a few statements with redOf, which gives the red of Ci at each point,
 * where s is 0, 0.25, 0.5 and 0.75. The others attach shaders to a Patch by role, run the batch
 * role by role and read the values back, since one role may use what an earlier one has left.
 * TestWorld stands for the renderer: it collects the warnings and decides about cancelling and
 * running out of time.
 */
#include "rsl/Patch.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace rsl;
using glm::vec3;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

// Points in one run may branch, loop and return differently, and none may disturb another. In the
// fourth case continue still performs i += 1, so each point sums 0 to 3 without its own n: 6 - n.
// In the case with (a = 5), the assignment happens only where n > 0. At n = 3 the test 5 > 5
// fails, so Ci is 0 + 5, while n = 0 skips the assignment and gives 1.
TEST(Evaluator, LetsEachPointTakeItsOwnWay)
{
    // n is 0, 1, 2 and 3 at the four points.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"if (n < 1) Ci = 5; else if (n < 3) Ci = n; else Ci = 9;", {5, 1, 2, 9}},
        {"float a = 7; if (n > 1) a = 1; Ci = a;", {7, 7, 1, 1}},
        {"float i; for (i = 0; i < n; i += 1) Ci += 10; Ci += i;", {0, 11, 22, 33}},
        {"for (float i = 0; ; i += 1) { if (i == n) continue; if (i > 3) break; Ci += i; }", {6, 5, 4, 3}},
        {"float i = 0; while (i < 9) { i += 1; while (1) { if (i > n) break 2; continue 2; } Ci = -99; } Ci += i;",
         {1, 2, 3, 4}},
        {"float i; for (i = 0; i < 3; i += 1) { float fresh; fresh += n; Ci += fresh; }", {0, 3, 6, 9}},
        {"Ci = n == 1 ? 4 : n > 2 ? color(8, 0, 0) : n;", {0, 4, 2, 8}},
        {"float a = 0; if (n > 0 && (a = 5) > n + 2 || n == 0) Ci = 1; Ci += a;", {1, 6, 6, 5}},
        {"Ci = 1; if (n > 1) return; Ci = 2;", {2, 2, 1, 1}},
        {"string a = \"x\"; if (n > 1) a = concat(a, \"y\"); Ci = a == \"xy\";", {0, 0, 1, 1}},
        {"Ci = spline(n > 1 ? \"linear\" : \"bezier\", 0.5, 0, 0, 8, 16);", {5, 5, 4, 4}},
        {"float a[4] = {5, 6, 7}; a[3 - n] += 10; Ci = a[n] + a[0];", {10, 11, 12, 15}},
        {"float all = noise(P + 0.3); if (n != 1) Ci = all == noise(P + 0.3) && all != 0.5;", {1, 0, 1, 1}},
        {"point p = (1, 2, n); p = (p[2], p[0], 0); p[n > 1] += 10; Ci = p[0] + 2 * p[1];", {12, 13, 24, 25}},
        {"color c[2]; setcomp(c[mod(n, 2)], 0, n); Ci = c[1];", {0, 1, 0, 3}},
    };
    // The results are compared exactly, which works because they are small numbers that a float
    // holds without rounding.
    for (const auto& [statements, expected] : cases)
        EXPECT_EQ(redOf(std::string("float n = floor(4 * s);") + statements), expected) << statements;
}

// Parameters are copies unless marked output: with n = 1, b grows to 2 and goes out through x,
// while y stays 1, which gives 21. extern finds variables by where the function is written, so add
// uses the outer n even when called beside an n of 50. Overloads may differ in the return type
// alone: the float a gets 1, the color Ci gets 2, and 2 + 10 + 100 is 112.
TEST(Evaluator, CallsFunctions)
{
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"float f(float x) { float i; for (i = 0; i < 9; i += 1) if (i >= x) return i * i; return -1; } Ci = f(n);",
         {0, 1, 4, 9}},
        {"void f(output float a; float b) { b += 1; a = b; } float x, y = n; if (n > 0) f(x, y); Ci = 10 * x + y;",
         {0, 21, 32, 43}},
        {"float sum = 0; void add() { extern float sum, n; sum += n; } add(); { float n = 50; add(); } Ci = sum;",
         {0, 2, 4, 6}},
        {"float f(float x) { float g() { extern float x; return 2 * x; } return g() + 1; } Ci = f(f(n));",
         {3, 7, 11, 15}},
        {"float f(float x) { return 1; } float f(color x) { return 2; } Ci = 10 * f(n) + f(Cs);", {12, 12, 12, 12}},
        {"float f() { return 1; } color f() { return 2; } float a = f(); Ci = f(); Ci += 10 * a + 100 * float f();",
         {112, 112, 112, 112}},
        {"float sin(float x) { return x; } Ci = sin(n);", {0, 1, 2, 3}},
        {"void last(output float a[]) { a[arraylength(a) - 1] = 4; } float b[2 + 1]; last(b); Ci = b[2];",
         {4, 4, 4, 4}},
        {"void set(output float a) { a = 9; } float b[4]; set(b[n]); Ci = b[2];", {0, 0, 9, 0}},
    };
    for (const auto& [statements, expected] : cases)
        EXPECT_EQ(redOf(std::string("float n = floor(4 * s);") + statements), expected) << statements;
}

TEST(Evaluator, ChoosesTheNoiseByItsContext)
{
    // A float noise fills all channels alike, while a color noise differs between them, so
    // comparing red and green tells which was chosen. The shift by 0.37 keeps the points off whole
    // numbers, where lattice noise typically has one fixed value.
    const auto isGrey = [](const std::string& statements) {
        TestWorld world;
        const vec3 color = Patch().shade(world, "point p = P + 0.37;" + statements)[1];
        return color.r == color.g;
    };
    // The wish for a color passes down through arithmetic with plain numbers.
    for (const char* colored : {"Ci = noise(p);", "Ci = 2 * noise(p) - 1;", "Ci = Cs * color noise(p);"})
        EXPECT_FALSE(isGrey(colored)) << colored;
    // Next to a color operand the noise is taken as a float, even though the result goes into a
    // color.
    for (const char* grey : {"Ci = float noise(p);", "Ci = noise(p) * Cs;", "Ci = mix(Cs, 0, noise(p));"})
        EXPECT_TRUE(isGrey(grey)) << grey;
}

TEST(Evaluator, Differentiates)
{
    // The patch measures 2 by 3, hence the area of 6 and the 3 for Dv(P). t is 0.5 at all four
    // points, so Deriv(x * x, x), which is 2x, starts at 1 and not at 0.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"Ci = Du(s * s);", {0, 0.5F, 1, 1.5F}},
        {"Ci = ycomp(Dv(P)) + Dv(s);", {3, 3, 3, 3}},
        {"float x = s + t; Ci = Deriv(x * x, x);", {1, 1.5F, 2, 2.5F}},
        {"Ci = area(P) / (du * dv);", {6, 6, 6, 6}},
        {"Ci = filterstep(0.5, s) + filterstep(0.5, 0, 2);", {0.75F, 0.75F, 1.25F, 1.75F}},
        // The third point's neighbour lies across the edge.
        {"if (s <= 0.5) Ci = Du(3 * s); else Ci = Du(-s);", {3, 3, 3, -1}},
    };
    // The tolerance allows for derivatives that are taken from differences in float.
    for (const auto& [statements, expected] : cases)
        EXPECT_THAT(redOf(statements), Pointwise(FloatNear(0.003F), expected)) << statements;
}

TEST(Evaluator, DisplacesTheNormalToTheSideOfTheSurface)
{
    // The third point starts at (1, 1.5, 5) with the normal (0, 0, -1), and moves by its x of 1 to
    // z = 4. The slope has the normals (1, 0, 1) and (-1, 0, -1), and the one on the side of the
    // old normal is expected.
    const std::string ramp = "displacement a() { P += N * xcomp(P); N = normalize(calculatenormal(P)); }";
    TestWorld world;
    Patch patch;
    patch.attach(Role::Displacement, ramp);
    ASSERT_TRUE(patch.batch.run(Role::Displacement, world));
    EXPECT_TRUE(isNear(patch.values(Triple::P)[2], {1, 1.5F, 4}));
    EXPECT_TRUE(isNear(patch.shade(world, "Ci = color Ns;")[2], glm::normalize(vec3(-1, 0, -1)), 1e-3F));

    // Without neighbours there are no differences to take a new normal from, so the old one must
    // remain.
    Patch withoutNeighbours(false);
    withoutNeighbours.attach(Role::Displacement, ramp);
    ASSERT_TRUE(withoutNeighbours.batch.run(Role::Displacement, world));
    EXPECT_EQ(withoutNeighbours.values(Triple::N)[2], vec3(0, 0, -1));
}

TEST(Evaluator, BindsParametersInShaderSpace)
{
    TestWorld world;
    Patch patch;
    // Shader space lies 100 along z. given and own are points and each pick up the 100, whereas
    // direction is declared a vector and is only rotated, even though its value is passed as a
    // point. Together they make (1, 1, 201).
    Shader& shader = patch.attach(Role::Surface, R"(
        surface a(float k = 1, twice = 2 * k; color c = 0; string name = "";
                  point given = 0, own = point "shader" (1, 0, 0); vector direction = 0)
        {
            Ci = (twice, name == "set", comp(c, 2));
            Oi = color (given + own + direction);
        })",
                                  glm::translate(glm::mat4(1), vec3(0, 0, 100)));
    // The default of twice refers to k and has to use the value set here: 2 * 4 is 8. A single
    // number is accepted for a color and fills all its channels.
    EXPECT_TRUE(shader.set("k", Value::number(4)) && shader.set("c", Value::number(0.5F)));
    EXPECT_TRUE(shader.set("name", Value::string("set")));
    EXPECT_TRUE(shader.set("given", Value::triple(BaseType::Point, {0, 1, 0})));
    EXPECT_TRUE(shader.set("direction", Value::triple(BaseType::Point, {0, 0, 1})));
    // A refused value must leave the earlier one in place, as k is still 4 in the result below.
    EXPECT_FALSE(shader.set("k", Value::string("no")) || shader.set("k", Value::array({1, 2})));
    EXPECT_FALSE(shader.set("unknown", Value::number(1)));

    ASSERT_TRUE(patch.batch.run(Role::Surface, world));
    EXPECT_EQ(patch.values(Triple::Ci)[3], vec3(8, 1, 0.5F));
    EXPECT_EQ(patch.values(Triple::Oi)[3], vec3(1, 1, 201));
}

TEST(Evaluator, PassesMessagesBetweenShaders)
{
    TestWorld world;
    Patch patch;
    patch.attach(Role::Displacement, "displacement bumps(output varying float height = 0) { height = s; }");
    patch.attach(Role::Atmosphere, "volume fog(float density = 1) { Ci *= 2; }").set("density", Value::number(7));
    // The displacement has to run before the surface, which reads the height it computes. The
    // density is a parameter and can be read before the atmosphere has run.
    ASSERT_TRUE(patch.batch.run(Role::Displacement, world));
    // found counts the successful calls. Only height and density succeed, and the matching shader
    // name adds 1, which makes 3. A wrong type leaves the variable alone, so wrongType keeps its 5
    // and the second channel is 7 + 5.
    const auto colors = patch.shade(world, R"(
        float height, density; color wrongType = 5;
        float found = displacement("height", height) + atmosphere("density", density) +
                      atmosphere("density", wrongType) + displacement("none", height) + incident("height", height);
        Ci = (height, density + comp(wrongType, 0), found + (shadername("atmosphere") == "fog"));)");
    EXPECT_EQ(colors[3], vec3(0.75F, 12, 3));

    // The atmosphere works on the colors that the surface left and doubles them; the opacity stays
    // at 1.
    ASSERT_TRUE(patch.batch.run(Role::Atmosphere, world));
    EXPECT_EQ(patch.values(Triple::Ci)[3], vec3(1.5F, 24, 6));
    EXPECT_EQ(patch.values(Triple::Oi)[3], vec3(1));
}

TEST(Evaluator, DrawsRandomNumbersWhateverOtherPointsDo)
{
    const auto alone = redOf("Ci = float random();");
    // Only the last point, at s = 0.75, draws an extra number, so only its next draw may change.
    // The others must match the first run.
    const auto others = redOf("if (s > 0.6) Oi = random(); Ci = float random();");
    EXPECT_THAT(others, ElementsAre(alone[0], alone[1], alone[2], testing::Ne(alone[3])));
    EXPECT_NE(alone[0], alone[1]);
}

TEST(Evaluator, ReportsAnIndexOutOfRangeAndGoesOn)
{
    // Out of range are an index past the end, a negative one, one too large for an integer and one
    // that is not a number; 8 * s is in range at the first point only.
    for (const std::string index : {"2", "-1", "8 * s", "1e30", "0 / 0"}) {
        TestWorld world;
        const auto reds = redOf("float a[2] = {3, 3};\na[" + index + "] = 3; Ci = a[" + index + "];", world);
        EXPECT_THAT(reds, Each(3));
        EXPECT_THAT(world.warnings, Contains("test.sl:2: index out of range")) << index;
    }
    // At the last two points i is 2 and 3, and the left side of && has to keep a[i] from being
    // evaluated.
    EXPECT_THAT(redOf("float a[2] = {3, 4}, i = 4 * s; if (i < 2 && a[i] > 0) Ci = a[i];"), ElementsAre(3, 4, 0, 0));
}

TEST(Evaluator, StopsAnEndlessLoopAndSwitchesTheShaderOff)
{
    // In the first loop only two of the points are stuck, yet the whole shader is stopped. The
    // second one more than doubles its string in each round, so it must be stopped before the
    // memory runs out.
    for (const std::string loop :
         {"while (s < 0.3) printf(\"\", s);", "string a = \"a\"; for (;;) a = format(\"%s%s%f\", a, a, random());"}) {
        TestWorld world;
        Patch patch;
        patch.attach(Role::Surface, "surface stuck() { Ci = 1; " + loop + " }");
        EXPECT_FALSE(patch.batch.run(Role::Surface, world));
        // The second run fails because the shader stays off, and it adds no second warning.
        EXPECT_FALSE(patch.batch.run(Role::Surface, world));
        EXPECT_THAT(world.warnings, ElementsAre(HasSubstr("\"stuck\" was stopped")));
        // Ci was set to 1 before the loop, but nothing of a stopped shader may remain.
        EXPECT_THAT(patch.values(Triple::Ci), Each(vec3(0)));
    }
}

TEST(Evaluator, StopsWhenTheTimeIsUpAndBlamesOnlyAShaderThatWasRunning)
{
    // The shader would end well within the count.
    const std::string slow = "surface slow() { float i; for (i = 0; i < 1e5; i += 1) Ci += 1; }";
    struct Clock : TestWorld {
        // With a limit of 0 the first look already says that time is up, before the shader has
        // begun. With 1 the first look passes and the second, during the loop, says so. The limit
        // has no initial value and must be set before the run.
        bool isOutOfTime() override { return ++looks > lookAtWhichTimeIsUp; }
        int looks = 0;
        int lookAtWhichTimeIsUp;
    };
    for (const int lookAtWhichTimeIsUp : {0, 1}) {
        Clock world;
        world.lookAtWhichTimeIsUp = lookAtWhichTimeIsUp;
        Patch patch;
        const Shader& shader = patch.attach(Role::Surface, slow);
        EXPECT_FALSE(patch.batch.run(Role::Surface, world));
        if (lookAtWhichTimeIsUp == 0) {
            EXPECT_FALSE(shader.hasRunAway());
            EXPECT_THAT(world.warnings,
                        ElementsAre("the render ran out of time: what was still to be shaded is left out"));
        } else {
            EXPECT_TRUE(shader.hasRunAway());
            EXPECT_THAT(world.warnings, ElementsAre("shader \"slow\" was stopped: the render ran out of time"));
        }
    }
}

TEST(Evaluator, StopsWhenCancelledWithoutBlamingTheShader)
{
    struct : TestWorld {
        bool isCancelled() override { return true; }
    } world;
    Patch patch;
    // The loop has no end, so the run returns only if cancelling is noticed. The shader must not
    // be marked as run away for it.
    const Shader& shader = patch.attach(Role::Surface, "surface a() { for (;;) ; }");
    EXPECT_FALSE(patch.batch.run(Role::Surface, world));
    EXPECT_FALSE(shader.hasRunAway());
}
