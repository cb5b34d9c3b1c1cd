/*
 * Renders small scenes and holds the pixels against geometry that the tests work out on their own,
 * with the picker, ray intersections or plain formulas. A shader writes the quantity in question
 * into Ci, so that a colour channel can be read back as a number. The function given to
 * expectPicture() turns a camera ray into the expected colour, and returns nothing where the ray
 * is not to be compared. The scene, size and options belong to the fixture and have to be set
 * before the render.
 */
#include "kvcore/scene/KvPicker.h"
#include "renderer/StudioTest.h"

namespace {

using Geometry = StudioTest;

TEST_F(Geometry, ThePictureShowsWhatThePickerFinds)
{
    size = {90, 50};
    KvMaterial* red = shading("Ci = color(1, 0, 0);");
    KvMaterial* green = shading("Ci = color(0, 1, 0);");
    addShape(KvShapeKind::Box, {-1, 1, 0}, {2, 1, 1}, red)->setRotation({20, 30, 40});
    addShape(KvShapeKind::Cylinder, {1, 0, 1}, {1, 2, 1}, green);
    kvScene->getViewCamera()->lookAt({4, 3, 8}, {0, 0, 0});

    const QImage picture = render();
    const KvPicker picker(*kvScene->getViewCamera(), size);
    // The null material of the background gets an entry too; its expected colour is black, as
    // neither comparison holds.
    std::map<const KvMaterial*, int> agreeing;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const KvMaterial* picked = picker.pick({x, y}).material;
            ASSERT_THAT(pixelColor(picture, {x, y}), isNear({picked == red, picked == green, 0})) << x << ", " << y;
            ++agreeing[picked];
        }
    }
    // Without this the test could pass on a picture that hardly shows one of the shapes.
    EXPECT_GT(std::min(agreeing[red], agreeing[green]), 100);
}

TEST_F(Geometry, TextureCoordinatesRunRightAndDown)
{
    KvMaterial* coordinates = shading("Ci = color(s, t, u == s && v == t ? 1 : 0);");
    KvNode* wall = addWall(0, 4, coordinates);
    // The wall reaches from -4 to 4, so x = -4 gives s = 0 and x = 4 gives s = 1. The sign of y is
    // turned round because t grows downwards.
    expectPicture([](const KvRay& ray) { return glm::vec3(0.5F + onWall(ray).x / 8, 0.5F - onWall(ray).y / 8, 1); });

    size = {129, 129};
    addSphere(coordinates);
    kvScene->removeNode(wall);
    expectPicture([](const KvRay& ray) -> std::optional<glm::vec3> {
        const auto p = onUnitSphere(ray);
        if (!p)
            return std::nullopt;
        // The point (1, 0, 0) has an angle of 90 degrees around the axis and gives s = 0.75, t =
        // 0.5. The side towards +z has s = 0.5, and the top has t = 0.
        return glm::vec3(0.5F + glm::degrees(std::atan2(p->x, p->z)) / 360, glm::degrees(std::acos(p->y)) / 180, 1);
    });
}

TEST_F(Geometry, DerivativesAndNormalsAgreeOnEveryShape)
{
    // Each channel is 1 where two ways to the same quantity agree.
    KvMaterial* check = shading(R"(
        float tangents = length(Du(P) - dPdu) < 0.25 * length(dPdu) && length(Dv(P) - dPdv) < 0.25 * length(dPdv) ? 1 : 0;
        float normals = normalize(dPdu ^ dPdv) . N > 0.999 && normalize(calculatenormal(P)) . N > 0.9 ? 1 : 0;
        Ci = color(tangents, normals, I . Ng < 0 ? 1 : 0);)");
    kvScene->getViewCamera()->lookAt({3, 2, 5}, {0, 0, 0});
    size = {129, 129};
    for (const KvShapeKind kind : {KvShapeKind::Sphere, KvShapeKind::Plane, KvShapeKind::Box, KvShapeKind::Cylinder}) {
        SCOPED_TRACE(int(kind));
        // Three different factors, since under an even scale a normal transformed like a plain
        // vector would still point the right way.
        const glm::vec3 scale(1.5F, 1, 0.75F);
        KvNode* node = addShape(kind, {}, scale, check);
        expectPicture([&](const KvRay& ray) -> std::optional<glm::vec3> {
            // Only rays that hit the shape shrunk to nine tenths are compared, which leaves out
            // the silhouette. Dividing the ray by the scale lets the unscaled shape be tested.
            const glm::vec3 inner = 0.9F * scale;
            return intersectShape(kind, {ray.origin / inner, ray.direction / inner}) ? std::optional(glm::vec3(1))
                                                                                     : std::nullopt;
        });
        // Moves the shape out of view, so the next one is seen alone.
        node->setPosition({0, 1000, 0});
    }
}

