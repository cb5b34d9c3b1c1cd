/*
 * Each test runs a macro inside a real shader and compares the colour it computes with a value
 * worked out by hand or by a C++ model. The macro's network is turned into source that ends in a
 * printf, a tiny picture is rendered, and the numbers are read back from the log. Surface macros
 * run in the wall's own shader, light macros in a light that the wall's shader calls through
 * ambient(). The inputs, preamble, epilogue, light position and scene objects stay in force until
 * a test changes them, so later expectations build on earlier lines.
 */
#include "support/Files.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/TestStudio.h"

#include <glm/glm.hpp>

#include <numbers>

namespace {

using glm::vec3;
using Id = BuiltinId;
using Constants = std::map<QString, QString>;

constexpr float pi = std::numbers::pi_v<float>;

/// Evaluates macros at one point: the middle of a wall, 4 wide, that faces the camera. There, in camera space,
/// P and I are (0, 0, 10), N is (0, 0, -1), and s and t are 0.5.
class MacroValues : public testing::Test, public TestStudio {
protected:
    // One pixel and a very narrow view keep the shaded points close to the middle of the wall,
    // where the expected values hold.
    MacroValues()
    {
        size = {1, 1};
        kvScene->getViewCamera()->setFieldOfView(1);
    }

    /// An output of a macro in a surface shader whose inputs, by name, have the given constants.
    vec3 inSurface(Id id, const Constants& constants, int output = 0)
    {
        return probe(material(sourceOf(TRootType::Surface, id, constants, output)));
    }

    /// The result of a macro in a light at `lightPosition`, where Cocc starts at 0.8 and Cidiff at 0.1.
    vec3 inLight(Id id, const Constants& constants)
    {
        // The light's shader does the printing. The surface only has to call ambient(), because a
        // light that no surface asks for would not run.
        KvLight* light = addLight(sourceOf(TRootType::Light, id, constants, 0));
        light->setPosition(lightPosition);
        const vec3 value = probe(material("surface lit() { Ci = ambient(); }"));
        // Without this, the next call would run two lights and could read the wrong one's line.
        kvScene->removeNode(light);
        return value;
    }

    /// What a shader prints of its variable `value`.
    vec3 probe(KvMaterial* surface)
    {
        // The wall exists only for this render, so rays of a later probe cannot hit an old one.
        KvNode* wall = addShape(KvShapeKind::Plane, {}, vec3(2), surface);
        wall->setRotation({90, 0, 0});
        render();
        kvScene->removeNode(wall);
        // The bounds-checked value() makes a shader that failed to print end in the count check
        // below, which shows the whole log, instead of an access out of range.
        const QStringList numbers = log.value(0).split(' ');
        EXPECT_EQ(numbers.size(), 3) << log.join('\n');
        return {numbers.value(0).toFloat(), numbers.value(1).toFloat(), numbers.value(2).toFloat()};
    }

    /// Puts a glowing dome, 50 away, around the wall and the camera.
    void addDome() { addShape(KvShapeKind::Sphere, {}, vec3(50), material("surface dome() { Ci = color(1, 2, 3); }")); }

    /// The name, as RSL, of an image whose red is s, and whose green is t or else one half.
    static QString rampMap(bool greenIsT = true)
    {
        // With 256 pixels a side, each step is one level of an 8-bit channel, so a look-up gives
        // back its own texture coordinates as red and green. The constant 128 is about one half of
        // 255.
        QImage image(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x)
                image.setPixel(x, y, qRgb(x, greenIsT ? y : 128, 0));
        }
        return saved(image, greenIsT ? "ramps.png" : "ramp.png");
    }

    /// The same of an image that is (1, 0.6, 0.2) all over.
    static QString flatMap()
    {
        QImage image(2, 2, QImage::Format_RGB32);
        // Divided by 255 these are 1, 0.6 and 0.2, and they have to agree with `flat` below.
        image.fill(qRgb(255, 153, 51));
        return saved(image, "flat.png");
    }

    static constexpr vec3 flat{1, 0.6F, 0.2F};
    // The single spaces between the numbers are what probe() splits at.
    static constexpr auto printValue = R"(printf("%f %f %f", comp(value, 0), comp(value, 1), comp(value, 2));)";

