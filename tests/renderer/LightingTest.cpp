/*
 * Compares lit and shadowed surfaces with brightness that can be worked out by hand: cosines,
 * projected outlines, products of opacities and the share of the sky that a light fills. The tests
 * place a matte surface and a light, and check either the middle pixel or, through
 * expectPicture(), every ray that the given function has an answer for. The shadow tests share one
 * arrangement of wall, ball and sun, which build() sets up anew for each variation.
 */
#include "renderer/StudioTest.h"

namespace {

using Lighting = StudioTest;

TEST_F(Lighting, AMatteSphereFollowsTheCosine)
{
    size = {129, 129};
    const glm::vec3 towardsSun = glm::normalize(glm::vec3(2, 1, 1));
    addSphere(material(matte));
    KvLight* sun = addSun(towardsSun);
    sun->getColorControl()->setColorValue(Qt::yellow);
    sun->getIntensityControl()->setValue(0.8);
    expectPicture([&](const KvRay& ray) -> std::optional<glm::vec3> {
        const auto normal = onUnitSphere(ray);
        // Yellow at an intensity of 0.8 gives (0.8, 0.8, 0), which the cosine between normal and
        // sun then scales.
        return normal ? std::optional(glm::vec3(0.8F, 0.8F, 0) * glm::dot(*normal, towardsSun)) : std::nullopt;
    });
}

TEST_F(Lighting, AHeadLampShinesUntilThereIsALight)
{
    addSphere(material(matte));
    EXPECT_THAT(renderMiddle(), isGrey(1));
    // This light has no shader and gives no light, but its presence is enough to put the head lamp
    // out.
    kvScene->addNode(std::make_unique<KvShaderLight>());
    EXPECT_THAT(renderMiddle(), isGrey(0));
}

TEST_F(Lighting, PointAndSpotLightsShineFromTheirPlace)
{
    addWall(0, 4, material(matte));
    const glm::vec3 place(1, 0, 2);
    // The wall's normal is +z, so the z of the direction to the light is the cosine. The middle
    // gets 2 / sqrt(5), about 0.89, with no loss over the distance.
    const auto cosine = [&](const KvRay& ray) { return glm::normalize(place - onWall(ray)).z; };

    KvLight* bulb = kvScene->addNode(std::make_unique<KvPointLight>());
    bulb->setPosition(place);
    expectPicture([&](const KvRay& ray) { return glm::vec3(cosine(ray)); });

    kvScene->removeNode(bulb);
    // The spot points straight at the wall, so the angle from its axis equals the angle whose
    // cosine lights the wall.
    kvScene->addNode(std::make_unique<KvSpotLight>())->lookAt(place, {1, 0, 0});
    expectPicture([&](const KvRay& ray) -> std::optional<glm::vec3> {
        const float angle = glm::degrees(std::acos(cosine(ray)));
        // The soft rim of the cone is not compared. Inside 24 degrees the light is full, and
        // beyond 30 there is none.
        if (angle > 24 && angle < 30)
            return std::nullopt;
        return glm::vec3(angle < 30 ? cosine(ray) : 0);
    });
}

TEST_F(Lighting, AShaderLightGetsItsPlaceAndItsValues)
{
    addWall(0, 4, material(matte));
    KvLight* light =
        addLight(R"(light fading(float intensity = 0; point from = point "shader" (0, 0, 0); float scale = 0)
                                 { illuminate(from) Cl = scale * intensity / (L . L); })");
    light->setPosition({0, 0, 2});
    light->getShader(0)->setFloatToken("scale", 3);
    // The light is 2 away, so L . L is 4 and 3 / 4 gives 0.75. The token for intensity is not set
    // and defaults to 0 in the shader, so the 1 has to come from the light itself.
    EXPECT_THAT(renderMiddle(), isGrey(0.75F));
}

class Shadows : public StudioTest {
protected:
    /// A ball hangs before a wall, to the right of the picture, and its shadow falls into the middle.
    void build(KvMaterial* ballMaterial)
    {
        wall = material(matte);
        addWall(0, 4, wall);
        // The sun shines along (-1, 0, -1), which carries the centre (6, 0, 6) to the origin of
        // the wall.
        ball = addShape(KvShapeKind::Sphere, {6, 0, 6}, glm::vec3(1), ballMaterial);
        sun = addSun({1, 0, 1});
    }

