/*
 * Checks how lights reach surfaces: the illumination models, illuminance loops, light categories,
 * messages between shaders and a light that never ends. Each test adds light shaders to a
 * TestWorld and shades surface statements in it, mostly through redOf, which gives the red of Ci
 * at the four points. The lights stay in the world from one redOf call to the next, while the
 * patch is new each time. Amounts such as 1, 10 and 100 let a sum tell which lights took part.
 */
#include "rsl/Patch.h"

#include <cmath>

using namespace rsl;
using glm::vec3;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

namespace {

/// A light that shines along +z, onto the front of the patch.
std::string frontLight(const std::string& color, const std::string& parameters = {})
{
    // The parameters go between the parentheses as they are, so a test can give the light the
    // special variables that categories and diffuse or specular selection look at.
    return "light front(" + parameters + ") { solar(vector(0, 0, 1), 0) Cl = " + color + "; }";
}

} // namespace

TEST(Lighting, StandardModelsFollowTheirFormulas)
{
    TestWorld world;
    // The direction has length 5 and must be normalised: its cosine with the normal is 4 / 5. The
    // weight of 0.5 turns the Cl of 2 into 1, so the results below are the bare formulas.
    world.addLight("light slanted() { solar(vector(3, 0, 4), 0) Cl = 2; }", 0.5F);
    world.addLight("light behind() { solar(vector(0, 0, -1), 0) Cl = 100; }");
    // With neither solar nor illuminate the light has no direction, so it counts for ambient() and
    // stays out of the illuminance loops: the sum below is 101, not 101.25.
    world.addLight("light glow() { Cl = 0.25; }");
    EXPECT_THAT(redOf("Ci = ambient();", world), Each(0.25F));
    EXPECT_THAT(redOf("Ci = diffuse(N);", world), Each(FloatNear(0.8F, 1e-5F)));
    // The half-way vector's cosine is the root of 0.9, so a highlight is 0.9 to half its exponent: 8 / roughness for
    // the renderers' own model, 1 / roughness for the standard one.
    const float highlight = std::pow(0.9F, 16);
    EXPECT_THAT(redOf("Ci = specular(N, N, 0.25);", world), Each(FloatNear(highlight, 1e-5F)));
    EXPECT_THAT(redOf("illuminance(P, N, PI / 2) Ci += Cl * specularbrdf(normalize(L), N, N, 0.25);", world),
                Each(FloatNear(highlight, 1e-5F)));
    EXPECT_THAT(redOf("Ci = specularstd(N, N, 0.25);", world), Each(FloatNear(0.81F, 1e-5F)));
    // The mirrored view direction meets the light at the same cosine of 0.8, and 0.8 squared is
    // 0.64.
    EXPECT_THAT(redOf("Ci = phong(N, N, 2);", world), Each(FloatNear(0.64F, 1e-5F)));
    // Without an axis the loop covers the whole sphere, so the light from behind adds its 100 to
    // the 1 of the slanted one.
    EXPECT_THAT(redOf("illuminance(P) Ci += Cl;", world), Each(101));
    // The slanted light stands acos(0.8), about 0.644, from the normal, just outside a cone of
    // 0.6.
    EXPECT_THAT(redOf("illuminance(P, N, 0.6) Ci += Cl;", world), Each(0));
}

TEST(Lighting, ASpotShinesInItsConeOnThePositionAskedFor)
{
    TestWorld world;
    world.addLight("light spot() { illuminate(point(0, 1.5, 4), vector(0, 0, 1), radians(40)) Cl = 1 / L.L; }");
    // The points lie 1 below the spot along z, at x = 0, 0.5, 1 and 1.5. The cone reaches out to
    // tan(40 degrees) = 0.84, so the last two are dark. At x = 0.5, Cl is 1 / 1.25 = 0.8, and L
    // points from the surface to the light, which adds -0.5.
    EXPECT_THAT(redOf("illuminance(P) Ci += Cl + xcomp(L);", world),
                Pointwise(FloatNear(1e-5F), {1.0F, 0.3F, 0.0F, 0.0F}));
    // diffuse runs the light for P first. The loop then asks for a position 2 away from the spot
    // and must get 1 / 4 at each point, not the results kept from P.
    EXPECT_THAT(redOf("Oi = diffuse(N); illuminance(point(0, 1.5, 6)) Ci += Cl;", world), Each(0.25F));
    // The light has run for only some points when the others ask.
    EXPECT_THAT(redOf("if (s > 0.1) Oi = diffuse(N); Ci = diffuse(N);", world)[0], 1);
}