    /// Stands before the generated source.
    QString preamble;
    /// Statements that follow the macro, and may change `value`.
    QString epilogue;
    // In world space the wall is at the origin and the camera on the positive z side, so this
    // light stands in front of the wall.
    vec3 lightPosition{0, 0, 5};

private:
    static QString saved(const QImage& image, const QString& name)
    {
        // The quotes are part of the result, since it is pasted into the shader as a string
        // literal.
        EXPECT_TRUE(image.save(homeFile(name)));
        return '"' + homeFile(name) + '"';
    }

    // Feeds the chosen output to a block that prints it. That block is a MacroAmbient whose code
    // is overwritten below; it serves only as a carrier, and its added third input is %3%.
    QString sourceOf(TRootType type, Id id, const Constants& constants, int output) const
    {
        Network network(type);
        TShaderBlock* macro = network.add(id);
        for (const auto& [name, constant] : constants)
            macro->findInput(name, false)->constant = constant;

        // Macros in lights can change these two as output variables, so their defaults are the
        // starting values that the light tests expect to see scaled or added to.
        const TPortFlags flags = TPortFlag::FixedVariable | TPortFlag::Output | TPortFlag::Varying;
        network.addParameter("Cocc", TDataType::Float, flags)->defaultValue = "0.8";
        network.addParameter("Cidiff", TDataType::Color, flags)->defaultValue = "0.1";

        // A macro's result must be connected, and parameters are declared only if one is.
        TShaderBlock* printer = network.add(Id::MacroAmbient, {macro, network.parameters});
        macro->outputs.at(output)->connect(printer->addInput("value", TDataType::Color));
        printer->evalCode = "0";
        // The conversion to a color lets float results print as three equal numbers. The epilogue
        // stands before the printing so that it can still change `value`.
        printer->initCode = "color value = color(%3%);" + epilogue + "PRINT_VALUE";
        feed(network.root, {printer});
        // The printf is put in after generation because its %f would collide with the %1% marks of
        // block code.
        return preamble + network.source().replace("PRINT_VALUE", printValue);
    }
};

TEST_F(MacroValues, Displace)
{
    // The Strength is an expression on purpose: pasted into a product without brackets, 1 + 1
    // would give another result than 2.
    Constants inputs{{"P", "P"}, {"N", "normal(0.6, 0, -0.8)"}, {"Min", "0.5"}, {"Max", "-1.5"}, {"Strength", "1 + 1"}};
    EXPECT_THAT(inSurface(Id::MacroDisplace, inputs), isNear({0.6, 0, -0.8}));
    EXPECT_THAT(inSurface(Id::MacroDisplace, inputs, 1), isGrey(0));

    // The brightness is 0.3 s + 0.3, so the height is 3 * (2 * (0.3 s + 0.3) - 1.5), and s grows by 1/4 a unit.
    inputs["ValueMap"] = rampMap(false);
    // At s = 0.5 the brightness is 0.45 and the height 3 * (0.9 - 1.5) = -1.8. The slope along x
    // is 3 * 2 * 0.3 / 4 = 0.45.
    const vec3 given(0.6, 0, -0.8);
    const vec3 geometric(0, 0, -1);
    EXPECT_THAT(inSurface(Id::MacroDisplace, inputs, 1), isNear(-1.8F * given));
    // The height does not change along y, so that tangent stays straight. The order of the cross
    // product makes the normal face the camera, like (0, 0, -1).
    const vec3 displaced = glm::normalize(glm::cross(vec3(1, 0, 0) + 0.45F * given, vec3(0, -1, 0)));
    // The macro keeps the difference between the given normal and the geometric one, and adds it
    // to the normal of the displaced surface.
    EXPECT_THAT(inSurface(Id::MacroDisplace, inputs), isNear(displaced + given - geometric));

    inputs["Strength"] = "0";
    EXPECT_THAT(inSurface(Id::MacroDisplace, inputs), isNear(given));
}