TEST_F(Geometry, ASampleCoversOnePixel)
{
    addWall(0, 4, shading("Ci = sqrt(area(P)) * 4;"));
    // The view is 2 * 10 * tan(20 degrees) high at the wall's distance of 10. Divided by the rows
    // this is the side of one pixel, which the root of area(P) must equal.
    const float pixelWidth = 2 * 10 * std::tan(glm::radians(20.0F)) / float(size.height());
    EXPECT_THAT(renderMiddle(), isGrey(4 * pixelWidth));
}

TEST_F(Geometry, NamedSpaces)
{
    size = {64, 32};
    // The wall stands at z = 1, 9 in front of the camera, and is scaled by 10. For the pixel (40,
    // 5) with its centre at (40.5, 5.5), NDC is about (0.63, 0.17) and screen about (0.53, 0.66).
    const struct {
        const char* color;
        std::function<glm::vec3(glm::vec3 world, glm::vec2 pixel)> expected;
    } cases[] = {
        {R"(transform("world", P) / 8)", [](glm::vec3 p, glm::vec2) { return p / 8.0F; }},
        {R"(transform("camera", P) / 16)", [](glm::vec3 p, glm::vec2) { return glm::vec3(p.x, p.y, 9) / 16.0F; }},
        {R"(transform("object", P))", [](glm::vec3 p, glm::vec2) { return glm::vec3(p.x, 0, -p.y) / 10.0F; }},
        {R"(transform("shader", P))", [](glm::vec3 p, glm::vec2) { return glm::vec3(p.x, 0, -p.y) / 10.0F; }},
        {R"(transform("raster", P) / 64)", [](glm::vec3, glm::vec2 q) { return glm::vec3(q, 1) / 64.0F; }},
        {R"(transform("NDC", P))", [](glm::vec3, glm::vec2 q) { return glm::vec3(q.x / 64, q.y / 32, 1); }},
        {R"(transform("screen", P))", [](glm::vec3, glm::vec2 q) { return glm::vec3(q.x / 16 - 2, 1 - q.y / 16, 1); }},
    };
    for (const auto& [color, expected] : cases) {
        removeAll();
        addWall(1, 10, shading(QString("point p = %1; Ci = color(xcomp(p), ycomp(p), zcomp(p));").arg(color)));
        const QImage picture = render();
        // One pixel lies above the middle and one below. A negative coordinate is clamped to 0 in
        // the picture, so it takes both to see the size and the sign of y.
        for (const QPoint pixel : {QPoint(40, 5), QPoint(44, 25)}) {
            const glm::vec3 value = expected(onWall(rayThrough(pixel), 1), glm::vec2(pixel.x(), pixel.y()) + 0.5F);
            EXPECT_THAT(pixelColor(picture, pixel), isNear(glm::clamp(value, 0.0F, 1.0F))) << color;
        }
    }
}

TEST_F(Geometry, DisplacementTurnsTheNormalAndLeavesTheSurface)
{
    // A ramp that rises by 3 over a width of 4 has the normal (-0.6, 0, 0.8).
    for (const char* setsNormal : {"N = calculatenormal(P);", ""}) {
        // The second round leaves N alone in the displacement shader, and the surface shader must
        // still receive the turned normal.
        removeAll();
        KvMaterial* probe = shading(R"(normal n = ntransform("world", N);
                                       Ci = color(-xcomp(n), zcomp(n), zcomp(P) / 20);)");
        addShader(*probe, KvRSLShader::Displacement,
                  QString("displacement ramp() { P += 3 * s * normalize(N); %1 }").arg(setsNormal));
        addWall(0, 2, probe);
        // The last channel is the depth over 20. The ramp would lift the middle by 1.5 and give
        // 0.425; 0.5 means the surface is still at depth 10.
        EXPECT_THAT(renderMiddle(), isNear({0.6, 0.8, 0.5})) << setsNormal;
    }
}

TEST_F(Geometry, FullQualityBlendsAnEdgeByItsCoverage)
{
    options.quality = KvRenderOptions::Quality::Full;
    // The wall reaches 4 to either side, so moving it by 4 puts its left edge through the centre
    // of the middle pixel, which is then half covered.
    addWall(0, 4, shading("Ci = 1;"))->setPosition({4, 0, 0});
    const QImage picture = render();
    EXPECT_THAT(pixelColor(picture, {31, 32}), isGrey(0));
    EXPECT_THAT(pixelColor(picture, {32, 32}), isGrey(0.5F));
    EXPECT_THAT(pixelColor(picture, {33, 32}), isGrey(1));
}

} // namespace
