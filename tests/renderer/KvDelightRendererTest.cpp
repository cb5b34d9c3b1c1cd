/*
 * Puts the preview renderer through its whole course, from compiling a shader file to the
 * finished, stopped or cancelled picture. Most tests build a scene with a shader, render it, and
 * look at a pixel and at the log that the fixture collects. Faulty, endless or slow shaders must
 * cost no more than their own contribution: the picture still arrives, and the log says why
 * something is left out. Only a render that is asked to stop gives no picture. Compiled shaders
 * live in files, which some tests change or damage between compiling and rendering.
 */
#include "kvcore/KvApp.h"
#include "kvcore/render/KvRenderMgr.h"
#include "renderer/StudioTest.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>

#include <thread>

namespace {

class Renderer : public StudioTest {
protected:
    // Static, so that the case tables can call it from lambdas that capture nothing. The extension
    // includes its dot.
    static QString fileOf(const KvRSLShader& shader, const char* extension)
    {
        return kvApp->getGeneratedShadersPath() + '/' + shader.getShaderFile() + extension;
    }

    QImage renderOnThreads(int count)
    {
        // The pool belongs to the whole process, so its usual size is put back for the tests that
        // follow.
        QThreadPool& pool = *QThreadPool::globalInstance();
        const int usual = pool.maxThreadCount();
        pool.setMaxThreadCount(count);
        QImage picture = render();
        pool.setMaxThreadCount(usual);
        return picture;
    }
};

TEST_F(Renderer, IsTheOneThatPlugInsLookFor)
{
    EXPECT_EQ(kvApp->getRenderMgr()->findRenderer("KvDelightRenderer"), &renderer());
    EXPECT_EQ(renderer().getName(), "Halvane Preview");
    EXPECT_TRUE(renderer().getRendererMode().isRenderManCompliant());
}

TEST_F(Renderer, CompilesAndDescribesAShader)
{
    // The space in the name is on purpose: it has to survive in the output path and in the error
    // message.
    const QString source = homeFile("my lamp.sl");
    // One parameter of each type, named a to h, so the joined names show both that none is lost
    // and that their order is kept.
    putFile(source, R"(light lamp(float a = 0; color b = 0; point c = 0; vector d = 0; normal e = 0; string f = "";
                                  matrix g = 1; float h[2] = {1, 2}) {})");
    QString errors;
    const QString compiled = renderer().compileShader(source, errors);
    EXPECT_EQ(compiled, homeFile("my lamp.rso"));
    EXPECT_EQ(errors, "");

    const auto description = renderer().getShaderDescription(compiled);
    ASSERT_TRUE(description);
    EXPECT_EQ(description->getType(), KvShaderDescription::Type::Light);
    QString names;
    std::vector<KvShaderParameter::Type> types;
    for (const KvShaderParameter& parameter : description->getParameters()) {
        names += parameter.getName();
        types.push_back(parameter.getType());
    }
    using enum KvShaderParameter::Type;
    EXPECT_EQ(names, "abcdefgh");
    // The array h has no type of its own here and is reported as Unknown.
    EXPECT_THAT(types, testing::ElementsAre(Float, Color, Point, Vector, Normal, String, Matrix, Unknown));
    // The uncompiled source yields no description.
    EXPECT_FALSE(renderer().getShaderDescription(source));

    putFile(source, "light lamp()\n{\n    Cl = nothing;\n}\n");
    // The first compile left a good .rso file behind, and a failed one must not pass that off as
    // its result.
    EXPECT_FALSE(QFile::exists(renderer().compileShader(source, errors)));
    EXPECT_TRUE(errors.startsWith(source + ":3: error: ")) << errors;
}

TEST_F(Renderer, UsesAShaderAsItWasLastCompiled)
{
    KvMaterial* paint = shading("Ci = 0.2;");
    addSphere(paint);
    EXPECT_THAT(renderMiddle(), isGrey(0.2F));

    const QString source = fileOf(*paint->getShader(0), ".sl");
    putFile(source, "surface test() { Ci = 0.6; }\n");
    // Editing the source changes nothing by itself. The new grey may only appear once
    // compileShader() has run, and must then replace what the renderer used before.
    EXPECT_THAT(renderMiddle(), isGrey(0.2F));
    QString errors;
    renderer().compileShader(source, errors);
    EXPECT_THAT(renderMiddle(), isGrey(0.6F));
}

