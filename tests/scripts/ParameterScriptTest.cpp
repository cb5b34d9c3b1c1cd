/*
 * Follows shader parameters from their ports through the generated scripts to host properties, and
 * from there to the tokens handed to the renderer. Most tests add ports to a sample definition,
 * build a host object, change some properties and compare the resulting tokens. The table-driven
 * tests compile the definition themselves, because they also need the messages, and then use
 * attach to get the object. Values and ranges stored in a port are untrusted text throughout: they
 * may reach a script as data but must not run as code.
 */
#include "ScriptFixture.h"

#include "common/Text.h"
#include "compile/Compile.h"
#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"

#include <QRegularExpression>

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

using ParameterScript = ScriptFixture;

TEST_F(ParameterScript, MakesAndLinksAPropertyOfEveryClass)
{
    KvShaderDefinition& shader = samples.make(Displacement, "Bumps");
    // Returns the new port, so that a caller can go on to set the flags, label or map that only
    // some of the parameters need.
    const auto add = [&](const char* name, TDataType type, TPropertyClass kind, const char* range, const char* value) {
        TShaderOutput* parameter = addUserParameter(shader, name, type, value);
        parameter->propertyClass = kind;
        parameter->valueRange = range;
        return parameter;
    };
    TShaderOutput* height = add("height", TDataType::Float, TPropertyClass::Float, "0..2", "0.5");
    height->flags |= TPortFlag::Percent;
    height->label = "Height";
    height->group = "Shape";
    add("heightMap", TDataType::Texture, TPropertyClass::Image, "", "");
    // From here on heightMap serves as the map of height. It gets no property of its own, as
    // checked below, but its token is still sent and takes the image from height's map.
    shader.findParameterBlock()->setOutputMap(height, "heightMap");
    height->mapMode = TMapMode::MustMap;
    add("count", TDataType::Float, TPropertyClass::Int, "1..9", "4");
    add("smooth", TDataType::Float, TPropertyClass::Bool, "", "true")->flags |= TPortFlag::Hidden;
    // Enum values count from 0, so "2" stands for the third item, "Hard".
    add("mode", TDataType::Float, TPropertyClass::Enum, "Off;Soft;Hard", "2");
    // String values are stored as quoted script literals. The quotes belong to the literal and are
    // gone from the token, which reads space=world.
    add("space", TDataType::String, TPropertyClass::String, "", "\"world\"");
    add("cloud", TDataType::String, TPropertyClass::File, "\"*.ptc\"", "\"a.ptc\"");
    add("sky", TDataType::Environment, TPropertyClass::Image, "", "");

    const auto& material = build<KvShaderMaterial>(shader);
    auto& number = property<KvFloatProperty>(material, "height");
    EXPECT_EQ(number.getLabel(), "Height");
    EXPECT_EQ(number.getPath(), "Shape");
    EXPECT_TRUE(number.getDisplayAsPercent() && number.getMustHaveMap());
    EXPECT_EQ(number.getDefaultValue(), 0.5);
    EXPECT_EQ(material.findProperty("heightMap"), nullptr);
    EXPECT_TRUE(property<KvBoolProperty>(material, "smooth").isHidden());
    EXPECT_EQ(property<KvEnumProperty>(material, "mode").getStringValue(), "Hard");
    EXPECT_EQ(property<KvFileProperty>(material, "cloud").getFilter(), "*.ptc");
    // An environment parameter brings a second, hidden property, named after it with "___envlatl"
    // appended. The exact match of the tokens below shows that it adds no token of its own.
    EXPECT_TRUE(property<KvFloatProperty>(material, "sky___envlatl").isHidden());

    // Lies outside the range 0..2 on purpose: the value is clamped, and the token reads height=2.
    number.setValue(7);
    number.setMap(kvApp->getImageMgr()->getImage("/dents.png"));
    property<KvImageProperty>(material, "sky").setValue(kvApp->getImageMgr()->getImage("/sky.png"));
    property<KvIntProperty>(material, "count").setValue(5);
    // The match is exact, so an additional token fails the test as well. Tint comes with the
    // sample definition; smooth, mode, space and cloud still have their defaults, with the
    // switch's "true" sent as 1.
    EXPECT_THAT(tokensOf(material),
                UnorderedElementsAre("Tint=1 0 0", "height=2", "heightMap=/dents.png", "count=5", "smooth=1", "mode=2",
                                     "space=world", "cloud=a.ptc", "sky=/sky.png"));
}

