/*
 * Checks what is particular to the function editor and the macro editor, and that user blocks open
 * the right one. Most cases prepare the ports of a block, script the editor with Steps, and then
 * read names, flags or code from the block. Flags are compared as numbers, so a bit lost or added
 * by the editor shows up even where the list would look the same. The last cases run the editors
 * on the built-in macros and on user blocks that have lost their result.
 */
#include "blocks/TUserBlock.h"
#include "blocks/catalogue/BuiltinCatalogue.h"
#include "editors/Editing.h"
#include "editors/KvFunctionParameterDlg.h"
#include "editors/KvMacroParameterDlg.h"
#include "editors/WiredBlock.h"
#include "support/Menus.h"

#include <QFontInfo>
#include <QTextEdit>

namespace {

class FunctionEditor : public testing::Test {
protected:
    Outcome run(const Steps& steps) { return edit<KvFunctionParameterDlg>(steps, block.get(), true); }

    const std::unique_ptr<TShaderBlock> block = makeRslBlock(TBlockClass::Function);
};

TEST_F(FunctionEditor, ShowsEveryPortButTheResult)
{
    // Both flags on an input make the list say "inout uniform", and this row checks that wording.
    block->findInput("b")->flags |= TPortFlag::Output | TPortFlag::Uniform;
    KvFunctionParameterDlg dialog(block.get(), true);
    const Form form(dialog);
    // The "%1" is literal text in the title, not a placeholder, so building the title must not
    // fill it in.
    EXPECT_EQ(dialog.windowTitle(), "Tinctor : Function Block Editor (Mix %1)");
    EXPECT_EQ(form.rows(), (QStringList{"1|Yes|float|a|a|a|0.0", "2|No|inout uniform float|b|b|b|0.0",
                                        "3|No|output point|x|x|x|point( 0, 0, 0 )"}));
    EXPECT_EQ(form.text("fresult"), "color");
    EXPECT_EQ(form.text("fcode"), "float scale = 2;");
    EXPECT_TRUE(QFontInfo(form.find("fcode")->font()).fixedPitch());
    // OK and Cancel have no object names and appear by their texts.
    EXPECT_EQ(form.tabOrder().join(' '), "m_propertiesLV fclass ftype fname frequired fcaption flabel fdefault fnew "
                                         "fremove freqblocks fresult fcode OK Cancel");
}

TEST_F(FunctionEditor, ALabelFollowsTheNameUntilItHasItsOwnTextAndStorageIsKept)
{
    block->findInput("b")->label = "Own";
    block->findInput("b")->flags |= TPortFlag::Output | TPortFlag::Uniform;
    run([](const Form& form) {
        for (int row = 0; row < 3; ++row) {
            form.type("fcaption", "Port " + QString::number(row));
            form.click("frequired");
            expectBox("Values Modified", {}, "Apply");
            // Going on to the next row applies the edits of this one. The remainder brings row 2
            // back to row 0, so the last row is applied by a click too and ok() finds nothing
            // pending.
            form.clickRow((row + 1) % 3);
        }
        form.ok();
    });
    const auto summary = [](const TShaderInOutBase* port) {
        return port->label + ' ' + QString::number(bits(port->flags), 16);
    };
    // The click on "frequired" flips bit 0x1. "a" was listed with Yes and drops to 8, while "b"
    // and "x" were listed with No and end in 9. The bits 0x300 of "b" are its output and uniform
    // flags, which must survive. Its label stays "Own" because it differed from the name.
    EXPECT_EQ(summary(block->findInput("Port 0")), "Port 0 8");
    EXPECT_EQ(summary(block->findInput("Port 1")), "Own 309");
    EXPECT_EQ(summary(block->findOutput("Port 2")), "Port 2 109");
}

TEST_F(FunctionEditor, NewCopiesTheFieldsUnderAVariableThatNoPortHas)
{
    // These two occupy the next free names for a copy of "x", one on each side, so the search for
    // a number has to look at inputs and outputs alike and arrives at "x3".
    block->addInput("x1", TDataType::Float, TPortFlag::FixedVariable);
    block->addOutput("x2", TDataType::Float, TPortFlag::FixedVariable);
    run([](const Form& form) {
        expectBox("Parameter Error", R"("a" for property "Variable Name" already exists)");
        form.click("fnew");

        form.clickRow(3);
        // The typed default goes to the copy alone. Row 3 keeps "point( 0, 0, 0 )", and no apply
        // question is expected.
        form.type("fdefault", "P");
        form.click("fnew");
        EXPECT_EQ(form.rows().mid(3), (QStringList{"4|No|output point|x|x|x|point( 0, 0, 0 )",
                                                   "5|No|output float|x2|x2|x2|0.0", "6|No|output point|x3|x|x|P"}));
        EXPECT_EQ(form.markedRow(), 5);
        form.ok();
    });
    EXPECT_EQ(bits(block->findOutput("x3", true)->flags), 0x108U);
}

TEST_F(FunctionEditor, TheCodeMenuInsertsTheNumbersOfTheWorkingCopysPorts)
{
    // An ampersand marks a shortcut in Qt menus, so the name checks that the entry still reads as
    // the port is called.
    block->findInput("b")->name = "Black & White";
    run([](const Form& form) {
        auto* code = form.find<QTextEdit>("fcode");
        const auto insert = [code](const QString& entry) { return useContextMenu(code->viewport(), {5, 5}, entry); };
        const auto deleteRow = [&](int row) {
            form.clickRow(row);
            expectBox("Delete Parameter", {}, "Yes");
            form.click("fremove");
        };
        deleteRow(0);
        // The selection makes the first insertion replace the old code; the second is added behind
        // it.
        code->selectAll();
        EXPECT_EQ(insert("x (x)").last(), "Insert Output");
        insert("Black & White (b)");
        // With "a" deleted in the editor, "b" has become port 1 and "x" port 2. Numbers taken from
        // the block itself, which still has "a", would be too high.
        EXPECT_EQ(form.text("fcode"), "%2%%1%");

        // The inserted code is pending, so clicking the row of "x" raises the question before the
        // deletion does. Without "x" no output is left to offer, and the menu ends with the
        // inputs.
        expectBox("Values Modified", {}, "Apply");
        deleteRow(1);
        EXPECT_EQ(insert({}).last(), "Insert Input") << "the result is never on offer";
        form.ok();
    });
    EXPECT_EQ(block->initCode, "%2%%1%");
}

TEST(MacroEditor, AnInputWithTheOutputFlagIsPendingUntilItMovesOrLosesTheFlag)
{
    const auto block = makeRslBlock(TBlockClass::Macro);
    block->findInput("a")->flags |= TPortFlag::Output | TPortFlag::Varying;
    const auto steps = [](const Form& form) {
        EXPECT_EQ(form.text("fclass"), "output varying");
        // Nothing has been edited, yet OK asks: the flag alone makes the port a candidate for
        // moving to the outputs. No keeps the dialog open, and choosing "uniform" then clears the
        // output flag, leaving 0x209.
        expectBox("Input/Output Change", {}, "No");
        form.ok();
        form.choose("fclass", "uniform");
        expectBox("Values Modified", {}, "Apply");
        form.clickRow(2);
        // The reserved form "§tmp§" must be typeable and acceptable for an output of a macro.
        form.type("fname", "§tmp§");
        form.ok();
    };
    edit<KvMacroParameterDlg>(steps, block.get(), true);
    EXPECT_EQ(bits(block->findInput("a")->flags), 0x209U);
    EXPECT_EQ(block->findOutput("x")->variable, "§tmp§");
}

TEST(MacroEditor, WithoutFullEditingOutputsAreOnlyAFlagOnInputs)
{
    const auto block = makeRslBlock(TBlockClass::Macro);
    const auto steps = [](const Form& form) {
        // The block also has outputs, but with the last argument false just its two inputs are
        // listed. Choosing "output" then sets 0x100 and moves nothing, so no warning is expected.
        EXPECT_EQ(form.rows().size(), 2);
        form.choose("fclass", "output");
        form.type("fname", "c");
        form.click("fnew");
        form.clickRow(1);
        form.choose("fclass", "output");
        form.ok();
    };
    edit<KvMacroParameterDlg>(steps, block.get(), false);
    EXPECT_EQ(bits(block->findInput("b")->flags), 0x108U);
    EXPECT_EQ(bits(block->findInput("c", true)->flags), 0x101U);
}

TEST(MacroEditor, BuiltInMacrosAreUnchangedByAVisitToEveryRow)
{
    const auto visit = [](const Form& form) {
        // Going from the last row to the first makes a real change of row even at the end, since
        // the editor opens on row 0. No box is announced, so a row that looks edited after being
        // shown would fail the test.
        for (int row = form.rows().size() - 1; row >= 0; --row)
            form.clickRow(row);
        form.ok();
    };
    for (const BuiltinId id : builtinBlocksOf(BuiltinGroup::Macros)) {
        const auto block = createBuiltinBlock(id, 10, 20);
        SCOPED_TRACE(block->caption);
        // The neighbours come before the record so that it covers the wired block, and so that
        // lost wires can be noticed afterwards.
        const Neighbours neighbours(*block);
        const QByteArray before = recordOf(*block);
        EXPECT_EQ(edit<KvMacroParameterDlg>(visit, block.get(), true), Unchanged);
        EXPECT_EQ(recordOf(*block), before);
        EXPECT_EQ(wiredPorts(*block), portNames(*block));
    }
}

template <class Editor>
void expectRepairOfMissingResult(TUserBlock&& entry)
{
    // Clearing the block takes away its ports, and with them the result that both editors expect.
    entry.block->clear();
    expectDialog<Editor>([](Editor& editor) { Form(editor).cancel(); });
    EXPECT_FALSE(entry.editParameters());
    // A result that the editor adds for its own use must not reach the block when the user
    // cancels.
    EXPECT_EQ(portNames(*entry.block), QStringList());

    expectDialog<Editor>([](Editor& editor) {
        const Form form(editor);
        form.choose("fclass", "output");
        form.type("fname", "extra");
        form.type("fcaption", "Extra");
        // The extra output is made before the result's type is chosen, yet "Result" has to end up
        // first, since outputs[0] is read as the result.
        form.click("fnew");
        form.choose("fresult", "color");
        form.ok();
    });
    EXPECT_TRUE(entry.editParameters());
    ASSERT_EQ(portNames(*entry.block), (QStringList{"Result", "Extra"}));
    EXPECT_EQ(entry.block->outputs[0]->type, TDataType::Color);
}

TEST(UserBlockEditing, OpensTheEditorOfItsKindEvenWithoutAResult)
{
    // The two kinds are told apart by the dialog type that is expected; the temporary entry lives
    // until the call returns.
    expectRepairOfMissingResult<KvFunctionParameterDlg>(TFunction(TDataType::Float, "f", {}));
    expectRepairOfMissingResult<KvMacroParameterDlg>(TMacro(TDataType::Float, "m", {}));
}

} // namespace
