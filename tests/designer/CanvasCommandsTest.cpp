/*
 * Runs the editing commands of the canvas through its context menu and keys, then checks the
 * blocks, the wires, the selection and the modified flag. Each test starts from the same network
 * of four blocks and answers the dialogs a command opens. Such an answer must be registered with
 * expectBox, expectPrompt or expectDialog before the command is triggered, because the dialog
 * appears while the command is still running. The modified flag matters throughout: a command that
 * was cancelled or refused must leave it false.
 */
#include "DesignerFixture.h"

#include "editors/KvNewParameterDlg.h"
#include "editors/TParameterDlg.h"

#include <QInputDialog>
#include <QTest>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds two wired blocks to the parameter block and the root, which makes four in all. The order of
// the members matters, since the initializer of b already uses a as the source of its first input.
// Neither place nor feed sets the modified flag, so tests can check it without clearing it first.
class CanvasCommands : public DesignerTest {
protected:
    TShaderBlock* a = place(BuiltinId::Abs, 50, 60);
    TShaderBlock* b = feed(place(BuiltinId::Sqrt, 300, 200), {a});
};

TEST_F(CanvasCommands, DisconnectFromEitherEnd)
{
    for (const QPoint port : {inputOf(b), outputOf(a)}) {
        // The wire is made again in each pass, because the previous one has removed it. Clearing
        // the flag likewise makes the second pass prove its own change.
        feed(b, {a});
        canvas->modified = false;
        choose(port, {"Disconnect"});
        EXPECT_EQ(b->inputs[0]->source, nullptr);
        EXPECT_TRUE(canvas->modified);
    }
}

TEST_F(CanvasCommands, SetAConstantAndMakeRoomForIt)
{
    // A texture is passed as a string, which is why the prompt below must name the type "string".
    a->inputs[0]->type = TDataType::Texture;
    const QString title = "Constant Input (" + a->inputs[0]->name + ')';
    expectDialog<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.labelText(), "Constant value (type: string):");
        dialog.setTextValue("dropped");
        dialog.reject();
    });
    choose(inputOf(a), {"Constant Value (<None>)..."});
    EXPECT_FALSE(canvas->modified);

    // The block must be measured again after the change, as the longer constant does not fit the
    // old width.
    const int width = a->width;
    expectPrompt(title, "1234567 * 89");
    choose(inputOf(a), {"Constant Value (<None>)..."});
    EXPECT_EQ(a->inputs[0]->constant, "1234567 * 89");
    EXPECT_GT(a->width, width);
    EXPECT_TRUE(canvas->modified);

    expectPrompt(title, "");
    // The menu entry shows the current constant, so finding it under this text also confirms the
    // previous step. Accepting an empty text removes the constant.
    choose(inputOf(a), {"Constant Value (1234567 * 89)..."});
    EXPECT_EQ(a->inputs[0]->constant, "");
}

TEST_F(CanvasCommands, ConnectAUserParameterThatFitsWithoutAsking)
{
    // This parameter has the name of the input and a matching type, so it is wired at once. No
    // dialog is announced, since none may open.
    TShaderOutput* parameter = parameters->addOutput(a->inputs[0]->name, TDataType::Float, TPortFlag::FixedVariable);
    choose(inputOf(a), {"Connect/Create User Parameter..."});
    EXPECT_EQ(a->inputs[0]->source, parameter);
    EXPECT_TRUE(canvas->modified);
}

TEST_F(CanvasCommands, CreateAUserParameterWhenNoneFits)
{
    TShaderInput& input = *a->inputs[0];
    input.name = "gain";
    input.label = "Gain";
    input.defaultValue = "0.25";
    // The variable has the right name but the wrong type: a color cannot feed this float input.
    // The command therefore has to ask for a new parameter instead of using this one.
    parameters->addOutput("Tint", TDataType::Color)->variable = "gain";
    expectCancelledDialog("Tinctor : New User Parameter");
    choose(inputOf(a), {"Connect/Create User Parameter..."});
    EXPECT_EQ(parameters->outputs.size(), 1U);
    EXPECT_FALSE(canvas->modified);

    expectDialog<KvNewParameterDlg>([&](KvNewParameterDlg& dialog) {
        settle();
        dialog.attributesBox()->setPropertyLabel("A label that needs a wide block");
        dialog.attributesBox()->setShaderVariableName("Kg");
        dialog.accept();
    });
    choose(inputOf(a), {"Connect/Create User Parameter..."});
    ASSERT_EQ(parameters->outputs.size(), 2U);
    const TShaderOutput& made = *parameters->outputs[1];
    EXPECT_EQ(input.source, &made);
    // Name and default value are taken from the input, whereas the variable is the one entered in
    // the dialog.
    EXPECT_THAT((QStringList{made.name, made.variable, made.defaultValue}), ElementsAre("gain", "Kg", "0.25"));
    EXPECT_EQ(made.type, TDataType::Float);
    EXPECT_EQ(made.mapMode, TMapMode::NotMappable);
    EXPECT_FALSE(made.has(TPortFlag::Required) || made.has(TPortFlag::Global));
    // The label column must have grown to hold the long label, otherwise its text would not fit
    // into the block.
    EXPECT_GT(parameters->outputLabelWidth, canvas->fontMetrics().horizontalAdvance(made.label));
}

