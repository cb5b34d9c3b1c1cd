/*
 * A shader goes the whole way from its network file through the compiler to a rendered ball, while
 * the home folder has an awkward name and the locale writes fractions with a comma. The fixture
 * first changes the environment, then builds the plug-in, catalog and studio inside it. Each test
 * edits the shader or imports one, and most then send it through useShader and compare the colour
 * at the front of the ball.
 */
#include "compile/Compile.h"
#include "compile/SourceImport.h"
#include "designer/KvShaderEditor.h"
#include "designer/KvShaderEditorClient.h"
#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"
#include "kvcore/properties/KvNumericProperty.h"
#include "kvcore/properties/KvStringProperty.h"
#include "plugin/KvTinctorPlugIn.h"
#include "scene/SurfaceShaders.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/SampleShaders.h"
#include "support/ShaderOwners.h"
#include "support/TestStudio.h"

#include <clocale>

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// While this lives, the process and its children have an unruly home folder and the German locale.
class ForeignSurroundings {
public:
    ForeignSurroundings()
    {
        // The name holds quotes, spaces, several scripts, a shell variable and placeholders, so
        // each step that quotes, encodes or substitutes a path is put to the test. The path is
        // worked out before HOME changes.
        const QString home = homeFile(R"(Zoë's "home" Иван 表示 $HOME %1 #2)");
        QDir().mkpath(home);
        set("HOME", QFile::encodeName(home));
        set("TMPDIR", QFile::encodeName(home));
        set("LOCPATH", LOCALES_FOLDER);
        set("LC_ALL", "de_DE.UTF-8");
        // This has to follow the variables, because setlocale with an empty name reads them.
        adoptLocale(QLocale("de_DE"));
    }

    ~ForeignSurroundings()
    {
        // A null value stands for a variable that was not set before, which is different from one
        // set to nothing. The loop runs forwards, so each name may be set only once; after a
        // second set, the value in between would come back.
        for (const auto& [name, value] : m_previous)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        adoptLocale(QLocale::system());
    }

    Q_DISABLE_COPY_MOVE(ForeignSurroundings)

private:
    void set(const char* name, const QByteArray& value)
    {
        m_previous.emplace_back(name, qgetenv(name));
        qputenv(name, value);
    }

    /// What an application does as it starts.
    static void adoptLocale(const QLocale& locale)
    {
        // The C library and Qt keep separate locales: this one governs std::to_string and printf,
        // the next one QLocale.
        std::setlocale(LC_ALL, "");
        QLocale::setDefault(locale);
    }

    // Only the pointers of the names are kept, so they must be literals or live as long as this
    // object.
    std::vector<std::pair<const char*, QByteArray>> m_previous;
};

class ForeignDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        // Without a decimal comma and the odd folder really in force, the tests would pass without
        // having tried anything.
        ASSERT_EQ(std::to_string(0.5), "0,500000");
        ASSERT_TRUE(kvApp->getAppDataPath().contains("Иван"));
    }

    /// Saves the shader, loads it again, compiles it and puts it on the ball.
    void useShader()
    {
        // Saving and loading makes sure that what gets compiled has been through the file. A
        // failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(shader.saveNetwork() && shader.loadNetwork());
        const MaterialList targets{materialOf(ball)};
        applyShaderToSurfaces(&targets, &compiled(shader), true, shader.type, nullptr);
    }

    template <class Property>
    Property& property(const QString& name) const
    {
        return dynamic_cast<Property&>(*materialOf(ball)->findProperty(name));
    }

    glm::vec3 middle() { return studio.colorAt(studio.render(), {0, 0, 1}); }

    // This must stay the first member: the others are then built in these surroundings and
    // destroyed before the old ones return.
    const ForeignSurroundings surroundings;
    const KvTinctorPlugIn plugIn;
    TestCatalog catalog;
    KvShaderDefinition& shader = catalog.addShader(ShaderDefinitionType::Surface, "Glaze");
    TestStudio studio;
    const KvNode* ball = studio.addShape(KvShapeKind::Sphere);
};

} // namespace