TEST_F(ParameterScript, ASurfaceUsesTheMaterialsOwnColourAndOpacity)
{
    const auto& material = build<KvShaderMaterial>(samples.make(Surface, "Matte"));
    // The same pointer is expected, not just an equal value: the script has to use the material's
    // built-in property instead of adding a second one with that label.
    EXPECT_EQ(material.findProperty("Diffuse Color"), material.getDiffuseProperty());
    EXPECT_EQ(material.findProperty("Opacity Strength"), material.getOpacityProperty());
    EXPECT_EQ(material.getDiffuseProperty()->getColorValue(), QColor(210, 210, 210));

    material.getDiffuseProperty()->setMap(kvApp->getImageMgr()->getImage("/wood.png"));
    // Only the map that was set appears. The untouched diffuse colour and opacity send no tokens.
    EXPECT_THAT(tokensOf(material), UnorderedElementsAre("Tint=1 0 0", "DiffuseColorMap=/wood.png", "__noshadows=0"));
}

TEST_F(ParameterScript, ALightUsesItsOwnIntensityAndColourWithOrWithoutAMap)
{
    KvShaderDefinition& shader = samples.make(Light, "Lamp", LightType::Spot);
    addUserParameter(shader, "gobo", TDataType::Texture);
    TShaderOutput* intensity = shader.findParameterBlock()->findOutput("intensity", true);
    // The map set on the light's own intensity control has to arrive under the name of this
    // texture parameter, so the expected token is gobo=/leaves.png.
    shader.findParameterBlock()->setOutputMap(intensity, "gobo");

    const auto& light = build<KvShaderLight>(shader);
    light.getIntensityControl()->setValue(1.5);
    light.getIntensityControl()->setMap(kvApp->getImageMgr()->getImage("/leaves.png"));
    light.getColorControl()->setColorValue(Qt::blue);
    // A superset is enough here, since a light may send further tokens. Colour channels run from 0
    // to 1, which makes blue "0 0 1".
    EXPECT_THAT(tokensOf(light), IsSupersetOf({"intensity=1.5", "gobo=/leaves.png", "lightColor=0 0 1"}));

    const auto& kind = property<KvEnumProperty>(light, "GMType");
    EXPECT_EQ(kind.getStringValue(), "SpotLight");
    EXPECT_EQ(kind.getPath(), "Glimmora");
    EXPECT_TRUE(kind.isHidden());
}

TEST_F(ParameterScript, VolumePropertiesKeepOutOfTheWayOfOthers)
{
    const auto& camera = build<KvShaderCamera>(samples.make(Volume, "Fog"), "/Global/Interior");
    // The property carries the prefix "Volume_", which leaves the plain name free for others on
    // the same camera. The token keeps the name that the shader declares, so it is still called
    // Tint.
    property<KvColorProperty>(camera, "Volume_Tint").setColorValue(Qt::green);
    EXPECT_EQ(camera.findProperty("Tint"), nullptr);
    EXPECT_THAT(tokensOf(camera), UnorderedElementsAre("Tint=0 1 0"));
}

TEST_F(ParameterScript, APartGetsOnlyItsOwnParametersAndSharesTheirProperties)
{
    KvShaderDefinition& shader = samples.make(Surface, "Rock");
    TShaderOutput* mode = addUserParameter(shader, "mode", TDataType::Float, "1");
    mode->propertyClass = TPropertyClass::Enum;
    mode->valueRange = "Flat;Rough";
    addPart(shader, TRootType::DisplacementSub);
    // Ties mode to the displacement root. That makes it a parameter of this part, whereas Tint is
    // not used there and must be missing from the part's tokens.
    driveRoot(shader, TRootType::DisplacementSub, mode, "P");

    const auto& material = build<KvShaderMaterial>(shader);
    auto& shared = property<KvEnumProperty>(material, "mode");
    EXPECT_EQ(shared.getItems(), (QStringList{"Flat", "Rough"}));
    // The default is 1, so only a changed value can show that both shaders read the one shared
    // property.
    shared.setValue(0);
    EXPECT_THAT(tokensOf(material, 0), Contains("mode=0"));
    // Shader 1 is the displacement part. Its match is exact, while the surface at index 0 may send
    // other tokens besides mode.
    EXPECT_THAT(tokensOf(material, 1), UnorderedElementsAre("mode=0"));
}