TEST_F(MacroValues, GI)
{
    const QString light = R"(light gi(string __category = "%1"; output varying float Cocc = %2;
                                      output varying color Cidiff = color(%2, 1, 0)) { Cl = color(1, 0, %2); })";
    addLight(light.arg("ambient", "0.5"));
    addLight(light.arg("ambient", "0.25"));
    addLight(light.arg("other", "1"));
    addLight(R"(light bare(string __category = "ambient") { Cl = 1; })");

    const Constants inputs{{"P", "P"}, {"AOStrength", "0.8"}, {"IDStrength", "2"}};
    // The factors are 1 - 0.8 * 0.5 = 0.6 and 1 - 0.8 * 0.25 = 0.8. The light of the other
    // category and the one without Cocc change nothing.
    EXPECT_THAT(inSurface(Id::MacroGI, inputs, 0), isGrey(0.6F * 0.8F));
    // This is the sum of Cl over the three ambient lights, the bare one included: blue is 0.5 +
    // 0.25 + 1.
    EXPECT_THAT(inSurface(Id::MacroGI, inputs, 1), isNear({3, 1, 1.75}));
    // This is twice the sum of Cidiff, (0.75, 2, 0), to which the bare light adds nothing.
    EXPECT_THAT(inSurface(Id::MacroGI, inputs, 2), isNear({1.5, 4, 0}));
}

TEST_F(MacroValues, IblLight)
{
    lightPosition = {-1, 2, 2};
    Constants inputs{{"EnvMap", rampMap()}, {"Blur", "0"}, {"Intensity", "3"}, {"Falloff", "-1"}};
    // From camera space to world space z changes its sign, and the macro takes that step after its own.
    for (const auto& [space, z] : {std::pair{R"("camera")", -2.0F}, {R"("world")", 2.0F}}) {
        inputs["EnvSpace"] = space;
        // The unit vector from the light to the wall: the light is 3 away, since 1 + 4 + 4 = 9.
        const vec3 d = vec3(1, -2, z) / 3.0F;
        // The map is laid out by angle: acos(d.z) / (2 pi) is the distance from its centre, 0
        // straight along z and 0.5 for the opposite direction. For z = 2 that is 0.134, which
        // makes r 0.18 and the colour about 1.5 * (0.44, 0.38, 0).
        const float r = std::acos(d.z) / (2 * pi) / std::hypot(d.x, d.y);
        EXPECT_THAT(inLight(Id::MacroIblLight, inputs), isNear(1.5F * vec3(0.5F - d.x * r, 0.5F + d.y * r, 0)));
    }

    inputs["EnvPlanar"] = "1";
    // In this mode the direction plays no part: the result is 1.5 times the ramp's value at (0.5,
    // 0.5).
    EXPECT_THAT(inLight(Id::MacroIblLight, inputs), isNear({0.75, 0.75, 0}));
    inputs["EnvPlanar"] = "2";
    EXPECT_THAT(inLight(Id::MacroIblLight, inputs), isGrey(0));
    EXPECT_THAT(inLight(Id::MacroIblLight, {{"EnvMap", R"("")"}}), isGrey(0));
}

TEST_F(MacroValues, IndirectDiffuse)
{
    Constants inputs{{"Ps", "Ps"}, {"Ns", "N"}, {"GIIDEnvmap", flatMap()}, {"GIIDfilter", "color(1, 0.5, 0.25)"}};
    // Without a strength the macro adds nothing, and Cidiff keeps its default.
    EXPECT_THAT(inLight(Id::MacroIndirectDiffuse, inputs), isGrey(0.1F));
    inputs["GIIDstrength"] = "2";
    EXPECT_THAT(inLight(Id::MacroIndirectDiffuse, inputs), isNear(0.1F + vec3(2, 1, 0.5) * flat));

    addDome();
    inputs["GIIDPointBased"] = "1";
    // The dome takes the place of the map: 0.1 + (2, 1, 0.5) * (1, 2, 3).
    EXPECT_THAT(inLight(Id::MacroIndirectDiffuse, inputs), isNear({2.1, 2.1, 1.6}));
    // With a file as well it reads a point cloud, which here is empty.
    inputs["GIIDfilename"] = R"("cloud.ptc")";
    EXPECT_THAT(inLight(Id::MacroIndirectDiffuse, inputs), isGrey(0.1F));
}