    // The cosine of 45 degrees, which is what the wall gets from this sun where nothing is in the
    // way.
    static constexpr float lit = 0.7071F;
    // These three point into the scene of the latest build() and have to be set again after
    // removeAll().
    KvMaterial* wall = nullptr;
    KvNode* ball = nullptr;
    KvLight* sun = nullptr;
};

TEST_F(Shadows, FallWhereGeometrySays)
{
    build(nullptr);
    expectPicture([](const KvRay& ray) -> std::optional<glm::vec3> {
        const glm::vec3 p = onWall(ray);
        // At 45 degrees the round shadow is stretched by sqrt(2) along x, hence x^2 / 2 + y^2 = 1.
        // A narrow band along the edge is left out.
        const float ellipse = p.x * p.x / 2 + p.y * p.y;
        return std::abs(ellipse - 1) < 0.01F ? std::nullopt : std::optional(glm::vec3(ellipse < 1 ? 0 : lit));
    });
}

TEST_F(Shadows, CanBeSwitchedOffInManyPlaces)
{
    // Each entry reads the members when it is called, so it acts on the scene just built and not
    // on an earlier one.
    const std::function<void()> switches[] = {
        [this] { sun->setShadowType(KvLight::None); },
        [this] { ball->setCastsShadows(false); },
        [this] { wall->getShader(0)->setFloatToken("__noshadows", 1); },
        [this] { ball->getMaterials()[0]->getShader(0)->setIntegerAttrib("visibility", "integer transmission", 0); },
        [this] { ball->getMaterials()[0]->getShader(0)->setStringAttrib("visibility", "transmission", "transparent"); },
    };
    for (const auto& switchOff : switches) {
        removeAll();
        build(nullptr);
        switchOff();
        EXPECT_THAT(renderMiddle(), isGrey(lit)) << &switchOff - switches;
    }
}

TEST_F(Shadows, TakeTheOpacityOfBothSidesFromOsOrFromTheShader)
{
    KvMaterial* tinted = shading("Oi = color(0, 0.5, 1);");
    tinted->getOpacityProperty()->setValue(0.2);
    build(tinted);
    // The light passes the front and the back of the ball, so what gets through counts twice:
    // green lets 0.5 * 0.5 = 0.25 pass.
    const glm::vec3 byShader = lit * glm::vec3(1, 0.25, 0);
    EXPECT_THAT(renderMiddle(), isNear(byShader));

    // Without the shader the opacity property counts, and 0.2 on both sides leaves 0.8 * 0.8 =
    // 0.64.
    tinted->getShader(0)->setActiveInShadowPass(false);
    EXPECT_THAT(renderMiddle(), isGrey(lit * 0.8F * 0.8F));

    // The attribute has the shader asked again, although it is inactive in the shadow pass.
    tinted->getShader(0)->setStringAttrib("shade", "string transmissionhitmode", "shader");
    EXPECT_THAT(renderMiddle(), isNear(byShader));

    addShader(*tinted, KvRSLShader::Surface, "surface clear() { Oi = 0; }")->setOnlyInShadowPass(true);
    EXPECT_THAT(renderMiddle(), isGrey(lit));
}

TEST_F(Shadows, DoNotFillTheDentsThatASurfaceShaderMakes)
{
    build(shading("Ci = 0;"));
    // The shader lowers its point 0.05 below the wall it belongs to. That wall must not shade the
    // point, and the ball's shadow does not pass here, so it is fully lit.
    KvNode* ground = addWall(3, 0.1F, shading("P -= 0.05 * normalize(N); Ci = diffuse(normalize(N));"));
    EXPECT_THAT(renderMiddle(), isGrey(lit));

    kvScene->removeNode(ground);
    // The point is again lowered below its own wall but now lies in the ball's shadow, which must
    // stay: overlooking the own surface may not overlook the ball.
    addWall(0.01F, 0.1F, shading("P -= 0.005 * normalize(N); Ci = diffuse(normalize(N));"));
    EXPECT_THAT(renderMiddle(), isGrey(0));
}

TEST_F(Shadows, AreNotLiftedByALargeBias)
{
    build(nullptr);
    kvScene->removeNode(sun);
    // The ball is about 8.5 away from the middle. A bias of 50 taken at its word would start the
    // ray beyond it, and the shadow would vanish.
    addLight(R"(light sun() { solar(vector "world" (-1, 0, -1), 0) Cl = 1 - shadow("raytrace", Ps, "bias", 50); })");
    const QImage picture = render();
    EXPECT_THAT(colorAt(picture, {0, 0, 0}), isGrey(0));
    EXPECT_THAT(colorAt(picture, {0, 2, 0}), isGrey(lit));
}

TEST_F(Lighting, AnAreaLightShinesFromAllOfItsShape)
{
    // The rim of a disc of radius r at a height h gives r^2 / (r^2 + h^2) of what a whole sky would. A ball gives
    // (r / h)^2. Each shader scales its samples by the area of its shape.
    const struct {
        KvShapeKind kind;
        glm::vec3 scale;
        // The flat cylinder has two discs of radius 2, together 8 pi, and the unit ball has 4 pi.
        // At a height of 2 the formulas give 4 / 8 = 0.5 and (1 / 2)^2 = 0.25.
        float areaOverPi, expected;
    } cases[] = {{KvShapeKind::Cylinder, {2, 0.0001F, 2}, 8, 0.5F}, {KvShapeKind::Sphere, glm::vec3(1), 4, 0.25F}};

    options.quality = KvRenderOptions::Quality::Full;
    size = {9, 9};
    kvScene->getViewCamera()->lookAt({0, 1, 10}, {0, 0, 0});
    // So narrow a view makes all 81 pixels look at practically the same point, and their average
    // smooths the noise of the samples.
    kvScene->getViewCamera()->setFieldOfView(0.1);
    for (const auto& [kind, scale, areaOverPi, expected] : cases) {
        removeAll();
        // Has no shader and only keeps the head lamp from shining.
        kvScene->addNode(std::make_unique<KvShaderLight>());
        addShape(KvShapeKind::Plane, {}, glm::vec3(4), material(matte));
        KvMaterial* emitter = material(matte);
        addShader(*emitter, KvRSLShader::LightArea, R"(light panel(float size = 0) {
            illuminate(P, N, PI / 2) Cl = size * (normalize(L) . N) / (L . L) * transmission(P, Ps);
        })")
            ->setFloatToken("size", areaOverPi);
        addShape(kind, {0, 2, 0}, scale, emitter);
        const QImage average = render().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_THAT(pixelColor(average, {0, 0}), isGrey(expected, 0.03F)) << int(kind);
    }
}

TEST_F(Lighting, ThePlainMaterialTakesAmbientLightAndGlobalIllumination)
{
    addSphere(nullptr)->getMaterials()[0]->getDiffuseProperty()->setColorValue(Qt::white);
    addLight("light sky() { Cl = 0.4; }");
    EXPECT_THAT(renderMiddle(), isGrey(0.4F));
    addLight(R"(light gi(string __category = "ambient"; output varying float Cocc = 0; output varying color Cidiff = 0)
                { Cocc = 0.5; Cidiff = color(0.3, 0, 0); })");
    // The occlusion of 0.5 halves the ambient 0.4 to 0.2, and the indirect light adds 0.3 to red
    // alone.
    EXPECT_THAT(renderMiddle(), isNear({0.5, 0.2, 0.2}));
}

} // namespace