TEST_F(ParameterScript, APromotedInputIsLinkedToTheNameThatItsShaderDeclares)
{
    // The part's root comes first, so a walk over all roots would number the main shader's input 1 instead of 0.
    KvShaderDefinition& shader = samples.addShader(Surface, "Rock");
    addPart(shader, TRootType::AtmosphereSub);
    // Taking the main root out and appending it again moves it behind the part's root, which gives
    // the order described above.
    shader.getBlocks().append(shader.getBlocks().take(shader.findRootBlock()));
    for (const auto& [root, name] : {std::pair{TRootType::AtmosphereSub, "haze"}, {TRootType::Surface, "paint"}}) {
        TShaderInput& input = *driveRoot(shader, root, {}, "%1%")->inputs.front();
        // The two inputs need different names, as their properties are later looked up on the same
        // material by "paint" and "haze".
        input.name = input.variable = name;
    }
    QString source;
    TShaderBlock* errorBlock = nullptr;
    ASSERT_TRUE(generateShaderSource(shader.getBlocks(), nullptr, source, errorBlock, TRootType::Surface));
    // The declared name is read from the generated source instead of being written out here, so
    // the test holds however inputs are named, as long as the source and the link agree.
    const QString declared = QRegularExpression("color (\\w+) =").match(source).captured(1);

    const auto& material = build<KvShaderMaterial>(shader);
    EXPECT_THAT(tokensOf(material), testing::IsEmpty()) << "Until it is set, the input keeps its own default.";
    property<KvColorProperty>(material, "paint").setColorValue(Qt::red);
    property<KvColorProperty>(material, "haze").setColorValue(Qt::blue);
    EXPECT_THAT(tokensOf(material, 0), UnorderedElementsAre(declared + "=1 0 0"));
    // The same declared name is expected for the part: numbering starts again in each shader, so
    // the only input of either one gets the same name.
    EXPECT_THAT(tokensOf(material, 1), UnorderedElementsAre(declared + "=0 0 1"));
}

TEST_F(ParameterScript, PortTextsStayTexts)
{
    // Combines a backslash, a quote, line breaks, the end of a block comment and two template
    // markers with the line separator U+2028, which some script engines treat as the end of a
    // line.
    const QString hostile = QString::fromUtf8("a\\\" ); throw 1; //\n\r*/ %NAME% %PARAMETERS% é\u2028");
    KvShaderDefinition& shader = samples.make(Imager, "Tone");
    TShaderOutput* parameter = addUserParameter(shader, "mode", TDataType::Float, "0");
    parameter->name = parameter->label = parameter->group = hostile;
    parameter->propertyClass = TPropertyClass::Enum;
    // Semicolons separate the items of an enum. Without them the whole text is a single item,
    // which the value 0 then selects.
    parameter->valueRange = QString(hostile).remove(';');
    // A String parameter stores a script literal, so the text has to be quoted and escaped first.
    // The property must then return exactly the original text.
    addUserParameter(shader, "text", TDataType::String, scriptLiteral(hostile))->propertyClass = TPropertyClass::String;

    const auto& camera = build<KvShaderCamera>(shader);
    const auto& choice = property<KvEnumProperty>(camera, hostile);
    EXPECT_EQ(choice.getLabel(), hostile);
    EXPECT_EQ(choice.getPath(), hostile);
    EXPECT_EQ(choice.getStringValue(), parameter->valueRange);
    EXPECT_EQ(property<KvStringProperty>(camera, "text").getValue(), hostile);
}

