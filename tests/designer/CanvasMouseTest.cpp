/*
 * Drives the canvas with the mouse and checks how positions become blocks, ports, selections,
 * moves, wires and dialogs. The first tests pin down the mapping and the hit zones on which the
 * later gestures rely. The last ones skip the widget and ask canConnect directly, the rule that
 * decides whether a wire may be made. Moves and new wires set the modified flag, whereas
 * selecting, zooming and abandoned wires must not.
 */
#include "DesignerFixture.h"

#include "controls/TScrollBar.h"
#include "editors/KvMacroParameterDlg.h"
#include "editors/KvRenderTimeScriptDlg.h"
#include "editors/TMultiTextDlg.h"
#include "editors/TParameterDlg.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CanvasMouse = DesignerTest;

TEST_F(CanvasMouse, MapsWidgetPositionsThroughScrollAndZoom)
{
    canvas->zoom = 0.75;
    // 10 / 0.75 is 13.33, which becomes 13.
    EXPECT_EQ(canvas->toCanvas({10, 10}), QPoint(13, 13));
    canvas->zoom = 2;
    // The scroll bars count in canvas units, so their values are added after dividing by the zoom:
    // 50 / 2 + 50 = 75 and 60 / 2 + 20 = 50.
    editor->horizontalBar->setValue(50);
    editor->verticalBar->setValue(20);
    EXPECT_EQ(canvas->toCanvas({50, 60}), QPoint(75, 50));
}

TEST_F(CanvasMouse, ZoomsInStepsBetweenAQuarterAndTwo)
{
    const auto zoomAfter = [&](const char* entry, int times) {
        for (int i = 0; i < times; ++i)
            choose({1, 1}, {entry});
        return canvas->zoom;
    };
    EXPECT_EQ(zoomAfter("Zoom In", 1), 1.25);
    // Four more steps of 0.25 would lead to 2.25, but the zoom stops at 2. In the same way, four
    // steps down from 1 end at 0.25 and never reach 0, by which positions could not be divided.
    EXPECT_EQ(zoomAfter("Zoom In", 4), 2);
    EXPECT_EQ(zoomAfter("Zoom Normal", 1), 1);
    EXPECT_EQ(zoomAfter("Zoom Out", 4), 0.25);
    EXPECT_FALSE(canvas->modified);
}

TEST_F(CanvasMouse, HitsTheTopmostBlockAndItsPortsUpToTheirEdges)
{
    // This block lies partly under the next one, so the point (110, 120) is inside both and the
    // block placed last must win.
    place(BuiltinId::Add, 90, 110);
    TShaderBlock* block = place(BuiltinId::Add, 100, 100);
    const int right = 100 + block->width;
    EXPECT_EQ(canvas->blockAt({110, 120}), block);
    // The sensitive area reaches 4 units beyond the right side, while the bottom edge itself no
    // longer belongs to the block.
    EXPECT_EQ(canvas->blockAt({right + 4, 100}), block);
    EXPECT_EQ(canvas->blockAt({right + 5, 100}), nullptr);
    EXPECT_EQ(canvas->blockAt({right, 100 + block->height}), nullptr);

    // The zone of the first input runs from x 96 to 120 and from y 128 to 148, so it begins 4
    // units left of the block. The zone of the next input follows at y 149.
    EXPECT_EQ(canvas->portAt({96, 128}).input, block->inputs[0].get());
    EXPECT_EQ(canvas->portAt({120, 148}).input, block->inputs[0].get());
    EXPECT_EQ(canvas->portAt({120, 149}).input, block->inputs[1].get());
    EXPECT_EQ(canvas->portAt({right - 20, 146}).output, block->outputs[0].get());
    // Each of these points is one unit outside a zone: right of an input, above it, left of the
    // output and below it.
    for (const QPoint beside : {QPoint(121, 140), {100, 127}, {right - 21, 140}, {right, 147}})
        EXPECT_EQ(canvas->portAt(beside).block, nullptr) << beside.x() << ", " << beside.y();
}

TEST_F(CanvasMouse, SelectsByTitleAndExtendsWithAModifier)
{
    TShaderBlock* a = place(BuiltinId::Add, 100, 100);
    TShaderBlock* b = place(BuiltinId::Add, 300, 100);
    // The title reaches down to y 124 for a block at y 100. One unit lower, as in the last click,
    // the press counts as one beside the title and clears the selection.
    click({340, 124});
    click(titleOf(a), Qt::ControlModifier);
    // A plain click on a block that is already selected keeps the others, otherwise several blocks
    // could not be dragged together.
    click(titleOf(b));
    EXPECT_THAT(canvas->selection, ElementsAre(b, a));
    click(titleOf(root));
    EXPECT_THAT(canvas->selection, ElementsAre(root));
    click({340, 125});
    EXPECT_THAT(canvas->selection, IsEmpty());
    EXPECT_FALSE(canvas->modified);
}