TEST_F(Renderer, PassesTokensAttributesAndMessages)
{
    // The defaults are all 0, so a value that does not arrive turns its channel black.
    KvMaterial* paint = material(R"(surface paint(color tint = 0; point place = 0) {
        float lift = 0, rank = 0;
        displacement("lift", lift);
        attribute("user:rank", rank);
        Ci = tint * color(lift, rank, ycomp(transform("world", place)));
    })");
    paint->getShader(0)->setFloatToken("tint", 0.5);
    // The point is given in the shader's space, and the sphere is scaled by 3: 0.4 becomes 1.2 in
    // the world, and times the tint of 0.5 gives the 0.6 in blue.
    paint->getShader(0)->setPointToken("place", QVariantList{0, 0.4, 0});
    // The type in front belongs to the declaration only; the shader asks for "user:rank". 0.8
    // times the tint gives the 0.4 in green.
    paint->getShader(0)->setFloatAttrib("user", "float rank", 0.8);
    // The surface shader reads this output through displacement(), and 0.4 times the tint gives
    // the 0.2 in red.
    addShader(*paint, KvRSLShader::Displacement, "displacement d(output varying float lift = 0) { lift = 0.4; }");
    addShape(KvShapeKind::Sphere, {}, glm::vec3(3), paint);
    EXPECT_THAT(renderMiddle(), isNear({0.2, 0.4, 0.6}));
}

TEST_F(Renderer, GivesTheSamePictureOnAnyNumberOfThreads)
{
    size = {50, 37};
    // These calls draw random samples. As the pictures are compared exactly, the numbers must not
    // depend on which thread shades a point or when.
    addWall(-1, 4, shading("Ci = random() * (1 - occlusion(P, N, 4)) + indirectdiffuse(P, N, 2) * diffuse(N);"));
    addSphere(material(matte));
    // Runs away only in the last corner, when most tiles are done.
    addShape(KvShapeKind::Sphere, {3, -2.5, 1}, glm::vec3(0.5F), shading("Ci = 1; while (t > 0.6) Ci += 1;"));
    const QImage alone = renderOnThreads(1);
    EXPECT_EQ(renderOnThreads(3), alone);
    EXPECT_EQ(renderOnThreads(16), alone);
}

TEST_F(Renderer, FinishesWithOneMessageWhateverIsWrongWithAShader)
{
    size = {33, 33};
    const auto keep = [](const KvRSLShader&) {};
    // The first four shaders go wrong by what they contain, such as an index of 2 or more into an
    // array of two. The others are sound and get spoiled afterwards: the compiled file is removed,
    // cut short or used as another type.
    const struct {
        const char* body;
        std::function<void(KvRSLShader&)> spoil;
    } cases[] = {
        {"while (1 > 0) Ci += 1;", keep},
        {"float a[2] = {1, 1}; Ci = a[2 + s];", keep},
        {R"(Ci = color texture("missing.png");)", keep},
        {"Ci = subsurface(P);", keep},
        {"Ci = 1;", [](KvRSLShader& shader) { QFile::remove(fileOf(shader, ".rso")); }},
        {"Ci = 1;", [](KvRSLShader& shader) { QFile::resize(fileOf(shader, ".rso"), 30); }},
        {"Ci = 1;", [](KvRSLShader& shader) { shader.setShaderType(KvRSLShader::Displacement); }},
    };
    for (const auto& [body, spoil] : cases) {
        SCOPED_TRACE(body);
        removeAll();
        addWall(-2, 4, shading("Ci = 0.5;"));
        KvMaterial* faulty = shading(body);
        spoil(*faulty->getShader(0));
        addSphere(faulty);
        // This point of the wall lies beside the sphere, so it must look as if nothing were wrong.
        EXPECT_THAT(colorAt(render(), {3, 3, -2}), isGrey(0.5F));
        // Many samples meet the same fault, but it is reported once.
        EXPECT_EQ(log.size(), 1) << log.join('\n');
    }
}

TEST_F(Renderer, FinishesWhicheverShaderNeverEnds)
{
    const QString endless = " endless() { while (1 > 0) trace(P, N); }";
    // The same endless loop is attached in turn as surface, displacement, atmosphere, light and
    // imager, since each runs at another point of the render.
    const std::function<void(KvMaterial&)> attachments[] = {
        [&](KvMaterial& paint) { addShader(paint, KvRSLShader::Surface, "surface" + endless); },
        [&](KvMaterial& paint) { addShader(paint, KvRSLShader::Displacement, "displacement" + endless); },
        [&](KvMaterial& paint) { addShader(paint, KvRSLShader::VolumeAtmosphere, "volume" + endless); },
        [&](KvMaterial&) { addLight("light" + endless); },
        [&](KvMaterial&) {
            addShader(*addCamera(), KvRSLShader::Imager, "imager endless() { while (1 > 0) Ci += s; }");
        },
    };
    size = {15, 7};
    // Only the count is to stop them, also in a slow build.
    options.shadingTimeLimit = std::chrono::minutes(5);
    for (const auto& attach : attachments) {
        SCOPED_TRACE(&attach - attachments);
        removeAll();
        // Calling ambient() makes the surface ask the lights, so the endless light gets to run as
        // well.
        KvMaterial* paint = shading("Ci = 1 + ambient();");
        attach(*paint);
        addWall(0, 10, paint);
        // This wall stands behind the camera, where the rays traced from the first wall along its
        // normal meet it. It casts no shadow, so it keeps no light away.
        addWall(20, 100, nullptr)->setCastsShadows(false);
        // The endless shader adds nothing and takes nothing away: the surface still gives its
        // plain 1.
        EXPECT_THAT(renderMiddle(), isGrey(1));
        EXPECT_THAT(log, testing::ElementsAre(testing::Truly([](const QString& m) { return m.contains("endless"); })));
        EXPECT_EQ(warnings, log);
    }
}