TEST_F(ParameterScript, StoredValuesAndRangesGoInOnlyAsData)
{
    using enum TPropertyClass;
    // One stored parameter that contains code, together with the part of it that the compile is
    // expected to reject.
    struct Case {
        TPropertyClass kind;
        TDataType type;
        const char* value;
        const char* range;
        /// Of the compile's warning; null when nothing is left out.
        const char* field;
    };
    // Each prints into the host's log, or ends the script before the property is made, if it is taken for code.
    // clang-format off
    const Case cases[] = {
        {Float, TDataType::Float, R"((print("hostile"), 1))", "0..1", "value"},
        {Float, TDataType::Float, "0.5", R"((print("hostile"), 0)..1)", "range"},
        {Float, TDataType::Float, R"(1 ); print("hostile"); ( )", "", "value"},
        {Int, TDataType::Float, R"(print("hostile"))", "0..9", "value"},
        {Int, TDataType::Float, "4", R"(0..print("hostile"))", "range"},
        {Float, TDataType::Float, "0.5", R"(0..1..print("hostile"))", "range"},
        {Int, TDataType::Float, "4", R"(..print("hostile"))", "range"},
        {Color, TDataType::Color, R"(new Color( print("hostile"), 0, 0 ))", "", "value"},
        {Color, TDataType::Color, R"((print("hostile"), new Color( 1, 2, 3 )))", "", "value"},
        {Bool, TDataType::Float, R"(print("hostile") || true)", "", "value"},
        {Enum, TDataType::Float, R"((print("hostile"), 1))", "a;b", "value"},
        {Enum, TDataType::Float, "1", R"(a");print("hostile");(")", nullptr},
        {String, TDataType::String, R"("a" + print("hostile"))", "", "value"},
        {String, TDataType::String, R"('a', print("hostile"), 'b')", "", "value"},
        {String, TDataType::String, R"("a\"); print(\"hostile\"); (\"")", "", nullptr},
        {File, TDataType::String, R"("a.ptc"); print("hostile"); (")", R"("*.ptc")", "value"},
        {File, TDataType::String, R"("a.ptc")", R"("*.ptc" + print("hostile"))", "file filter"},
        {Image, TDataType::Texture, R"(print("hostile"))", R"(print("hostile"))", nullptr},
    };
    // clang-format on
    int number = 0;
    for (const auto& [kind, type, value, range, field] : cases) {
        SCOPED_TRACE(value + QString(" / ") + range);
        // Each row gets a name of its own, which keeps its definition and scripts apart from those
        // of earlier rows and shows up in the warning.
        const QString name = QString("Hostile%1").arg(++number);
        KvShaderDefinition& shader = samples.make(Displacement, name);
        TShaderOutput* parameter = addUserParameter(shader, "p", type, value);
        parameter->propertyClass = kind;
        parameter->valueRange = range;

        // The log grows over the whole test, so each row compares it with its state just before
        // the row's own compile.
        const QString logBefore = hostLog();
        QString messages;
        // Code in a value or range doesn't fail the compile. The offending text is left out, and a
        // warning tells of it.
        ASSERT_TRUE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, messages));
        // Rows without a field need no warning, because their text is harmless as data: an enum
        // range is only split at its semicolons, an escaped quote stays inside its string literal,
        // and a texture's value and range aren't used.
        if (field) {
            const QString warning = QString("Warning: the %1 of parameter \"p\" in shader %2 is not ").arg(field, name);
            EXPECT_EQ(messages.count("Warning: "), 1) << messages;
            EXPECT_THAT(messages.toStdString(), HasSubstr(warning.toStdString()));
        } else {
            EXPECT_EQ(messages.trimmed(), "");
        }

        const auto& material = attach<KvShaderMaterial>(shader);
        // The property is made even if its value or range was left out. Finding Tint as well shows
        // that the script didn't stop at the hostile parameter.
        EXPECT_NE(material.findProperty("p"), nullptr);
        EXPECT_NE(material.findProperty("Tint"), nullptr);
        EXPECT_EQ(hostLog(), logBefore) << "Neither a print nor a script error.";
    }
}