TEST_F(MacroValues, Occlusion)
{
    addDome();
    // The distance has to exceed the dome's 50 for its rays to hit, and they meet the dome from
    // inside.
    Constants inputs{{"Ps", "Ps"}, {"Ns", "N"}, {"GIAOmaxdist", "100"}, {"GIAOhitsides", R"("both")"}};
    EXPECT_THAT(inLight(Id::MacroOcclusion, inputs), isGrey(0));
    inputs["GIAOstrength"] = "0.5";
    inputs["GIAOPointBased"] = "1";
    // The dome covers everything, so a strength of 0.5 leaves half of the initial Cocc of 0.8.
    EXPECT_THAT(inLight(Id::MacroOcclusion, inputs), isGrey(0.8F * 0.5F));
    inputs["GIAOfilename"] = R"("cloud.ptc")";
    EXPECT_THAT(inLight(Id::MacroOcclusion, inputs), isGrey(0));

    inputs.erase("GIAOfilename");
    inputs["GIAOEnvmap"] = flatMap();
    EXPECT_THAT(inLight(Id::MacroOcclusion, inputs), isGrey(0));
    // From here on the probe shows the light's Cl instead of the macro's result.
    epilogue = "value = Cl;";
    EXPECT_THAT(inLight(Id::MacroOcclusion, inputs), isGrey(0));
    // No distance means 3, which stops short of the dome.
    inputs["GIAOmaxdist"] = "0";
    EXPECT_THAT(inLight(Id::MacroOcclusion, inputs), isNear(0.3F * flat));
}

TEST_F(MacroValues, OcclusionOfASurface)
{
    addDome();
    Constants inputs{{"Ps", "P"}, {"Ns", "N"}, {"MaxDist", "100"}};
    EXPECT_THAT(inSurface(Id::MacroOcclusionSurface, inputs), isGrey(1));
    inputs["Strength"] = "0.75";
    // With everything covered, 1 - 0.75 is left.
    EXPECT_THAT(inSurface(Id::MacroOcclusionSurface, inputs), isGrey(0.25F));
    inputs["MaxDist"] = "0";
    // The rays now stop short of the dome, so nothing is occluded at all.
    EXPECT_THAT(inSurface(Id::MacroOcclusionSurface, inputs), isGrey(1));
    inputs["Envmap"] = flatMap();
    EXPECT_THAT(inSurface(Id::MacroOcclusionSurface, inputs), isNear(0.75F * 0.3F * flat));
}

TEST_F(MacroValues, PointShadowByRays)
{
    // The sphere is 2 beside the straight line from the default light to the wall, and its radius
    // is 1, so that light is clear. From (4, 0, 4) the line runs through the sphere's centre, and
    // 1 - 0.75 is left.
    addShape(KvShapeKind::Sphere, {2, 0, 2}, vec3(1));
    Constants inputs{{"ShadowStrength", "0.75"}, {"shadowmap_posx", R"("raytrace")"}, {"Ps", "Ps"}, {"L", "L"}};
    EXPECT_THAT(inLight(Id::MacroPointShadow, inputs), isGrey(1));
    lightPosition = {4, 0, 4};
    EXPECT_THAT(inLight(Id::MacroPointShadow, inputs), isGrey(0.25F));
    inputs["shadowmap_posx"] = R"("")";
    EXPECT_THAT(inLight(Id::MacroPointShadow, inputs), isGrey(1));
}

TEST_F(MacroValues, PointShadowChoosesAFaceOfItsCube)
{
    // There are no shadow maps to read, so the look-up gives its own arguments back: a map's number, blur and bias.
    preamble = R"(
        float numberOf(string map) { return map == "+x" ? 1 : map == "-x" ? 2 : map == "+y" ? 3 : map == "-y" ? 4
                                          : map == "+z" ? 5 : map == "-z" ? 6 : 7; }
        color echo(string map; point p; string a; float samples; string b; float tw; string c; float sw; string d;
                   float blur; string e; float bias) { return color(numberOf(map), blur, bias); }
        color echo(string map; point p; string a; float samples; string b; float tw; string c; float sw; string d;
                   float blur) { return 8; }
        #define shadow echo
    )";
    // At full strength the macro returns one minus the shadow, and this turns it back into what
    // echo() returned.
    epilogue = "value = 1 - value;";
    // The largest component of L, in world space, chooses the face. `emptied` names a face that
    // gets no map, and a `map` of 0 means that no shadow is expected. An emptied posy gives way to
    // the map of negy, while an emptied negy gives none. The last case is a tie between x and y,
    // which selects no face.
    const struct {
        const char *direction, *emptied;
        float map;
    } cases[] = {{"3, 1, -2", "", 1},    {"-3, 1, -2", "", 2},    {"1, 3, 2", "", 3},
                 {"1, -3, 2", "", 4},    {"1, 2, 3", "", 5},      {"1, 2, -3", "", 6},
                 {"1, 3, 2", "posy", 4}, {"1, -3, 2", "negy", 0}, {"2, -2, 1", "", 0}};
    for (const auto& [direction, emptied, map] : cases) {
        Constants inputs{{"ShadowStrength", "1"}, {"Ps", "Ps"}, {"blur", "100"}, {"bias", "0.5"}};
        inputs["L"] = QString(R"(vector "world" (%1))").arg(direction);
        for (const QString face : {"posx", "negx", "posy", "negy", "posz", "negz"}) {
            // Turns posx into +x and negx into -x, the names that numberOf() knows.
            const QString name = (face.startsWith("pos") ? '+' : '-') + face.right(1);
            inputs["shadowmap_" + face] = '"' + (face == emptied ? "" : name) + '"';
        }
        EXPECT_THAT(inLight(Id::MacroPointShadow, inputs), isNear(map > 0 ? vec3(map, 2.3094, 2.5) : vec3(0)))
            << direction << ' ' << emptied;
    }
}