TEST(Lighting, SelectsLightsByCategory)
{
    TestWorld world;
    world.addLight(frontLight("1"));
    world.addLight(frontLight("10", "string __category = \"key, warm\""));
    // The value set on the shader replaces the default in its source, so this light belongs to
    // "key".
    world.addLight(frontLight("100", "string __category = \"\"")).set("__category", Value::string("key"));
    world.addLight("light glow(string __category = \"ambient\") { Cl = 1000; }");

    // A category is compared as a whole name, so "ke" finds nothing. The ambient light is absent
    // from "-warm" and "*" and joins in only when "ambient" is asked for.
    const std::pair<std::string, float> cases[] = {
        {"", 111},         {"key", 110},           {"warm", 10}, {"-warm", 101}, {"key&-warm", 100},
        {"ambient", 1000}, {"warm|ambient", 1010}, {"*", 111},   {"ke", 0}};
    for (const auto& [category, sum] : cases)
        EXPECT_THAT(redOf("illuminance(\"" + category + "\", P, N, 1) Ci += Cl;", world), Each(sum)) << category;
    // continue and break act on each point by itself. Lights come in the order they were added, so
    // points 1 and 2 reach 1 + 10 and stop, point 3 goes on to 111, and point 0 skips all of them.
    EXPECT_THAT(redOf("illuminance(P) { if (s == 0) continue; Ci += Cl; if (s < 0.6 && Ci == 11) break; }", world),
                ElementsAre(0, 11, 11, 111));
}

TEST(Lighting, LightsAndSurfacesPassMessages)
{
    TestWorld world;
    world.addLight(frontLight("1", "float __nondiffuse = 1"));
    world.addLight(frontLight("10", "float __nonspecular = 1"));
    // diffuse passes over the first light and specular over the second: 10 + 2 * 1 = 12. Swapped,
    // the sum would be 21.
    EXPECT_THAT(redOf("Ci = diffuse(N) + 2 * specular(N, N, 1);", world), Each(12));

    // The light reads said from the surface while it runs, which gives 3, and adds s within solar.
    world.addLight("light asks(output varying float echo = 0) { surface(\"said\", echo); solar() echo += s; }");
    Patch patch;
    // said must be set before the loop, since the light asks for it when illuminance runs it. The
    // two front lights have no echo, so the local 100 is left alone for them. At point 2 that
    // makes 100 + 100 + 3 + 0.5 = 203.5.
    patch.attach(Role::Surface, R"(surface a(output float said = 0) {
        said = 3;
        illuminance(P) { float echo = 100; lightsource("echo", echo); Ci += echo; }
    })");
    ASSERT_TRUE(patch.batch.run(Role::Surface, world));
    EXPECT_EQ(patch.values(Triple::Ci)[2], vec3(203.5F));
}

TEST(Lighting, AnEndlessLightGoesDarkAndTheSurfaceLives)
{
    TestWorld world;
    world.addLight("light stuck() { solar(vector(0, 0, 1), 0) while (1) { Cl += 1; printf(\"\"); } }");
    world.addLight(frontLight("1"));
    // The Cl that the stopped light had piled up is dropped, and the other light still gives its
    // full 1.
    EXPECT_THAT(redOf("Ci = diffuse(N);", world), Each(1));
    EXPECT_THAT(world.warnings, ElementsAre(HasSubstr("\"stuck\" was stopped")));
}