TEST_F(ParameterScript, StoredNumbersAndSwitchesComeUpAsTheyWereMeant)
{
    using enum TPropertyClass;
    // What a property reports as its limits if it has none, so rows that name no limits expect
    // exactly this.
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    // Numbers as a user may have typed them. Leading zeros must not turn them octal or break the
    // script: "010" has to select item 10, not 8, and the colour 0255, 010, 00 has to be 255, 10,
    // 0, which is 0xff0a00.
    struct Case {
        TPropertyClass kind;
        TDataType type;
        const char* value;
        const char* range;
        /// Of the property in the host, as a number; a colour is 0xRRGGBB.
        double shown;
        double min = -unbounded;
        double max = unbounded;
    };
    // clang-format off
    const Case cases[] = {
        {Float, TDataType::Float, "01.5", "00.5..010e2", 1.5, 0.5, 1000},
        {Float, TDataType::Float, "08.5", "-01e2..+09", 8.5, -100, 9},
        {Int, TDataType::Float, "-01e2", "-0100..08", -100, -100, 8},
        {Enum, TDataType::Float, "010", "a;b;c;d;e;f;g;h;i;j;k", 10},
        {Color, TDataType::Color, "new Color( 0255, 010, 00 )", "", 0xff0a00},
        {Bool, TDataType::Float, "1", "", 1},
        {Bool, TDataType::Float, "0", "", 0},
        {Bool, TDataType::Float, "01.0", "", 1},
        {Bool, TDataType::Color, "1", "", 1},
    };
    // clang-format on
    int number = 0;
    // Limits follow the same reading as values: "00.5..010e2" becomes 0.5 to 1000, and
    // "-01e2..+09" becomes -100 to 9.
    for (const auto& [kind, type, value, range, shown, min, max] : cases) {
        SCOPED_TRACE(value + QString(" / ") + range);
        const QString name = QString("Stored%1").arg(++number);
        KvShaderDefinition& shader = samples.make(Displacement, name);
        TShaderOutput* parameter = addUserParameter(shader, "p", type, value);
        parameter->propertyClass = kind;
        parameter->valueRange = range;

        const QString logBefore = hostLog();
        QString messages;
        ASSERT_TRUE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, messages));
        // Unusual spelling alone is no reason for a warning, since nothing is left out.
        EXPECT_EQ(messages.trimmed(), "");
        // Float, Int, Enum, Color and Bool properties are all reached through this numeric base,
        // so the same three checks serve each row. The cast gives null if the property is missing
        // or of another kind.
        const auto* property = qobject_cast<KvNumericProperty*>(attach<KvShaderMaterial>(shader).findProperty("p"));
        EXPECT_EQ(hostLog(), logBefore) << "No script error.";
        // Reports the row and goes on to the next one. An assertion would end the whole test, and
        // continuing with null would crash it.
        if (!property) {
            ADD_FAILURE() << "No property";
            continue;
        }
        EXPECT_EQ(property->getValue(), shown);
        EXPECT_EQ(property->getMin(), min);
        EXPECT_EQ(property->getMax(), max);
    }
}

TEST_F(ParameterScript, AWarningTellsWhatWasLeftOutAndWhy)
{
    KvShaderDefinition& shader = samples.make(Surface, "Marble");
    TShaderOutput* roughness = addUserParameter(shader, "Roughness", TDataType::Float, "0.5");
    roughness->propertyClass = TPropertyClass::Float;
    // The line break and the closing bracket would end the generated call if the range were copied
    // into it.
    roughness->valueRange = "0..1 );\nf( ";

    QString messages;
    ASSERT_TRUE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, messages));
    // The whole message is compared, including its leading line break. It names the parameter, the
    // shader and the expected form, but doesn't repeat the rejected text.
    EXPECT_EQ(messages, "\nWarning: the range of parameter \"Roughness\" in shader Marble is not two numbers, such as "
                        "0..1, so its property is made without it.");
    // The local variable is already in scope within its own initializer and hides the fixture's
    // method of the same name, hence the explicit this.
    const auto& property = this->property<KvFloatProperty>(attach<KvShaderMaterial>(shader), "Roughness");
    // Only the range is dropped. The valid default of 0.5 stays, and without limits the property
    // doesn't clamp.
    EXPECT_EQ(property.getValue(), 0.5);
    EXPECT_FALSE(property.isClamped());
}