TEST_F(CanvasMouse, MovesTheSelectionAndStopsEachBlockAtTheEdge)
{
    TShaderBlock* a = place(BuiltinId::Add, 60, 30);
    TShaderBlock* b = place(BuiltinId::Add, 300, 200);
    select({a, b});
    // The move by (-100, -50) would take a to (-40, -20), so it stops at (24, 0), while b goes the
    // full way. Each block is limited by itself, which changes the distance between them.
    drag(titleOf(b), titleOf(b) - QPoint(100, 50));
    EXPECT_EQ(blockRect(*a).topLeft(), QPoint(24, 0));
    EXPECT_EQ(blockRect(*b).topLeft(), QPoint(200, 150));
    EXPECT_TRUE(canvas->modified);

    // The button is up again, so this move must not drag anything.
    moveTo(nowhere);
    EXPECT_EQ(b->x, 200);
}

TEST_F(CanvasMouse, SelectsTheBlocksWithACornerInTheRubberBand)
{
    TShaderBlock* a = place(BuiltinId::Add, 100, 100);
    TShaderBlock* b = place(BuiltinId::Add, 300, 100);
    const QPoint corner(a->x + a->width, a->y + a->height);
    // The band ends exactly on the corner, which still counts, since the top and left edges of the
    // band are inside it.
    drag(corner + QPoint(10, 10), corner);
    EXPECT_THAT(canvas->selection, ElementsAre(a));
    drag({450, 300}, {50, 50});
    EXPECT_THAT(canvas->selection, ElementsAre(a, b));
    drag({50, 110}, {450, 120});
    EXPECT_THAT(canvas->selection, IsEmpty()) << "across both, but over no corner";
    // The corner of a at (100, 100) is within the height of the band, but x 100 is its right edge
    // and therefore outside.
    drag({50, 50}, {100, 101});
    EXPECT_THAT(canvas->selection, IsEmpty()) << "the far edge is outside";
}

TEST_F(CanvasMouse, WiresFromEitherEndAndReplacesWhatTheInputHad)
{
    TShaderBlock* s = place(BuiltinId::VarS, 50, 50);
    TShaderBlock* t = place(BuiltinId::VarT, 50, 150);
    // The input starts with a constant, which must give way to the wire, because an input has
    // either a constant or a source.
    TShaderBlock* sum = feed(place(BuiltinId::Add, 250, 100), {"0.5"});
    TShaderInput& input = *sum->inputs[0];

    drag(outputOf(s), inputOf(sum));
    EXPECT_EQ(input.source, s->outputs[0].get());
    EXPECT_EQ(input.constant, "");
    EXPECT_TRUE(canvas->modified);

    canvas->zoom = 1.5;
    // Here the wire is drawn backwards and under zoom. It replaces the first one, which must also
    // vanish from the targets of the old source.
    drag(inputOf(sum), outputOf(t));
    EXPECT_EQ(input.source, t->outputs[0].get());
    EXPECT_THAT(s->outputs[0]->targets, IsEmpty());
}

TEST_F(CanvasMouse, DropsAWireThatCannotBeMade)
{
    TShaderBlock* first = place(BuiltinId::Abs, 50, 100);
    TShaderBlock* second = feed(place(BuiltinId::Abs, 250, 100), {first});
    drag(outputOf(first), inputOf(root));
    // first already feeds second, so this wire would close a cycle.
    drag(inputOf(first), outputOf(second));
    drag(outputOf(first), inputOf(first));
    drag(outputOf(first), outputOf(second));
    drag(outputOf(first), nowhere);
    EXPECT_FALSE(canvas->modified);
    EXPECT_EQ(first->inputs[0]->source, nullptr);
    EXPECT_THAT(first->outputs[0]->targets, ElementsAre(second->inputs[0].get()));
}

TEST_F(CanvasMouse, OpensTheDialogOfADoubleClickedBlock)
{
    TShaderBlock* function = place(BuiltinId::Abs, 50, 50);
    TShaderBlock* macro = place(BuiltinId::MacroValue, 250, 50);
    TShaderBlock* script = place(std::make_unique<TRenderTimeBlock>("script", 250, 250));

    // Double clicks on the titles of a function and a variable open nothing, so no dialog is
    // announced for these two lines.
    doubleClick(titleOf(function));
    doubleClick(titleOf(place(BuiltinId::VarS, 50, 250)));
    expectDialog<TParameterDlg>(&QDialog::reject);
    doubleClick(titleOf(parameters));
    expectDialog<KvMacroParameterDlg>(&QDialog::reject);
    doubleClick(titleOf(macro));
    expectDialog<KvRenderTimeScriptDlg>(&QDialog::reject);
    doubleClick(titleOf(script));
    EXPECT_FALSE(canvas->modified);

    expectDialog<TMultiTextDlg>([](TMultiTextDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Annotate Block (abs)");
        dialog.setAnnotation("note");
        dialog.accept();
    });
    // This spot near the upper right corner opens the annotation of the block, unlike the rest of
    // the title.
    doubleClick({function->x + function->width - 10, function->y + 19});
    EXPECT_EQ(function->annotation, "note");
    EXPECT_TRUE(canvas->modified);
    // The press within a double click must not leave a drag or a wire pending once the dialog has
    // closed.
    EXPECT_EQ(canvas->mouseMode, KvShaderEditorClient::MouseMode::None);
}