TEST_F(ForeignDesktop, FractionsSurviveFromTheNetworkToThePicture)
{
    TShaderOutput* gain = addUserParameter(shader, "gain", TDataType::Float, "0.25");
    gain->valueRange = "0.125..0.875";
    // The format "%1.2f" begins like the placeholder %1% but has to reach the shader unchanged.
    driveRoot(shader, TRootType::Surface, gain, "color( %1%, 0.5, 7.5e-1 )", "Oi = 1; printf( FORMAT, %1% );")
        ->globalCode = R"(#define FORMAT "%1.2f")";
    useShader();
    EXPECT_THAT(middle(), isNear({0.25, 0.5, 0.75}));
    EXPECT_THAT(studio.log.value(0).toStdString(), HasSubstr("0.25"));

    // The value lies above the declared range and has to be held at its upper end, 0.875.
    property<KvFloatProperty>("gain").setValue(1);
    EXPECT_THAT(middle(), isNear({0.875, 0.5, 0.75}));
}

TEST_F(ForeignDesktop, ImagesInTheHomeFolderAreConvertedAndLookedUp)
{
    TShaderOutput* sky = addUserParameter(shader, "sky", TDataType::Environment);
    addUserParameter(shader, "skin", TDataType::Texture);
    driveRoot(shader, TRootType::Surface, sky, "color environment( %1%, -I ) + color texture( skin )", "Oi = 1;");
    useShader();
    for (const auto& [name, color] : {std::pair("sky", Qt::blue), std::pair("skin", Qt::red)}) {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(color);
        const QString path = homeFile(QString("%1 небо.png").arg(name));
        ASSERT_TRUE(image.save(path));
        property<KvImageProperty>(name).setValue(kvApp->getImageMgr()->getImage(path));
    }

    // Blue from the environment and red from the texture add up to magenta. Both images are of one
    // colour, so the direction of the lookup does not matter.
    EXPECT_THAT(middle(), isNear({1, 0, 1}));
    EXPECT_THAT(studio.log, IsEmpty());
    EXPECT_TRUE(property<KvImageProperty>("sky").getTexture()->getTempFilename().endsWith(".env"));
}

TEST_F(ForeignDesktop, AnImportedSourceKeepsItsDefaults)
{
    putFile(homeFile("glow.sl"), "surface glow(float gain = 0.5; color tint = (0.25, 0.5, 1.5);)\n"
                                 "{\n    Oi = 1;\n    Ci = gain * tint;\n}\n");
    KvShaderEditor editor(nullptr, nullptr, nullptr, &shader);
    KvShaderEditorClient& canvas = *editor.client;
    importShaderSource(homeFile("glow.sl"), canvas, true, true);
    // The imported block is taken to be the last one on the canvas.
    feed(canvas.mainRootBlock(), {canvas.blocks[canvas.blocks.size() - 1]});
    ASSERT_TRUE(editor.save());

    useShader();
    // The defaults multiply to 0.5 * (0.25, 0.5, 1.5). The 1.5 shows that a default above 1 is not
    // cut off, which would give 0.5 for blue.
    EXPECT_THAT(middle(), isNear({0.125, 0.25, 0.75}));
}

TEST_F(ForeignDesktop, CompilerMessagesNameTheSource)
{
    // The first body fails in the compiler proper, the second already in the preprocessor, and
    // both must name the file in the same way.
    for (const char* faultyBody : {"Oi = nothing;", "\n#error stop\n"}) {
        driveRoot(shader, TRootType::Surface, "1", "%1%", faultyBody);
        QString errors;
        EXPECT_FALSE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, errors));
        EXPECT_TRUE(errors.startsWith('\n' + shader.getFolderPath() + "/Glaze.sl:")) << errors;
    }
}