TEST_F(MacroValues, Reflection)
{
    // Of length 1, as reflect() and refract() need, and slanted so that x and y are not both zero.
    const vec3 in(0.48, 0.36, 0.8);
    const vec3 normal(0, 0, -1);
    Constants inputs{{"P", "P"},
                     {"Nn", "N"},
                     {"Nf", "N"},
                     {"In", "vector(0.48, 0.36, 0.8)"},
                     {"ReflectionColor", "color(1, 0.5, 0.25)"},
                     {"RefractionColor", "color(0.5, 1, 1)"}};
    addDome();
    EXPECT_THAT(inSurface(Id::MacroReflection, inputs), isGrey(0));
    inputs["Kr"] = "0.4";
    // The dome's (1, 2, 3) times the reflection colour times 0.4.
    EXPECT_THAT(inSurface(Id::MacroReflection, inputs), isNear({0.4, 0.4, 0.3}));
    inputs["Opacity"] = "color(0, 0.5, 1)";
    inputs["Kt"] = "2";
    // Refraction adds (0.5, 1, 1) * (1, 2, 3) = (0.5, 2, 3). Although Opacity differs by channel,
    // its factor together with Kt is 1 in all three.
    EXPECT_THAT(inSurface(Id::MacroReflection, inputs), isNear({0.9, 2.4, 3.3}));

    // Texture coordinates in a picture of a mirror ball: a ray straight back to the camera is at
    // the centre, one straight ahead on the rim. The reflected ray (0.48, 0.36, -0.8) is sqrt(0.1)
    // = 0.316 of the radius out, at about (0.374, 0.405). A ray along z would make normalize()
    // divide by zero.
    const auto inMirrorBall = [](vec3 ray) {
        const glm::vec2 offCentre = std::sqrt(0.5F * (1 + ray.z)) * glm::normalize(glm::vec2(ray));
        return vec3(0.5F - 0.5F * offCentre, 0);
    };
    inputs["ReflectionTexture"] = inputs["RefractionTexture"] = rampMap();
    const vec3 reflected = 0.4F * vec3(1, 0.5, 0.25) * inMirrorBall(glm::reflect(in, normal));
    const vec3 refracted = vec3(0.5, 1, 1) * inMirrorBall(glm::refract(in, normal, 1 / 1.5F));
    EXPECT_THAT(inSurface(Id::MacroReflection, inputs), isNear(reflected + refracted));

    // An index of 0 reflects totally, a ray's own hit does not reflect, and the back of a surface does nothing.
    inputs["eta"] = "0";
    EXPECT_THAT(inSurface(Id::MacroReflection, inputs), isNear(reflected));
    inputs.erase("eta");
    // Replaces the renderer's query by an assignment, so the macro believes that it is shading the
    // hit of a ray.
    preamble = "#define rayinfo(name, depth) depth = 1\n";
    EXPECT_THAT(inSurface(Id::MacroReflection, inputs), isNear(refracted));
    inputs["Nn"] = "-N";
    EXPECT_THAT(inSurface(Id::MacroReflection, inputs), isGrey(0));
}