TEST_F(CanvasCommands, AddTheDefaultParametersAndCommitTheirEditor)
{
    choose(titleOf(parameters), {"Add Default Parameters"});
    ASSERT_FALSE(parameters->outputs.empty());
    EXPECT_TRUE(canvas->modified);

    canvas->modified = false;
    const std::size_t count = parameters->outputs.size();
    const QString first = parameters->outputs[0]->variable;
    // Wires the first parameter, so that the test can see whether the wire follows it when the
    // dialog changes the order.
    feed(a, {parameters});
    expectDialog<TParameterDlg>([](TParameterDlg& dialog) {
        clickButton(dialog.findChild<QWidget*>("m_moveToBottom"));
        dialog.accept();
    });
    choose(outputOf(parameters), {"Edit User Parameters..."});
    EXPECT_EQ(parameters->outputs.size(), count);
    EXPECT_NE(parameters->outputs[0]->variable, first);
    // The wire must stick to the variable, not to the position: the first parameter has moved, yet
    // it still feeds the same input.
    EXPECT_EQ(a->inputs[0]->source, parameters->findOutput(first, true));
    // The menu was opened over an output, and the commit may change the outputs, so the canvas
    // must not go on referring to the one it remembered.
    EXPECT_EQ(canvas->currentOutput, nullptr);
    EXPECT_TRUE(canvas->modified);
}

TEST_F(CanvasCommands, MakeAMacroThatTheMenuAndTheRepositoryThenOffer)
{
    // The constant gives the part of the network in front of b some content to turn into a macro.
    feed(a, {"s - 0.5"});
    const QString title = "Create Macro from input (" + b->inputs[0]->name + ')';
    expectPrompt(title, {});
    choose(inputOf(b), {"Create Macro from Input..."});
    EXPECT_FALSE(canvas->modified);

    expectPrompt(title, "Positive");
    expectBox("Macro Created");
    choose(inputOf(b), {"Create Macro from Input..."});
    EXPECT_THAT(menuAt(nowhere, {"New Block", "User Macros"}), ElementsAre("Positive"));
    EXPECT_THAT(repositoryEntries({"Macros", "User"}), ElementsAre("Positive"));
    EXPECT_TRUE(canvas->modified);
}

TEST_F(CanvasCommands, PasteAPartOfAnotherShaderUnderThisOnesName)
{
    canvas->createNewSubOutputBlock(0, canvas->mapToGlobal({}));
    canvas->select(lastBlock());
    canvas->copyBlocks();
    // The clipboard has to outlive the change of definition. The pasted block takes its name from
    // the shader that is open now, so "Slate" replaces the name it was copied with.
    designer->setDefinition(&catalog.addShader(ShaderDefinitionType::Surface, "Slate"), &library);
    canvas->pasteBlocks();
    EXPECT_EQ(canvas->findRootBlock(TRootType::AtmosphereSub)->shaderName, "Slate___atmosphere");
}

TEST_F(CanvasCommands, RemoveOnlyAfterYes)
{
    // Escape, the No button and closing the window are three ways to decline, and each must keep
    // all four blocks.
    const auto pressEscape = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    select({a});
    expectBox("Remove Block", "This will delete block \"abs\"and remove", "No");
    choose(titleOf(a), {"Remove Block"});
    expectDialog<QMessageBox>(pressEscape);
    choose(titleOf(a), {"Remove Block"});
    expectDialog<QMessageBox>(&QWidget::close);
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(canvas->blocks.size(), 4);
    EXPECT_FALSE(canvas->modified);

    expectBox("Remove Block", {}, "Yes");
    choose(outputOf(a), {"Remove Block"});
    EXPECT_EQ(canvas->blocks.size(), 3);
    EXPECT_EQ(b->inputs[0]->source, nullptr);
    EXPECT_THAT(canvas->selection, IsEmpty());
    // The menu was opened over an output of the removed block, so a remembered pointer to it would
    // now dangle.
    EXPECT_EQ(canvas->currentOutput, nullptr);
    EXPECT_TRUE(canvas->modified);
}

