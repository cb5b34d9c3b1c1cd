/*
 * Small scenes whose colours can be worked out by hand check traced rays, opacity, refraction,
 * volumes and imagers. Shaders turn what they learn, such as a distance or a position, into a
 * colour, and the test computes the same value from the camera ray. The expected numbers rest on a
 * camera at z = 10 that looks towards the origin, so moving it or a wall changes them.
 */
#include "renderer/StudioTest.h"

namespace {

class Tracing : public StudioTest {
protected:
    /// A wall behind the camera, which only rays from the scene can see.
    KvNode* addWallBehind(const QString& body) { return addWall(12, 1000, shading(body)); }
};

TEST_F(Tracing, TranslucentSurfacesAreLaidOverEachOtherAndTheBackground)
{
    options.background = Qt::blue;
    addWall(1, 1, shading("Oi = 0.5; Ci = Oi * color(1, 0, 0);"));
    addWall(0, 1, shading("Oi = color(0.5, 0.5, 0.2); Ci = color(0, 0.5, 0);"));
    // The front wall gives 0.5 red and lets half through. Of the second wall 0.5 * 0.5 = 0.25
    // green remains, and of the blue background 0.5 * (1 - 0.2) = 0.4, as opacity works per
    // channel.
    EXPECT_THAT(renderMiddle(), isNear({0.5, 0.25, 0.4}));
}

TEST_F(Tracing, AMirrorShowsWhatIsBehindTheCamera)
{
    addWall(0, 4, shading("Ci = trace(P, reflect(I, N));"));
    KvNode* behind = addWallBehind(R"(point p = transform("world", P); Ci = color(xcomp(p), ycomp(p), 0) / 8;)");
    // A ray that has gone 10 to the mirror goes 12 more to the wall behind, so x and y grow by 22
    // / 10 = 2.2. Negative values are expected as black.
    expectPicture([](const KvRay& ray) { return onWall(ray) * 2.2F / 8.0F; });

    options.background = Qt::blue;
    // Once hidden from specular rays, the wall no longer stops the reflection, which then finds
    // the background.
    behind->getMaterials()[0]->getShader(0)->setIntegerAttrib("visibility", "integer specular", 0);
    EXPECT_THAT(renderMiddle(), isNear({0, 0, 1}));
}

TEST_F(Tracing, RaysKnowTheirDistanceDepthAndType)
{
    addWall(0, 4, shading("Ci = color trace(P, N) + color(0, 0, float trace(P, N) / 24);"));
    addWallBehind(R"(float depth = 0; string type = ""; rayinfo("depth", depth); rayinfo("type", type);
                     Ci = color(depth / 4, type == "specular" ? 1 : 0, 0);)");
    // The first traced ray has depth 1, hence 1 / 4. It travels 12 to the wall, hence 12 / 24.
    EXPECT_THAT(renderMiddle(), isNear({0.25, 1, 0.5}));
}

TEST_F(Tracing, FacingMirrorsEndHoweverManyRaysTheySend)
{
    size = {1, 1};
    // Under the sanitizers this one pixel takes about a minute, more than a render is given.
    options.shadingTimeLimit = std::chrono::minutes(5);
    const QString mirror = "float i; Ci = 0.1; for (i = 0; i < %1; i += 1) Ci += trace(P, reflect(I, N));";
    addWall(0, 1000, shading(mirror.arg(1)));
    addWallBehind(mirror.arg(1));
    // Each surface on the path adds 0.1, so 0.5 means the first hit and four reflections.
    EXPECT_THAT(renderMiddle(), isGrey(0.5F));

    removeAll();
    // With the same depth, 100 rays per hit would grow to 100^4, a hundred million. The sum
    // exceeds 1 and is clamped to white, and nothing may be logged.
    addWall(0, 1000, shading(mirror.arg(100)));
    addWallBehind(mirror.arg(100));
    EXPECT_THAT(renderMiddle(), isGrey(1));
    EXPECT_EQ(log, QStringList());
}

TEST_F(Tracing, OcclusionAndBouncedLightFollowTheFormFactor)
{
    // A ball of radius 1 whose centre is 2 above a point hides (1/2)^2 of its cosine-weighted sky.
    options.quality = KvRenderOptions::Quality::Full;
    size = {3, 3};
    kvScene->getViewCamera()->lookAt({0, 1, 10}, {0, 0, 0});
    kvScene->getViewCamera()->setFieldOfView(0.1);
    // The red ball of brightness 2 fills a quarter of the sky, which gives 0.5. Its lowest point
    // is 1 above the floor, so with a "maxdist" of 0.9 nothing is hidden.
    addShape(KvShapeKind::Plane, {}, glm::vec3(4),
             shading(R"(Ci = indirectdiffuse(P, N, 1024) + color(0, occlusion(P, N, 1024),
                                                                 occlusion(P, N, 1024, "maxdist", 0.9));)"));
    addShape(KvShapeKind::Sphere, {0, 2, 0}, glm::vec3(1), shading("Ci = color(2, 0, 0);"));
    EXPECT_THAT(renderMiddle(), isNear({0.5, 0.25, 0}, 0.03F));
}

TEST_F(Tracing, PlainGlassBendsBySnellsLaw)
{
    KvNode* slab = addShape(KvShapeKind::Box, {0, 0, 3}, {10, 10, 1});
    KvMaterial* glass = slab->getMaterials()[0];
    glass->getOpacityProperty()->setValue(0);
    glass->getShader(0)->setFloatToken("RefractionStrength", 1);
    glass->getShader(0)->setFloatToken("eta", 2);
    addWall(0, 4, shading(R"(Ci = abs(xcomp(transform("world", P))) / 4;)"));
    expectPicture([](const KvRay& ray) {
        // The box reaches from z = 2 to z = 4. A ray covers 6 + 2 = 8 in depth outside it at its
        // own slope and 2 inside at the bent one; 0.5 is the ratio 1 / 2 of the indices.
        const glm::vec3 bent = glm::refract(ray.direction, glm::vec3(0, 0, 1), 0.5F);
        return glm::vec3(std::abs(8 * ray.direction.x / ray.direction.z + 2 * bent.x / bent.z) / 4);
    });
}

class Volumes : public StudioTest {
protected:
    static constexpr auto fog = R"(volume fog(float distance = 10) {
        float thickness = 1 - exp(-length(I) / distance);
        Ci = mix(Ci, color(0, 0, 1), thickness);
        Oi = mix(Oi, color(1, 1, 1), thickness);
    })";

    /// Red, seen through so many times the fog's distance.
    static glm::vec3 fogged(float depth) { return {std::exp(-depth), 0, 1 - std::exp(-depth)}; }

    KvMaterial* red() { return shading("Ci = color(1, 0, 0);"); }
};

