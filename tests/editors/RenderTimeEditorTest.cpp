/*
 * Drives the render-time block's dialog through typed and clicked steps, then checks the block
 * itself: its port lists, flag words, script and wires. Tests that care about connections build
 * Neighbours after the last port is added, since it wires just the ports present at that moment.
 * Message boxes are declared before the step that raises them. The output Script stands first in a
 * fresh block and is not listed by the dialog, so the first attribute is outputs[1].
 */
#include "blocks/TRenderTimeBlock.h"
#include "editors/Editing.h"
#include "editors/KvRenderTimeScriptDlg.h"
#include "editors/WiredBlock.h"

namespace {

constexpr const char* Token = "Token (in/out)";
constexpr const char* Attribute = "Attribute (out)";

class RenderTimeEditor : public testing::Test {
protected:
    Outcome run(const Steps& steps) { return edit<KvRenderTimeScriptDlg>(steps, &block, true); }

    void addIntegerAttribute()
    {
        // The port's type is Float although it is an integer; bit 0x4000 tells the two apart, as
        // 0xC108 turns into 0x8108 when the type becomes float.
        TShaderOutput* attribute = block.addOutput("trace", TDataType::Float, flagsFrom(0xC108));
        attribute->variable = "depth";
        attribute->label = "Depth";
    }

    TRenderTimeBlock block;
};

TEST_F(RenderTimeEditor, TheScriptAloneCanBeEditedAndTheLinkToTheRootStays)
{
    const Neighbours neighbours(block);
    const Outcome outcome = run([&](const Form& form) {
        EXPECT_EQ(form.rows(), QStringList());
        EXPECT_EQ(form.text("fclass") + form.text("ftype"), QString(Token) + "float");
        EXPECT_EQ(form.enabledAmong("fnew fremove shaderAttribs_2"), "fnew");
        EXPECT_EQ(form.text("fscript"), block.initCode);
        // Holds a placeholder, something like a markup tag, a line break and a tab, so a field
        // that interpreted any of them would give back a different text.
        form.type("fscript", "if (%1% <b> 2)\n\tgo();");
        form.ok();
    });
    EXPECT_EQ(outcome, Changed);
    EXPECT_EQ(block.initCode, "if (%1% <b> 2)\n\tgo();");
    EXPECT_EQ(wiredPorts(block), QStringList("Script"));
}

TEST_F(RenderTimeEditor, NewPortsNeedNamesOfTheirOwn)
{
    const auto expectRefusal = [](const Form& form, const QString& complaint) {
        expectBox("Parameter Error", complaint);
        form.click("fnew");
    };
    run([&](const Form& form) {
        form.type("flabel", "Script");
        // Refused although no row shows that name, because the block's own link already has it.
        expectRefusal(form, R"("Script" for property "Label" already exists)");
        form.type("flabel", "Tint");
        form.choose("ftype", "color");
        form.click("fnew");

        form.choose("fclass", Attribute);
        expectRefusal(form, R"("" for property "Attribute Name" is invalid)");
        form.type("fattribute", "visi-bility");
        form.type("fname", "Script");
        expectRefusal(form, R"("Script" for property "Token Name" already exists)");
        form.type("fname", "integer diffuse");
        // The label field still holds Tint from the row just added, which comes to light once the
        // attribute and token names have passed.
        expectRefusal(form, R"("Tint" for property "Label" already exists)");
        form.type("flabel", "");
        form.type("fdefault", "1");
        form.choose("ftype", "int");
        form.click("fnew");

        // The hyphen typed into visi-bility is gone, and the empty label has taken the token name.
        EXPECT_EQ(form.rows(), (QStringList{"1|color Token (in/out)|Tint|||",
                                            "2|int Attribute (out)|integer diffuse|visibility|integer diffuse|1"}));
        form.ok();
    });
    EXPECT_EQ(bits(block.inputs.at(0)->flags), 0x8U);
    EXPECT_EQ(bits(block.outputs.at(1)->flags), 0x4108U);
    EXPECT_EQ(block.outputs.at(1)->type, TDataType::Float);
}

TEST_F(RenderTimeEditor, AnIntegerThatBecomesAFloatKeepsItsConnection)
{
    addIntegerAttribute();
    const Neighbours neighbours(block);
    run([](const Form& form) { form.type("fdefault", "4\n"); });
    EXPECT_EQ(bits(block.outputs[1]->flags), 0xC108U);

    run([](const Form& form) {
        form.choose("ftype", "float");
        expectBox("Type Change", R"(Changing type of parameter "trace")", "Yes");
        form.ok();
    });
    EXPECT_EQ(bits(block.outputs[1]->flags), 0x8108U);
    EXPECT_EQ(wiredPorts(block), (QStringList{"Script", "trace"}));
}

TEST_F(RenderTimeEditor, AnAttributeThatBecomesATokenLosesItsNamesAndItsConnection)
{
    addIntegerAttribute();
    const Neighbours neighbours(block);
    run([](const Form& form) {
        form.choose("fclass", Token);
        EXPECT_EQ(form.enabledAmong("fattribute fname fdefault flabel"), "flabel");
        expectBox("Input/Output Change", R"(parameter "trace")", "Yes");
        form.ok();
    });
    // Stops the test if the port did not move to the inputs, since the lines below index
    // inputs[0].
    ASSERT_EQ(portNames(block), (QStringList{"", "Script"}));
    EXPECT_EQ(block.inputs[0]->label + block.inputs[0]->variable + block.inputs[0]->defaultValue, "Depth");
    // 0xC108 loses 0x100, which the attributes carry, and keeps the rest.
    EXPECT_EQ(bits(block.inputs[0]->flags), 0xC008U);
    EXPECT_EQ(wiredPorts(block), QStringList("Script"));
}

TEST_F(RenderTimeEditor, ATokenStoredWithNamesIsPendingAsSoonAsItIsShown)
{
    block.addInput("stored", TDataType::Float, TPortFlag::FixedVariable);
    addIntegerAttribute();
    run([](const Form& form) {
        // No field was touched, yet leaving the row asks: a token has no names, so the form
        // differs from the stored port as soon as it shows it.
        expectBox("Values Modified", {}, "Apply");
        form.clickRow(1);
        EXPECT_EQ(form.rows().first(), "1|float Token (in/out)|stored|||");
        EXPECT_EQ(form.enabledAmong("fattribute") + ' ' + form.text("fattribute"), "fattribute trace");
        form.cancel();
    });
}

TEST_F(RenderTimeEditor, ABlockThatLostItsLinkGetsItBackBeforeTheFirstAttribute)
{
    block.outputs.clear();
    run([](const Form& form) {
        form.choose("fclass", Attribute);
        form.type("fattribute", "trace");
        form.click("fnew");
        form.ok();
    });
    // The order matters: Script has to return to the front, ahead of the new attribute.
    EXPECT_EQ(portNames(block), (QStringList{"Script", "trace"}));
}

} // namespace
