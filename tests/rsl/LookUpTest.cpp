/*
 * Checks what shaders look up outside themselves: textures, environments, traced rays, shadows and
 * occlusion. WalledWorld answers with a geometry simple enough to work out by hand, and
 * EchoTexture returns its own arguments, so the colour in Ci shows which coordinates, widths and
 * angles the library passed on. The patch points lie at x = 0, 0.5, 1 and 1.5 on z = 5 with their
 * normal towards -z, so rays along N meet the wall from points 2 and 3 only.
 */
#include "rsl/Patch.h"

#include "rsl/Texture.h"

using namespace rsl;
using glm::vec3;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

namespace {

/// Shows what it is asked for: the coordinates and the widths, or the direction and the angle.
struct EchoTexture : Texture {
    glm::ivec2 resolution() const override { return {64, 32}; }
    int channels() const override { return 4; }
    bool isEnvironment() const override { return false; }
    // Channels 0 and 1 are the coordinates, 2 and 3 the widths. A test picks a channel by index to
    // see one of them.
    glm::vec4 sample(glm::vec2 st, glm::vec2 width) const override { return {st, width}; }
    glm::vec4 sampleDirection(vec3 direction, float angle) const override { return {direction, angle}; }
};

/// A red wall at z = 3, two in front of the patch, that covers x > 0.75 and lets a quarter of the light through.
struct WalledWorld : TestWorld {
    // The map holds a pointer to this object's own member, so a copied world would still point at
    // the texture of the first.
    WalledWorld() { textures["echo"] = &echo; }

    static std::optional<float> distanceToWall(const Ray& ray)
    {
        // Solves for z = 3 along the ray, in units of the direction's length. A ray parallel to
        // the wall divides by zero, and the infinity or NaN that results fails one of the
        // comparisons below, so it counts as a miss.
        const float distance = (3 - ray.origin.z) / ray.direction.z;
        const bool hit = distance > ray.bias && distance < ray.maxDistance;
        return hit && (ray.origin + distance * ray.direction).x > 0.75F ? std::optional(distance) : std::nullopt;
    }

    void trace(std::span<const Ray> rays, RayPurpose /*purpose*/, std::span<Hit> hits) override
    {
        // Only hits are written; for a ray that misses, the entry stays as the caller prepared it.
        for (size_t i = 0; i < rays.size(); ++i) {
            if (const auto distance = distanceToWall(rays[i]))
                hits[i] = {*distance, {1, 0, 0}, vec3(0.75F)};
        }
    }

    void transmit(std::span<const Ray> rays, std::span<vec3> passed) override
    {
        // Multiplies instead of assigning, so that what the caller already had in passed is kept.
        for (size_t i = 0; i < rays.size(); ++i)
            passed[i] *= distanceToWall(rays[i]) ? 0.25F : 1;
    }

    EchoTexture echo;
};

} // namespace

TEST(Textures, AreSampledOverWhatAPixelCovers)
{
    constexpr float step = Patch::step;
    // The values are for point 1, where s is 0.25. The width of 4 * s is 4 steps, doubled by
    // "swidth". Starting at channel 2, the two widths 0 and 0.5 are left and "fill" supplies the
    // missing third. Four corners give their centre, (0.5, 2), and their extent. Directions are
    // normalised: (0, 3, 4) becomes (0, 0.6, 0.8). Du divides by du, so 3 * s has the slope 3.
    // textureinfo on a missing texture gives 0.
    const std::pair<std::string, vec3> cases[] = {
        {"texture(\"echo\")", {0.25F, 0.5F, step}},
        {"texture(\"echo\", 4 * s, 1, \"swidth\", 2, \"filter\", \"box\")", {1, 1, 8 * step}},
        {"texture(\"echo\"[2], s, t, \"width\", 0, \"tblur\", 0.5, \"fill\", 7)", {0, 0.5F, 7}},
        {"Cs * texture(names[1][1])", vec3(0.5F)},
        {"texture(names[1], 0, 0, 1, 0, 0, 4, 1, 4)", {0.5F, 2, 1}},
        {"environment(\"echo\", vector(0, 3, 4))", {0, 0.6F, 0.8F}},
        {"float environment(\"echo\"[3], N, \"blur\", 0.1)", vec3(0.1F)},
        {"Du(float texture(\"echo\", 3 * s, t))", vec3(3)},
        {"(textureinfo(\"echo\", \"resolution\", size), size[1], textureinfo(\"none\", \"resolution\", size))",
         {1, 32, 0}},
    };
    WalledWorld world;
    for (const auto& [expression, expected] : cases) {
        const auto colors =
            Patch().shade(world, "string names[2] = {\"\", \"echo\"}; float size[2]; Ci = " + expression + ';');
        EXPECT_TRUE(isNear(colors[1], expected, 1e-5F)) << expression;
    }
    // This also covers textureinfo on "none": asking about a texture that is missing is no cause
    // for a warning.
    EXPECT_THAT(world.warnings, testing::IsEmpty());
}