TEST_F(Volumes, FogFollowsTheExponential)
{
    addShader(*addCamera(), KvRSLShader::VolumeAtmosphere, fog);

    KvMaterial* wall = red();
    addWall(0, 4, wall);
    // A clear pane cuts the way in two and must change nothing.
    addWall(3, 1, shading("Oi = 0; Ci = 0;"));
    expectPicture([](const KvRay& ray) { return fogged(glm::distance(ray.origin, onWall(ray)) / 10); });

    addShader(*wall, KvRSLShader::VolumeAtmosphere, fog)->setFloatToken("distance", 3);
    // The way to the pane is 7 through the camera's fog, 7 / 10 = 0.7, and the remaining 3 go
    // through the wall's own fog, 3 / 3 = 1. Depths add up because their exponentials multiply.
    EXPECT_THAT(renderMiddle(), isNear(fogged(0.7F + 1)));
}

TEST_F(Volumes, TheInteriorFillsTheWayThroughABody)
{
    addWall(-3, 4, red());
    // The body is clear either by its opacity or by tracing onwards itself. The middle ray crosses
    // 2 units in both cases, which is once the fog's distance.
    for (const char* body : {"Oi = 0; Ci = 0;", "Ci = trace(P, I);"}) {
        KvMaterial* clear = shading(body);
        addShader(*clear, KvRSLShader::VolumeInterior, fog)->setFloatToken("distance", 2);
        KvNode* ball = addSphere(clear);
        EXPECT_THAT(renderMiddle(), isNear(fogged(1))) << body;
        kvScene->removeNode(ball);
    }
}

TEST_F(Volumes, TheExteriorFillsTheWayOfAReflection)
{
    KvMaterial* mirror = shading("Ci = trace(P, reflect(I, N));");
    addShader(*mirror, KvRSLShader::VolumeExterior, fog);
    addWall(0, 4, mirror);
    addWall(15, 100, red());
    // Only the 15 units from the mirror to the red wall are foggy: 15 / 10.
    EXPECT_THAT(renderMiddle(), isNear(fogged(1.5F)));
}

TEST_F(Volumes, AnImagerSeesEachPixelWithItsCoverage)
{
    options.background = Qt::white;
    addWall(0, 1, shading("Oi = 0.5; Ci = color(2, 0, 0);"));
    addShader(*addCamera(), KvRSLShader::Imager, R"(imager backdrop() {
        float format[3];
        option("Format", format);
        Ci = Ci / 4 + (1 - alpha) * color(0, xcomp(P) / format[0], t);
        alpha = 1;
    })");

    const QImage picture = render();
    // Ci reaches the imager unclamped and without the white background: 2 / 4 = 0.5 red. The
    // uncovered half adds 0.5 * 32.5 / 65 = 0.25 to green and to blue.
    EXPECT_THAT(pixelColor(picture, {32, 32}), isNear({0.5, 0.25, 0.25}));
    EXPECT_THAT(pixelColor(picture, {64, 6}), isNear({0, 64.5 / 65, 0.1}));
}

} // namespace