TEST_F(Renderer, LeavesOutWhatIsStillToBeShadedWhenItsTimeIsUp)
{
    // Each ends well within the count of statements, but its picture takes seconds: the first by long runs, the
    // second, a lone point between two mirrors, by a great many short ones in its tree of rays.
    const std::pair<QString, QSize> cases[] = {
        {"float i; for (i = 0; i < 10000; i += 1) Ci += noise(P * i);", {257, 257}},
        {"float i; for (i = 0; i < 100; i += 1) Ci += trace(P, reflect(I, N));", {1, 1}},
    };
    options.shadingTimeLimit = std::chrono::milliseconds(100);
    const auto isOutOfTime = [](const QString& line) { return line.contains("the render ran out of time"); };
    for (const auto& [body, pictureSize] : cases) {
        SCOPED_TRACE(body.toStdString());
        size = pictureSize;
        removeAll();
        addWall(0, 100, shading(body));
        addWall(12, 100, shading(body));
        const QImage picture = render();
        // Running out of time still yields a picture, unlike a stop request, which yields a null
        // one.
        EXPECT_FALSE(picture.isNull());
        EXPECT_THAT(log, testing::Contains(
                             "Render warning: the render ran out of time: what was still to be shaded is left out"));
        EXPECT_THAT(log, testing::Each(testing::Truly(isOutOfTime)));
        EXPECT_EQ(warnings, log);
    }
}

TEST_F(Renderer, NumbersThatAreNoneStayInTheirSamples)
{
    // The zero is computed from s, so the divisions happen while shading: red is not a number and
    // green is infinite. With Oi = 0 the wall behind shows through.
    addWall(1, 1, shading("float zero = s - s; Oi = 0; Ci = color(zero / zero, 1 / zero, 0);"));
    addWall(0, 1, shading("Ci = 0.5;"));
    const glm::vec3 color = renderMiddle();
    // Red and blue must show the 0.5 of the wall behind; the infinite green is not compared.
    EXPECT_NEAR(color.r, 0.5, 0.01);
    EXPECT_NEAR(color.b, 0.5, 0.01);
}

TEST_F(Renderer, LogsOnlyTheBeginningOfWhatShadersPrint)
{
    addWall(0, 4, shading(R"(printf("at %f\n", s);)"));
    render();
    // Each shaded sample prints a line, yet the log ends at 101 entries.
    EXPECT_EQ(log.size(), 101);
    // value() gives an empty string for an empty log, so the test fails here instead of crashing.
    EXPECT_TRUE(log.value(0).startsWith("at 0.")) << log.value(0);
}

TEST_F(Renderer, StopsWhenAskedFromAnotherThread)
{
    addWall(0, 4, shading("float i; for (i = 0; i < 5000; i += 1) Ci += noise(P * i);"));
    // The scene is read here, on the main thread; the worker gets only the snapshot.
    const KvSceneSnapshot snapshot = renderer().beginRender(*kvScene->getCurrentCamera(), 0);
    // Starts as a real picture, so the null picture at the end must come from the stopped render.
    QImage picture(1, 1, QImage::Format_RGB32);
    {
        // Left alone, this render would go on until its time is up; leaving the scope asks it to stop.
        const std::jthread worker([&](const std::stop_token& stop) {
            // Hides the fixture's list of the same name, so the worker writes to nothing that the
            // main thread shares.
            QStringList warnings;
            picture = renderer().renderSnapshot(snapshot, {2000, 2000}, {}, stop, warnings);
        });
        // Gives the worker time to get into the render before it is asked to stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The worker has been joined by now, as a jthread waits for its thread when it is destroyed.
    // So nothing uses the render any more, and the picture can be read.
    renderer().endRender();
    EXPECT_TRUE(picture.isNull());
}

TEST_F(Renderer, LetsTheUserCancelARenderThatWouldTakeHours)
{
    struct Handler : KvRenderHandler {
        QSize getSize() const override { return {2000, 2000}; }
        KvTime getTime() const override { return 0; }
        bool finish(const QImage& /*picture*/) override { return true; }
    } handler;
    addWall(0, 4, shading("float i; for (i = 0; i < 5000; i += 1) Ci += noise(P * i);"));
    const QSignalSpy finished(&renderer(), &KvRenderer::renderFinished);
    // Has to be set up before render(), which blocks. The timer fires once the render runs an
    // event loop, and by then its dialog must be open.
    QTimer::singleShot(0, this, [] {
        const QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>()->click();
    });

    EXPECT_FALSE(renderer().render(handler, *kvScene->getCurrentCamera()));
    // The end is signalled once for a cancelled render too, and the cursor is put back.
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