/// The terms of the specular models for one light, with a shading normal that differs from the forward one.
struct SpecularTerms {
    float phong() const { return std::pow(glm::dot(glm::reflect(-V, Nf), L), 1 / m); }
    float phong2() const { return std::pow(glm::dot(glm::reflect(-V, N), L), 1 / m); }
    float glossy() const { return std::pow(glm::dot(N, H), 1 / m); }

    float cookTorrance(float fresnel) const
    {
        // The Beckmann distribution of microfacets, with the tangent of the angle between Nf and
        // H.
        const float D = std::exp(-std::pow(std::tan(std::acos(NH)) / m, 2.0F)) / (4 * m * m * std::pow(NH, 4.0F));
        // The two normals are mixed on purpose: the eye's term uses N and the light's term Nf, so
        // a macro that swaps them fails.
        return D * fresnel * std::min({1.0F, 2 * NH * glm::dot(N, V) / VH, 2 * NH * glm::dot(Nf, L) / VH});
    }

    float blinn(float eccentricity, float eta) const
    {
        // An eccentricity of 0.6 gives 1 / -0.64 = -1.5625. The distribution below is then 1 at NH
        // = 1, and an eccentricity of 1 would divide by zero.
        const float E = 1 / (eccentricity * eccentricity - 1);
        const float least = std::min(VN, glm::dot(L, N));
        const float G = least * 2 * NH < VH ? least * 2 * NH / (VH * VN) : 1 / VN;
        return std::pow((E + 1) / (NH * NH + E), 2.0F) * G * glm::mix(eta, 1.0F, std::pow(1 - VH, 3.0F));
    }

    // Members are initialized in this order, so V, L and Nf have to stay above H and the products
    // made from them. V points to the eye and L to the light, and both need length 1.
    vec3 V, L;
    vec3 N{0, 0.28F, -0.96F};
    vec3 Nf{0, 0, -1};
    // The roughness of 0.525 belongs to the Glossiness of 0.25 that the test sets; the two have to
    // change together.
    float m = 0.7F - 0.7F * 0.25F;
    vec3 H = glm::normalize(V + L);
    float NH = glm::dot(Nf, H), VH = glm::dot(V, H), VN = glm::dot(V, Nf);
};

QString toRsl(const char* type, vec3 value)
{
    return QString("%1(%2, %3, %4)").arg(type).arg(value.x).arg(value.y).arg(value.z);
}

TEST_F(MacroValues, Specular2)
{
    const vec3 lightColor(1, 0.5, 0.25);
    // Seen from the front, with the light grazing, and with the eye grazing: the three ways of self-shadowing.
    for (const SpecularTerms& at : {SpecularTerms{{0.6F, 0, -0.8F}, {-0.28F, 0, -0.96F}},
                                    {{0.28F, 0, -0.96F}, {-0.96F, 0, -0.28F}},
                                    {{0.96F, 0, -0.28F}, {-0.28F, 0, -0.96F}}}) {
        SCOPED_TRACE(toRsl("V", at.V));
        removeAll();
        // solar() takes the direction in which the light travels, hence -L.
        KvLight* light = addLight(QString("light sun(float __nonspecular = 0) { solar(%1, 0) Cl = %2; }")
                                      .arg(toRsl("vector", -at.L), toRsl("color", lightColor)));
        // The reflectance is taken from the renderer's own fresnel(), so the C++ model does not
        // have to repeat its formula.
        const float fresnel =
            probe(material(QString("surface f() { float r, t; fresnel(%1, %2, 0.4, r, t); color value = r; %3 }")
                               .arg(toRsl("vector", at.V), toRsl("normal", at.Nf), printValue)))
                .x;
        // With zero here the Cook-Torrance expectations would be black and prove nothing.
        ASSERT_GT(fresnel, 0);

        Constants inputs{{"P", "P"},
                         {"N", toRsl("normal", at.N)},
                         {"Nf", toRsl("normal", at.Nf)},
                         {"Strength", "2"},
                         {"I", toRsl("vector", -at.V)},
                         {"Glossiness", "0.25"},
                         {"Sharpness", "0"},
                         {"eta", "0.4"},
                         {"Eccentricity", "0.6"}};
        // The factor of 2 is the Strength input.
        const auto expectModel = [&](int model, vec3 expected) {
            inputs["Model"] = QString::number(model);
            EXPECT_THAT(inSurface(Id::MacroSpecular2, inputs), isNear(2.0F * expected, 0.001F)) << "model " << model;
        };
        expectModel(1, lightColor * at.phong());
        expectModel(2, lightColor * at.phong2());
        expectModel(3, lightColor * glm::smoothstep(0.54F, 0.9F, at.glossy()));
        // This model leaves out the light's colour, so the result is grey.
        expectModel(4, vec3(at.cookTorrance(fresnel) / (pi * at.VN)));
        expectModel(0, lightColor * at.blinn(0.6F, 0.4F));

        // A sharpness of 0.1 moves both ends of a smoothstep inwards by a twentieth of its width:
        // 0 to 1 becomes 0.05 to 0.95, and 0.54 to 0.9 becomes 0.558 to 0.882.
        inputs["Sharpness"] = "0.1";
        light->getShader(0)->setFloatToken("__nonspecular", 0.25);
        const auto sharpened = [](float x) { return glm::smoothstep(0.05F, 0.95F, x); };
        // Model 2 ignores __nonspecular, whereas the models below lose a quarter of their light to
        // it.
        expectModel(2, lightColor * sharpened(at.phong2()));
        expectModel(3, 0.75F * lightColor * glm::smoothstep(0.558F, 0.882F, at.glossy()));
        expectModel(4, vec3(0.75F * sharpened(at.cookTorrance(fresnel)) / (pi * at.VN)));
        const vec3 blinn = 0.75F * lightColor * sharpened(at.blinn(0.6F, 0.4F));
        // A model number without a formula of its own gives the same result as 0.
        expectModel(7, blinn);

        inputs["Color"] = "color(0.5, 1, 2)";
        inputs["Color Map"] = flatMap();
        inputs["Strength Map"] = rampMap();
        // The ramp contributes 0.5 at the middle of the wall, so the factors are (0.25, 0.3, 0.2)
        // altogether.
        expectModel(0, blinn * vec3(0.5, 1, 2) * flat * 0.5F);
        // A negative strength has to give black, not negative light.
        inputs["Strength"] = "-1";
        expectModel(0, vec3(0));
    }
}