TEST_F(CanvasCommands, NeverRemoveTheParametersOrTheMainRoot)
{
    for (const auto& [block, text] :
         {std::pair<TShaderBlock*, QString>(parameters, "the parameter block!"), {root, "the default output block!"}}) {
        select({block});
        expectBox("Remvove Block(s)", {}, "Yes");
        // The refusal comes only after the question has been answered with Yes, so two boxes must
        // be announced in this order. The block stays selected.
        expectBox("Delete Error", "You cannot delete " + text);
        pressKey(Qt::Key_Delete);
        EXPECT_THAT(canvas->selection, ElementsAre(block));
    }
    EXPECT_FALSE(canvas->modified);

    // In a mixed selection the two permanent blocks are skipped without an error, and the other
    // two go. The selection is then empty, so the last key press must not open any box.
    select({parameters, a, root, b});
    expectBox("Remvove Block(s)", {}, "Yes");
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(canvas->blocks.size(), 2);
    EXPECT_THAT(canvas->selection, IsEmpty());
    pressKey(Qt::Key_Delete);
}

TEST_F(CanvasCommands, EndADragThatAQuestionInterrupts)
{
    press(titleOf(a));
    // The question appears while the mouse button is still down. Once it has been answered, the
    // drag must be over, or the next move would pull the block along.
    expectBox("Remvove Block(s)", {}, "No");
    pressKey(Qt::Key_Delete);
    moveTo(nowhere);
    EXPECT_EQ(a->x, 50);
    release(nowhere);
}

TEST_F(CanvasCommands, AlignWithTheBlockSelectedFirst)
{
    // The two blocks need different sizes, or aligning right or bottom edges would look the same
    // as aligning left or top ones. Setting sizeDirty has the new caption measured in settle,
    // before the widths are read below.
    a->caption = "wider than the other block";
    a->sizeDirty = true;
    b->addInput("taller", TDataType::Float);
    settle();
    select({b, a});
    // Only one coordinate of a changes in each case, and b, selected first, stays put. The extra
    // input makes b 20 taller, so equal bottoms put a at y 200 + 20 = 220.
    const std::pair<const char*, QPoint> cases[] = {
        {"Align Lefts", {300, 60}},
        {"Align Tops", {50, 200}},
        {"Align Rights", {300 + b->width - a->width, 60}},
        {"Align Bottoms", {50, 220}},
    };
    for (const auto& [entry, position] : cases) {
        a->x = 50;
        a->y = 60;
        choose(nowhere, {"Align Blocks", entry});
        EXPECT_EQ(blockRect(*a).topLeft(), position) << entry;
        EXPECT_EQ(blockRect(*b).topLeft(), QPoint(300, 200));
    }
    EXPECT_TRUE(canvas->modified);
}

TEST_F(CanvasCommands, CopyAndPasteTheWiresWithinTheSelection)
{
    feed(a, {parameters->addOutput("Kd", TDataType::Float)});
    select({parameters, b, a, root});
    pressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(canvas->modified);

    // The selection holds four blocks, but the parameter block and the root are left out, so each
    // paste adds two: 4 + 2 = 6, then 8. The copies keep the order of the selection, b before a.
    for (const int total : {6, 8}) {
        pressKey(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(canvas->blocks.size(), total);
        TShaderBlock* newB = canvas->blocks[total - 2];
        TShaderBlock* newA = canvas->blocks[total - 1];
        EXPECT_THAT(canvas->selection, ElementsAre(newB, newA));
        EXPECT_EQ(blockRect(*newB), blockRect(*b));
        EXPECT_EQ(newB->inputs[0]->source, newA->outputs[0].get());
        // The wire from the parameter block is dropped, as its source was not copied. Only wires
        // between copied blocks are made again.
        EXPECT_EQ(newA->inputs[0]->source, nullptr);
    }
    EXPECT_THAT(a->outputs[0]->targets, ElementsAre(b->inputs[0].get()));
    EXPECT_TRUE(canvas->modified);
}

TEST_F(CanvasCommands, RefuseToCopyAPermanentBlockAlone)
{
    for (const auto& [block, name] :
         {std::pair<TShaderBlock*, QString>(parameters, "User Parameters"), {root, "Default Output"}}) {
        select({a});
        pressKey(Qt::Key_C, Qt::ControlModifier);
        // Copying with nothing selected must not touch the clipboard, which still holds the one
        // block copied before.
        click(nowhere);
        pressKey(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(blockClipboard().size(), 1);

        select({block});
        expectBox("Clipboard Error", "The " + name + " block cannot be copied to the clipboard!");
        pressKey(Qt::Key_C, Qt::ControlModifier);
        // Pasting after the refusal must add nothing, or the flag checked at the end would be set.
        // The block copied earlier is thus no longer on offer.
        pressKey(Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_FALSE(canvas->modified);
}

} // namespace