enum class Kind { Plain, Variable, Parameters, Root, Script };

// Builds a block without a canvas or a catalog. Plain and Variable share the default branch and
// differ only in their block class.
std::unique_ptr<TShaderBlock> makeBlock(Kind kind)
{
    switch (kind) {
    case Kind::Parameters:
        return std::make_unique<TParameterBlock>();
    case Kind::Root:
        return std::make_unique<TRootBlock>("r", TRootType::Surface, "r", 0, 0);
    case Kind::Script:
        return std::make_unique<TRenderTimeBlock>();
    default:
        return std::make_unique<TShaderBlock>("b", 0, 0,
                                              kind == Kind::Plain ? TBlockClass::Function : TBlockClass::Variable, "b");
    }
}

TEST(ConnectionRules, DependOnTheBlocksAndTypesAndNeverCloseACycle)
{
    using enum TDataType;
    // Equal types fit, apart from cases where the kind of block forbids it: a script takes a float
    // from the parameter block but not from a variable block. Variant fits Float and Color but not
    // Variable, and Vector and Normal replace each other, while Point does not fit Vector.
    const struct {
        Kind source;
        TDataType outputType;
        Kind destination;
        TDataType inputType;
        bool allowed;
    } cases[] = {
        {Kind::Plain, Float, Kind::Plain, Float, true},
        {Kind::Plain, Float, Kind::Plain, Color, false},
        {Kind::Plain, Float, Kind::Plain, Variant, true},
        {Kind::Plain, Variant, Kind::Root, Color, true},
        {Kind::Plain, Vector, Kind::Plain, Normal, true},
        {Kind::Plain, Normal, Kind::Plain, Vector, true},
        {Kind::Plain, Point, Kind::Plain, Vector, false},
        {Kind::Plain, Texture, Kind::Plain, String, false},
        {Kind::Script, Variable, Kind::Root, Variable, true},
        {Kind::Script, Variable, Kind::Root, Color, false},
        {Kind::Script, Variable, Kind::Variable, Variable, false},
        {Kind::Parameters, Float, Kind::Script, Float, true},
        {Kind::Variable, Float, Kind::Script, Float, false},
        {Kind::Plain, Variant, Kind::Root, Variable, false},
        {Kind::Variable, Variable, Kind::Plain, Variable, true},
        {Kind::Variable, Float, Kind::Plain, Variable, false},
        {Kind::Plain, Variable, Kind::Variable, Color, true},
    };
    for (const auto& rule : cases) {
        // The distance from the start of the array is the row number, which a failure message then
        // shows.
        SCOPED_TRACE(&rule - cases);
        const auto source = makeBlock(rule.source);
        const auto destination = makeBlock(rule.destination);
        const TShaderOutput* output = source->addOutput("o", rule.outputType);
        const TShaderInput* input = destination->addInput("i", rule.inputType);
        EXPECT_EQ(KvShaderEditorClient::canConnect(*output, *input), rule.allowed);
        // A block must not feed itself, whatever the types are.
        EXPECT_FALSE(KvShaderEditorClient::canConnect(*output, *source->addInput("own", rule.inputType)));

        // Wires the destination back to the source, so that the tested wire would now close a
        // cycle and even an allowed row must be refused. This has to come after the check of the
        // row itself.
        destination->addOutput("back", Float)->connect(source->addInput("back", Float));
        EXPECT_FALSE(KvShaderEditorClient::canConnect(*output, *input));
    }
}

TEST(ConnectionRules, RefuseAWireThatIsThereAlready)
{
    Network network;
    TShaderBlock* s = network.add(BuiltinId::VarS);
    TShaderBlock* sum = network.add(BuiltinId::Add, {s});
    // Only the same pair of ports is refused: the output may still feed the second input of the
    // same block.
    EXPECT_FALSE(KvShaderEditorClient::canConnect(*s->outputs[0], *sum->inputs[0]));
    EXPECT_TRUE(KvShaderEditorClient::canConnect(*s->outputs[0], *sum->inputs[1]));
}

} // namespace