TEST(Textures, AMissingOneIsBlackAndReported)
{
    WalledWorld world;
    // The name varies from point to point. The points that name "echo" must get their sample of 1
    // even though others in the same call name a texture that is not there.
    EXPECT_THAT(redOf("Ci = texture(s < 0.3 ? \"echo\" : s < 0.6 ? \"lost\" : \"\", 1, 1);", world),
                ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(world.warnings, ElementsAre(HasSubstr("\"lost\" is missing")));
}

TEST(Rays, FindWhatLiesInTheirWay)
{
    // The wall is 2 away along N. The float form of trace gives that distance whatever the
    // direction's length, here 7, and a very large number on a miss, which min cuts to 100. A
    // direction of zero hits nothing. For points 2 and 3 the fourth row adds red 1, occlusion 1
    // and opacity 0.75. transmission stops at its second point, so P + N at z = 4 never reaches
    // the wall.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"Ci = trace(P, N);", {0, 0, 1, 1}},
        {"Ci = min(float trace(P, 7 * N), 100);", {100, 100, 2, 2}},
        {"Ci = trace(P, N - N);", {0, 0, 0, 0}},
        {"float hit; color o; Ci = environment(\"raytrace\", N, \"occlusion\", hit, \"opacity\", o) + hit + o;",
         {0, 0, 2.75F, 2.75F}},
        {"Ci = environment(\"raytrace\", N, \"maxdist\", 1);", {0, 0, 0, 0}},
        {"Ci = transmission(P, P + 3 * N);", {1, 1, 0.25F, 0.25F}},
        {"Ci = transmission(P, P + N);", {1, 1, 1, 1}},
    };
    WalledWorld world;
    for (const auto& [statements, expected] : cases)
        EXPECT_EQ(redOf(statements, world), expected) << statements;
}

TEST(Rays, ShadowsReachAsFarAsTheLight)
{
    const auto litBy = [](const std::string& header) {
        // Each header gets its own world, as lights added to a shared one would sum up.
        WalledWorld world;
        world.addLight("light a() { " + header + " Cl = 1 - shadow(\"raytrace\", Ps); }");
        return redOf("illuminance(P) Ci += Cl;", world);
    };
    // A solar light has no position, so its shadow ray goes on past the wall. The second light
    // stands at z = 2, behind the wall, and the third at z = 4, in front of it, where the wall
    // must cast no shadow.
    EXPECT_THAT(litBy("solar(vector(0, 0, 1), 0)"), ElementsAre(1, 1, 0.25F, 0.25F));
    EXPECT_THAT(litBy("illuminate(Ps - (0, 0, 3))"), ElementsAre(1, 1, 0.25F, 0.25F));
    EXPECT_THAT(litBy("illuminate(Ps - (0, 0, 1))"), Each(1));
}

TEST(Rays, OcclusionMatchesTheFormFactor)
{
    // A half-plane whose edge is seen at the angle a from the normal covers (1 + sin a) / 2 of the hemisphere.
    std::vector<float> covered;
    // x is the signed distance of a patch point from the wall's edge at 0.75, and 4 is the square
    // of the wall's distance, so x / sqrt(x * x + 4) is sin a. For x = 0.25 that is 0.124, and
    // 0.562 of the hemisphere is covered.
    for (const float x : {-0.75F, -0.25F, 0.25F, 0.75F})
        covered.push_back((1 + x / std::sqrt(x * x + 4)) / 2);

    WalledWorld world;
    // The wall's red is 1, so the red of the indirect light equals the part covered, and one list
    // of expected values serves all three. The tolerance of 0.01 allows for the error of 1000
    // samples.
    for (const char* statements : {"Ci = occlusion(P, N, 1000);", "Ci = indirectdiffuse(P, N, 1000);",
                                   "float o; indirectdiffuse(P, N, 1000, \"float occlusion\", o); Ci = o;"})
        EXPECT_THAT(redOf(statements, world), Pointwise(FloatNear(0.01F), covered)) << statements;
    // At distance 2 a cone of 0.1 is about 0.2 wide on each side, less than the 0.25 from the
    // nearest points to the edge, so each point sees only wall or none of it.
    EXPECT_THAT(redOf("Ci = occlusion(P, N, 64, \"coneangle\", 0.1);", world), ElementsAre(0, 0, 1, 1));

    // With nothing in reach the environment's mean direction is two thirds of the normal.
    const auto colors = Patch().shade(
        world, "occlusion(P, N, 1000, \"maxdist\", 1, \"environmentmap\", \"echo\", \"environmentcolor\", Ci);");
    // "maxdist" of 1 ends the rays before the wall. EchoTexture returns the direction itself, and
    // its mean weighted by the cosine is 2 / 3 along N, which points to -z.
    EXPECT_TRUE(isNear(colors[3], {0, 0, -2 / 3.0F}, 0.01F));
}

TEST(Rays, WhatNeedsBakedDataGivesZeroAndAWarning)
{
    for (const std::string call :
         {"subsurface(P)", "caustic(P, N)", "photonmap(\"a\", P, N, \"estimator\", 5)",
          "bake3d(\"a\", \"\", P, N, \"radius\", 1)", "shadow(\"map\", P)", "occlusion(P, N, 9, \"pointbased\", 1)"}) {
        WalledWorld world;
        // A result of 1 shows that the call gave 0 and that the shader ran on after it.
        EXPECT_THAT(redOf("Ci = 1 + " + call + ';', world), Each(1)) << call;
        // The matcher takes exactly one warning, so the points of a batch must not each add their
        // own.
        EXPECT_THAT(world.warnings, ElementsAre(HasSubstr("needs baked data"))) << call;
    }
}