TEST_F(MacroValues, Subsurface)
{
    Constants inputs{{"Ambient Color", "color(1, 0, 0)"},
                     {"Diffuse Color", "color(0, 1, 0)"},
                     {"Specular Color", "color(0, 0, 1)"},
                     {"Subsurface Color", "color(2, 4, 6)"},
                     {"Subsurface Pass", "0"},
                     {"Strength", "0.25"}};
    // Without DELIGHT the subsurface colour is not used, and the other three add up to white.
    EXPECT_THAT(inSurface(Id::MacroSubsurface, inputs), isGrey(1));

    preamble = "#define DELIGHT\n#define subsurface(position) 0.5\n";
    // The strength blends ambient plus diffuse, (1, 1, 0), towards half the subsurface colour, (1,
    // 2, 3), and the specular blue is added afterwards. For 0.25 that is (1, 1.25, 0.75) + (0, 0,
    // 1).
    for (const auto& [strength, value] :
         {std::pair{"0.25", vec3(1, 1.25, 1.75)}, {"1", vec3(1, 2, 4)}, {"0", vec3(1)}}) {
        inputs["Strength"] = strength;
        EXPECT_THAT(inSurface(Id::MacroSubsurface, inputs), isNear(value)) << strength;
    }
    inputs["Subsurface Pass"] = "1";
    // This pass delivers ambient plus diffuse alone.
    EXPECT_THAT(inSurface(Id::MacroSubsurface, inputs), isNear({1, 1, 0}));
}

TEST_F(MacroValues, PlasticHasTheSameHighlightWithItsOwnLightLoop)
{
    addSun({1, 0, 3});
    // Without diffuse light only the highlight is left to compare.
    const Constants inputs{
        {"Nf", "N"}, {"V", "-normalize(I)"}, {"DiffuseStrength", "0"}, {"GlossinessStrength", "0.5"}};
    const vec3 builtIn = inSurface(Id::MacroPlastic, inputs);
    // Two black results would also agree, so the highlight must be visible first.
    EXPECT_GT(builtIn.r, 0.1);
    // Defining PIXIE selects the macro's own light loop instead of the built-in function.
    preamble = "#define PIXIE\n";
    EXPECT_THAT(inSurface(Id::MacroPlastic, inputs), isNear(builtIn));
}

} // namespace
