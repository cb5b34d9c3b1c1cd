/*
 * The tests script the modal macro editor through Steps and then compare the block with what it
 * was before. The fixture owns a block whose ports are wired to neighbours, and run() opens a new
 * editor on it and returns how it closed and whether it reports a change. Message boxes are
 * announced with expectBox() ahead of the action that raises them, in the order in which they will
 * appear, because that action goes on only once the box is answered. Wires are checked apart from
 * the block's record.
 */
#include "editors/Editing.h"
#include "editors/KvMacroParameterDlg.h"
#include "editors/WiredBlock.h"

#include <QTest>

// What the four list editors share, tried on the macro editor.

namespace {

// Counted from 0. The column shows the caption, not the variable: a row with variable "k" and
// caption "kept" reads "kept" here.
constexpr int NameColumn = 4;

// The question comes up when a row or the dialog is left with edits that are not applied yet; the
// answer names the button to press.
void expectApplyQuestion(const char* answer)
{
    expectBox("Values Modified", "Apply your changes?", answer);
}

class ListEditor : public testing::Test {
protected:
    Outcome run(const Steps& steps) { return edit<KvMacroParameterDlg>(steps, block.get(), true); }

    // The order of these fields matters. The neighbours need the block, and the record is taken
    // once they exist, so that it describes the wired block. On destruction the neighbours go
    // before the block they refer to.
    const std::unique_ptr<TShaderBlock> block = makeRslBlock(TBlockClass::Macro);
    const Neighbours neighbours{*block};
    const QByteArray original = recordOf(*block);
};

TEST_F(ListEditor, OkRemakesEveryConnectionInItsPlace)
{
    // The order of an output's wires is stored and decides the order of the generated code.
    TShaderBlock other("Other", 0, 0, TBlockClass::Function, {});
    // The feed already leads to "a" and "b", so "sibling" comes third. An editor that cut the
    // wires and appended them again would leave "sibling" first, which a mere count of wires would
    // not show.
    neighbours.feed()->connect(other.addInput("sibling", TDataType::Float));
    block->findOutput("x")->connect(other.addInput("second", TDataType::Point));
    const std::vector<TShaderInput*> targets = block->findOutput("x")->targets;

    EXPECT_EQ(run(&Form::ok), Unchanged);
    EXPECT_EQ(recordOf(*block), original);
    EXPECT_EQ(block->findOutput("x")->targets, targets);
    EXPECT_THAT(neighbours.feed()->targets,
                testing::ElementsAre(block->findInput("a"), block->findInput("b"), other.findInput("sibling")));

    // A changed global code makes the outcome Changed, so the order of the wires is also checked
    // after a commit that alters the block.
    EXPECT_EQ(run([](const Form& form) {
                  form.type("fglobalcode", "changed");
                  form.ok();
              }),
              Changed);
    EXPECT_THAT(neighbours.feed()->targets,
                testing::ElementsAre(block->findInput("a"), block->findInput("b"), other.findInput("sibling")));
}

TEST_F(ListEditor, AConnectionFollowsThePortAndNotItsName)
{
    const Outcome outcome = run([](const Form& form) {
        expectBox("Delete Parameter", R"(Really delete parameter "a"?)", "Yes");
        form.click("fremove");
        form.type("fname", "a");
        form.type("fcaption", "a");
        // The new port takes the name of the deleted one, while the old "b" in row 0 is renamed.
        // The feed had wires to "a" and "b"; just the second may remain, now at "Renamed".
        // Reconnecting by name would wire the new "a" instead.
        form.click("fnew");
        form.clickRow(0);
        form.type("fname", "renamed");
        form.type("fcaption", "Renamed");
        form.ok();
    });
    EXPECT_EQ(outcome, Changed);
    EXPECT_EQ(portNames(*block), (QStringList{"Renamed", "a", "Result", "x"}));
    EXPECT_EQ(wiredPorts(*block), (QStringList{"Renamed", "Result", "x"}));
    EXPECT_EQ(neighbours.feed()->targets.size(), 1U);
}

TEST_F(ListEditor, EveryWayOfCancellingDropsAppliedAndPendingEdits)
{
    const Steps ways[] = {&Form::cancel, [](const Form& form) { QTest::keyClick(form.find("fname"), Qt::Key_Escape); },
                          [](const Form& form) { form.find("fname")->window()->close(); }};
    for (const Steps& cancel : ways) {
        const Outcome outcome = run([&](const Form& form) {
            expectBox("Delete Parameter", {}, "Yes");
            // The deletion is applied to the editor's own copy at once, whereas the typed code
            // stays pending, so that cancelling has both kinds of edit to drop.
            form.click("fremove");
            form.type("fglobalcode", "pending");
            expectApplyQuestion("Discard");
            cancel(form);
        });
        EXPECT_EQ(outcome, Cancelled);
        EXPECT_EQ(recordOf(*block), original);
        // Equal lists mean that no port has lost its connection, including the one deleted in the
        // editor. The next round relies on this, as it uses the same block.
        EXPECT_EQ(wiredPorts(*block), portNames(*block));
    }
}

TEST_F(ListEditor, ARefusedApplyKeepsTheDialogOpenWithTheFieldsAsTyped)
{
    const Outcome outcome = run([](const Form& form) {
        form.type("fglobalcode", "an hour's work");
        form.type("fname", "b");
        expectBox("Parameter Error", "already exists");
        form.ok();
        ASSERT_TRUE(form.isOpen());

        // Closing raises two boxes: the question, and then the refusal of the name "b", which the
        // other input holds. The refused apply must also stop the close, or the typed text would
        // be lost.
        expectApplyQuestion("Apply");
        expectBox("Parameter Error", "already exists");
        form.find("fname")->window()->close();
        ASSERT_TRUE(form.isOpen());
        EXPECT_EQ(form.text("fname"), "b");

        form.type("fname", "c");
        // Apply, given as the answer to Cancel, commits and accepts the dialog. This is why the
        // outcome below is Changed although the Cancel button was pressed.
        expectApplyQuestion("Apply");
        form.cancel();
    });
    EXPECT_EQ(outcome, Changed);
    EXPECT_EQ(block->globalCode, "an hour's work");
    EXPECT_EQ(block->findInput("a")->variable, "c");
}

TEST_F(ListEditor, LeavingARowAppliesOrDiscardsItsEdits)
{
    run([](const Form& form) {
        form.type("fcaption", "dropped");
        form.type("fglobalcode", "dropped");
        expectApplyQuestion("Discard");
        form.clickRow(1);
        // Discard also drops the pending global code, which belongs to the block and not to the
        // row being left.
        EXPECT_EQ(form.text("fglobalcode"), "");

        form.type("fcaption", "kept");
        form.type("fname", "Result");
        expectApplyQuestion("Apply");
        expectBox("Parameter Error", "is invalid");
        form.clickRow(2);
        EXPECT_EQ(form.text("fcaption"), "kept") << "the fields stay with the row that was refused";

        form.type("fname", "k");
        expectApplyQuestion("Apply");
        // The keyboard must lead through the same question as a click. keyClick() is followed by
        // processEvents() here, which clickRow() does by itself.
        QTest::keyClick(form.find("m_propertiesLV"), Qt::Key_Home);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.text("fcaption"), "a");
        EXPECT_EQ(form.rows(NameColumn), (QStringList{"a", "kept", "x"}));
        // Nothing is pending any more, so no question is announced for this cancel.
        form.cancel();
    });
}

