/*
 * Checks the form in which a shader parameter is edited, and the dialog that creates a new
 * parameter with the same form. Parameters are added to a block, shown with setParameter or
 * loadParameter, changed through named widgets, and written back with applyToParameter, after
 * which differsFrom must report no difference. Between those steps the form holds its own state,
 * so edits reach the parameter only on apply. The dialog tests cover the names it proposes and the
 * checks that keep it open.
 */
#include "blocks/TParameterBlock.h"
#include "editors/Form.h"
#include "editors/KvNewParameterDlg.h"
#include "editors/WiredBlock.h"

namespace {

class AttributesBox : public testing::Test {
protected:
    // Takes raw flag bits so that tests can set combinations directly; FixedVariable is added to
    // whatever is passed.
    TShaderOutput* add(const char* name, TDataType type, unsigned flags = 0)
    {
        return block.addOutput(name, type, flagsFrom(flags) | TPortFlag::FixedVariable);
    }

    // The order matters: form is built on box, and block, whose parameters box is given, is
    // destroyed last.
    TParameterBlock block;
    KvParameterAttributesBox box;
    Form form{box};
};

TEST_F(AttributesBox, TheClassDecidesWhichFieldsApply)
{
    const QString fields = "m_propertyValueSingle m_propertyValueRange m_propertyMappableGroup "
                           "m_propertyDisplayPercentage";
    EXPECT_EQ(form.enabledAmong(fields + " m_propertyGroup m_propertyHidden"), "");
    // Each expected list keeps the order of the names in fields, because the result is compared as
    // one string. KvIntProperty, for example, loses only the percentage field.
    const std::pair<const char*, QString> cases[] = {
        {"KvFloatProperty", fields},
        {"KvIntProperty", "m_propertyValueSingle m_propertyValueRange m_propertyMappableGroup"},
        {"KvBoolProperty", "m_propertyValueSingle"},
        {"KvColorProperty", "m_propertyValueSingle m_propertyMappableGroup"},
        {"KvEnumProperty", "m_propertyValueSingle m_propertyValueRange"},
        {"KvStringProperty", "m_propertyValueSingle"},
        {"KvFileProperty", "m_propertyValueSingle m_propertyValueRange"},
        {"KvImageProperty", "m_propertyValueSingle"},
        {"<None>", ""}};
    for (const auto& [className, enabled] : cases) {
        form.choose("m_propertyClass", className);
        EXPECT_EQ(form.enabledAmong(fields), enabled) << className;
    }
}

TEST_F(AttributesBox, ClassAndTypeKeepEachOtherCompatible)
{
    // The steps build on each other, so their order is part of the test. The field just chosen
    // keeps its value and the other one gives way only if the two do not fit: KvColorProperty
    // accepts the initial float, but KvImageProperty turns it into texture. The same choice can
    // therefore end differently: "string" keeps KvFileProperty, leaves <None> alone and replaces
    // KvEnumProperty by KvStringProperty.
    const struct {
        const char* field;
        const char* choice;
        const char* outcome;
    } steps[] = {{"m_propertyClass", "KvColorProperty", "KvColorProperty float"},
                 {"m_propertyClass", "KvImageProperty", "KvImageProperty texture"},
                 {"m_propertyClass", "KvFileProperty", "KvFileProperty texture"},
                 {"m_shaderType", "string", "KvFileProperty string"},
                 {"m_propertyClass", "KvColorProperty", "KvColorProperty color"},
                 {"m_propertyClass", "KvStringProperty", "KvStringProperty string"},
                 {"m_shaderType", "point", "<None> point"},
                 {"m_shaderType", "string", "<None> string"},
                 {"m_shaderType", "environment", "KvImageProperty environment"},
                 {"m_shaderType", "color", "KvColorProperty color"},
                 {"m_propertyClass", "KvBoolProperty", "KvBoolProperty color"},
                 {"m_shaderType", "normal", "KvBoolProperty normal"},
                 {"m_propertyClass", "<None>", "<None> normal"},
                 {"m_propertyClass", "KvEnumProperty", "KvEnumProperty float"},
                 {"m_shaderType", "string", "KvStringProperty string"},
                 {"m_shaderType", "float", "KvFloatProperty float"}};
    for (const auto& [field, choice, outcome] : steps) {
        form.choose(field, choice);
        EXPECT_EQ(box.propertyClass() + ' ' + box.shaderType(), outcome);
    }
}

TEST_F(AttributesBox, AForeignTypeIsAnExtraEntryWhileItsParameterIsShown)
{
    // Taken before the matrix is shown, as the list grows by one entry while it is.
    const QStringList usual = form.entries("m_shaderType");
    TShaderOutput* matrix = add("m", TDataType::Matrix);
    matrix->propertyClass = TPropertyClass::Float;
    box.setParameter(&block, matrix, false);
    // Merely showing a type that the list lacks must not count as an edit.
    EXPECT_FALSE(box.differsFrom(*matrix));
    // Choosing another type does not drop the extra entry, so the way back to matrix stays open
    // until another parameter is loaded.
    form.choose("m_shaderType", "color");
    EXPECT_EQ(form.entries("m_shaderType"), usual + QStringList("matrix"));

    box.loadParameter(add("f", TDataType::Float), false);
    EXPECT_EQ(form.entries("m_shaderType"), usual);
}

TEST_F(AttributesBox, GlobalAndLockedParametersKeepTheirIdentity)
{
    const QString identity = "m_propertyName m_propertyClass m_shaderType m_shaderTypeModifier m_shaderVariableName";
    const QString rest = "m_propertyLabel m_propertyValueSingle m_shaderDefaultValue m_shaderRenderTimeOnly";
    // Either bit alone is enough to lock the identity fields. Passing true as the last argument
    // opens them again.
    for (const unsigned flag : {0x2U, 0x2000U}) {
        const TShaderOutput* parameter = add("p", TDataType::Float, flag);
        box.loadParameter(parameter, false);
        EXPECT_EQ(form.enabledAmong(identity + ' ' + rest), rest);
        box.loadParameter(parameter, true);
        EXPECT_EQ(form.enabledAmong(identity), identity);
    }
}

TEST_F(AttributesBox, EveryFieldCountsAsAnEditAndIsWritten)
{
    // The bits include 0x2000, which locks name, class and type, so the parameter has to be shown
    // with true for the edits below to be possible.
    TShaderOutput* parameter = add("p", TDataType::Float, 0x22400);
    box.setParameter(&block, parameter, true);
    // Checks one edit at a time: it must be noticed, and applying it must write everything that
    // differsFrom compares. The names passed only label a failure.
    const auto expectEdit = [&](const char* field) {
        EXPECT_TRUE(box.differsFrom(*parameter)) << field;
        box.applyToParameter(parameter, &block);
        EXPECT_FALSE(box.differsFrom(*parameter)) << field;
    };
    for (const char* field : {"m_propertyName", "m_propertyLabel", "m_propertyGroup", "m_propertyValueRange",
                              "m_propertyValueSingle", "m_shaderVariableName", "m_shaderDefaultValue"}) {
        // field + 2 skips the "m_" prefix, so "m_propertyName" receives "propertyName". Each field
        // gets a text of its own, and two swapped fields would show in the comparison below.
        form.type(field, field + 2);
        expectEdit(field);
    }
    for (const char* field :
         {"m_propertyHidden", "m_propertyDisplayPercentage", "m_shaderRenderTimeOnly", "m_shaderDeferredDeclaration"}) {
        form.click(field);
        expectEdit(field);
    }
    form.choose("m_shaderTypeModifier", "output uniform");
    expectEdit("modifier");
    form.choose("m_propertyClass", "KvIntProperty");
    expectEdit("class");

    EXPECT_EQ((QStringList{parameter->name, parameter->label, parameter->group, parameter->valueRange, parameter->value,
                           parameter->variable, parameter->defaultValue}),
              (QStringList{"propertyName", "propertyLabel", "propertyGroup", "propertyValueRange",
                           "propertyValueSingle", "shaderVariableName", "shaderDefaultValue"}));
    // Of the initial 0x22400, the bits 0x20000 and 0x400 are gone and 0x2000 has survived; the
    // rest comes from the edits.
    EXPECT_EQ(bits(parameter->flags), 0x1F308U);

    // Changing the type to color takes away just one bit: 0x1F308 less 0x4000 is 0x1B308.
    form.choose("m_shaderType", "color");
    box.applyToParameter(parameter, &block);
    EXPECT_EQ(bits(parameter->flags), 0x1B308U) << "only a float is a percentage";
}

TEST_F(AttributesBox, EmptyNamesFallBackOnTheOldVariable)
{
    TShaderOutput* parameter = add("old", TDataType::Float);
    box.setParameter(&block, parameter, false);
    form.type("m_propertyName", "");
    form.type("m_propertyLabel", "");
    form.type("m_shaderVariableName", "fresh");
    box.applyToParameter(parameter, &block);
    // Name and label fall back on "old" although "fresh" is applied in the same step, so the newly
    // typed variable must not be what they are filled from.
    EXPECT_EQ((QStringList{parameter->name, parameter->label, parameter->variable}),
              (QStringList{"old", "old", "fresh"}));
}

TEST_F(AttributesBox, OffersOnlyImagesThatAreFreeToMap)
{
    TShaderOutput* a = add("a", TDataType::Float);
    const TShaderOutput* b = add("b", TDataType::Float);
    const TShaderOutput* mapOfA = add("mapOfA", TDataType::Texture);
    const TShaderOutput* free = add("free", TDataType::Environment);
    // Images with flag 0x2 or with a map mode of their own must not appear in any of the lists
    // below.
    add("global", TDataType::Texture, 0x2);
    add("mappable", TDataType::Texture)->mapMode = TMapMode::CanMap;
    add("", TDataType::Texture);
    // From here on mapOfA is taken: it is still offered to a, its present user, but not to b.
    block.setOutputMap(a, "mapOfA");

    // With no parameter shown, the list is the same as for an unmapped one. The images free and
    // mapOfA get no choice, since an image cannot itself be mapped.
    const std::pair<const TShaderOutput*, QStringList> cases[] = {{a, {"<None>", "mapOfA", "free"}},
                                                                  {b, {"<None>", "free"}},
                                                                  {nullptr, {"<None>", "free"}},
                                                                  {free, {"<None>"}},
                                                                  {mapOfA, {"<None>"}}};
    for (const auto& [parameter, choices] : cases) {
        // The block is passed along because the choices are drawn from its other outputs.
        box.setParameter(&block, parameter, false);
        EXPECT_EQ(form.entries("m_propertyMapChoices"), choices);
    }
}

TEST_F(AttributesBox, MapsRenamesAndUnmaps)
{
    TShaderOutput* parameter = add("p", TDataType::Color);
    TShaderOutput* image = add("image", TDataType::Texture);
    box.setParameter(&block, parameter, false);
    form.click("m_propertyMappableGroup");
    form.click("m_propertyMustMap");
    box.applyToParameter(parameter, &block);
    // The mapping is ignored as long as no image is chosen, even with the group and "must map"
    // switched on.
    EXPECT_EQ(parameter->mapMode, TMapMode::NotMappable) << "no image was chosen";

    // The two earlier clicks still stand in the form, so choosing the image is all that was
    // lacking.
    form.choose("m_propertyMapChoices", "image");
    box.applyToParameter(parameter, &block);
    EXPECT_EQ(parameter->mapMode, TMapMode::MustMap);

    box.setParameter(&block, image, false);
    form.type("m_shaderVariableName", "picture");
    // Applying to the image also updates the parameter mapped to it, which refers to the image by
    // variable name and would otherwise lose it.
    box.applyToParameter(image, &block);
    EXPECT_EQ(parameter->mapVariable, "picture");
    EXPECT_TRUE(image->has(TPortFlag::MapCompanion));

    // The form still shows the image, so the parameter must be set again before its group can be
    // switched off. That clears the link on both sides.
    box.setParameter(&block, parameter, false);
    form.click("m_propertyMappableGroup");
    box.applyToParameter(parameter, &block);
    EXPECT_EQ(parameter->mapVariable, "");
    EXPECT_FALSE(image->has(TPortFlag::MapCompanion));
}

QStringList proposedNames(const TShaderBlock& block, const TShaderOutput* source)
{
    // The dialog is never shown; its proposals are ready once it is constructed.
    const KvNewParameterDlg dialog(nullptr, &block, source);
    const KvParameterAttributesBox* box = dialog.attributesBox();
    return {box->propertyName(), box->propertyLabel(), box->shaderVariableName()};
}

TEST(KvNewParameterDlg, ProposesNamesThatAreFree)
{
    TParameterBlock block;
    EXPECT_EQ(proposedNames(block, nullptr), (QStringList{"New Parameter", "New Parameter", "NewParameter"}));

    TShaderOutput* first = block.addOutput("New Parameter_2", TDataType::Float);
    first->label = "New Parameter 2";
    first->variable = "Kd";
    block.addOutput("New Parameter", TDataType::Float)->variable = "NewParameter";
    // Names count with an underscore, labels with a blank. "New Parameter" and "New Parameter_2"
    // are taken, so the name becomes "New Parameter_3", while the variable needs only "_2".
    EXPECT_EQ(proposedNames(block, nullptr), (QStringList{"New Parameter_3", "New Parameter 3", "NewParameter_2"}));
    // With a source, its own names are the base and a number at their end is not counted on: "New
    // Parameter_2" gives "New Parameter_2_2", not "_3".
    EXPECT_EQ(proposedNames(block, first), (QStringList{"New Parameter_2_2", "New Parameter 2 2", "Kd_2"}));
}

TEST(KvNewParameterDlg, StaysOpenUntilAllThreeNamesPass)
{
    TParameterBlock block;
    block.addOutput("Taken", TDataType::Float, TPortFlag::FixedVariable);
    KvNewParameterDlg dialog(nullptr, &block, nullptr);
    const Form form(dialog);

    const struct {
        const char* field;
        const char* bad;
        const char* what;
        // The order of the rows is the order in which the dialog checks the fields.
        const char* good;
    } checks[] = {{"m_shaderVariableName", "Result", "shader variable name", "Kd"},
                  {"m_propertyName", "a-b", "property name", "Diffuse Strength"},
                  {"m_propertyLabel", "Taken", "property label", "Diffuse Strength"}};
    // All three fields start out bad, yet each press of OK reports only the first that fails.
    // Mending that one brings up the next.
    for (const auto& check : checks)
        form.type(check.field, check.bad);
    for (const auto& [field, bad, what, good] : checks) {
        expectBox("Parameter Error", QString("\"%1\" is not a valid %2 or is already in use.").arg(bad, what));
        form.ok();
        // Stops the test here, because typing into a dialog that has closed would make the
        // remaining steps meaningless.
        ASSERT_TRUE(form.isOpen());
        form.type(field, good);
    }
    form.ok();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(KvNewParameterDlg, TakesNoWordOfRslForAVariable)
{
    TParameterBlock block;
    KvNewParameterDlg dialog(nullptr, &block, nullptr);
    const Form form(dialog);
    // Only the variable is typed; name and label keep their proposals, so a refusal can come from
    // the variable alone.
    for (const QString word : {"color", "texture", "environment", "shadow", "bump", "PI"}) {
        form.type("m_shaderVariableName", word);
        // The raw string begins with the quote that closes the word.
        expectBox("Parameter Error", '"' + word + R"(" is not a valid shader variable name or is already in use.)");
        form.ok();
        EXPECT_TRUE(form.isOpen()) << word;
    }
    form.type("m_shaderVariableName", "tint");
    form.ok();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