TEST_F(ListEditor, TheClickedPortIsShownAlthoughTheRowsShiftUnderTheClick)
{
    run([](const Form& form) {
        form.choose("fclass", "output uniform");
        expectApplyQuestion("Apply");
        expectBox("Input/Output Change", R"(Changing input/output type of parameter "a" will disconnect all)", "Yes");
        // The click aims at "b" in row 1. Applying first turns "a" into an output and moves it
        // behind "x", so "b" rises to row 0. The selection must follow the port: keeping index 1
        // would show "x".
        form.clickRow(1);
        EXPECT_EQ(form.rows(NameColumn), (QStringList{"b", "x", "a"}));
        EXPECT_EQ(form.rows(0), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(form.markedRow(), 0);
        EXPECT_EQ(form.text("fname"), "b");
        form.ok();
    });
    EXPECT_EQ(bits(block->findOutput("a")->flags), 0x309U);
    // "a" is missing here because changing sides cost it its wire, as the box had warned.
    EXPECT_EQ(wiredPorts(*block), (QStringList{"b", "Result", "x"}));
}

TEST_F(ListEditor, OnlyAChangeOfTypeThatCostsAConnectionIsConfirmed)
{
    // Without a wire "b" has nothing to lose, so its change to "string" below raises the apply
    // question but no type warning.
    block->findInput("b")->disconnect();
    run([](const Form& form) {
        form.choose("ftype", "color");
        const char* const question = R"(Changing type of input "a" will disconnect all active connections.)";
        // Answering No leaves the dialog open with "color" still pending, and the same warning
        // returns at the next attempt to apply.
        expectBox("Type Change", question, "No");
        form.ok();
        expectApplyQuestion("Apply");
        expectBox("Type Change", question, "Yes");
        form.clickRow(1);

        form.choose("ftype", "string");
        expectApplyQuestion("Apply");
        form.clickRow(2);

        form.choose("ftype", "vector");
        form.choose("fresult", "float");
        // One OK commits two type changes that cost wires, and the result's warning comes before
        // that of the port.
        expectBox("Type Change", "Changing the result type of the macro will disconnect", "Yes");
        expectBox("Type Change", R"(Changing type of parameter "x" will disconnect)", "Yes");
        form.ok();
    });
    EXPECT_EQ(wiredPorts(*block), QStringList());
    EXPECT_EQ(block->findOutput("Result")->type, TDataType::Float);
}

TEST_F(ListEditor, PendingEditsOfTheBlockSurviveADeletion)
{
    run([](const Form& form) {
        for (const char* field : {"fglobalcode", "finitcode", "fevalcode", "freqblocks", "fresultname"})
            form.type(field, field);
        form.choose("fresult", "void");
        // The refused deletion leaves three rows, so the loop needs three more to empty the list.
        // No apply question is expected in between, although the block's fields hold pending text.
        expectBox("Delete Parameter", {}, "No");
        form.click("fremove");
        for (int row = 0; row < 3; ++row) {
            expectBox("Delete Parameter", {}, "Yes");
            form.click("fremove");
        }
        EXPECT_EQ(form.enabledAmong("fnew fremove"), "fnew");
        // With no row left, class and type fall back to "default" and "float", and the name and
        // default value are empty.
        EXPECT_EQ(form.text("fclass") + form.text("ftype") + form.text("fname") + form.text("fdefault"),
                  "defaultfloat");
        form.ok();
    });
    ASSERT_EQ(portNames(*block), QStringList("fresultname"));
    EXPECT_EQ(block->outputs[0]->type, TDataType::None);
    EXPECT_EQ((QStringList{block->globalCode, block->initCode, block->evalCode, block->requiredBlocks,
                           block->outputs[0]->label}),
              (QStringList{"fglobalcode", "finitcode", "fevalcode", "freqblocks", "fresultname"}));
}

TEST_F(ListEditor, WhatTheFieldsCannotShowIsNoEditAndIsNotLost)
{
    // A text edit does not give back carriage returns or the no-break space as they were loaded.
    // The editor must therefore not take the difference between shown and stored text for an edit,
    // or it would overwrite the code.
    const QString code = "if (a <b> c)\r\n\tx = \"<br>\u00a0\";\r\n";
    block->initCode = code;
    block->findInput("a")->type = TDataType::Matrix;
    block->findOutput("Result")->type = TDataType::None;
    run([](const Form& form) {
        EXPECT_EQ(form.text("ftype") + ' ' + form.text("fresult"), "matrix unknown");
        form.clickRow(1);
        // "matrix" is offered just for the port that already has it. Once "b" is shown, the entry
        // is gone.
        EXPECT_FALSE(form.entries("ftype").contains("matrix"));
        form.clickRow(0);
        // The newline is typed as Return, which accepts the dialog from this field. That closes
        // the editor, so no ok() follows.
        form.type("fdefault", "1\n");
    });
    EXPECT_EQ(block->findInput("a")->defaultValue, "1");
    EXPECT_EQ(block->initCode, code);
    EXPECT_EQ(wiredPorts(*block), portNames(*block));
}

} // namespace
