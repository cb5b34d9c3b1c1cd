/*
 * Checks how blocks are measured and painted, how the type colours are stored, and how tool tips
 * are worded. Size tests call calcSize with a painter of their own, while the Drawing tests grab
 * the canvas and compare single pixels at canvas coordinates. The type colours are shared state
 * kept both in memory and in a settings file, so a test that changes them in memory puts them
 * back. Many expected positions follow from a block's fixed measures, such as 20 pixels for each
 * row of ports.
 */
#include "DesignerFixture.h"

#include "common/StandardFolders.h"
#include "designer/CanvasPainter.h"
#include "designer/TypeColors.h"
#include "kvcore/widgets/KvColorWgt.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

using enum TDataType;

const QColor floatColor(255, 128, 128);
const QColor vectorColor(128, 255, 0);
const QColor stringColor(0, 128, 255);

// Builds a block whose ports all share one name, so tests tell them apart by index and by type.
// The short names keep such a block at its minimum width of 84.
std::unique_ptr<TShaderBlock> makeBlock(int x, int y, const std::vector<TDataType>& inputs,
                                        const std::vector<TDataType>& outputs)
{
    auto block = std::make_unique<TShaderBlock>("b", x, y, TBlockClass::Function, "b");
    for (const TDataType type : inputs)
        block->addInput("i", type);
    for (const TDataType type : outputs)
        block->addOutput("o", type);
    return block;
}

QString colorsFile()
{
    return getDataPath() + "/KVSettings.kv";
}

class BlockSize : public testing::Test {
protected:
    // Measures with the same painter that calcSize is given, so the expected widths hold for
    // whatever font is installed.
    int textWidth(const QString& text) { return painter.boundingRect(0, 0, 500, 20, Qt::AlignLeft, text).width(); }

    // Declared before the painter, which needs the image from its construction until its
    // destruction.
    QImage surface{1, 1, QImage::Format_RGB32};
    QPainter painter{&surface};
};

TEST_F(BlockSize, FollowsThePortsTheCaptionAndTheThumbnail)
{
    const auto bare = makeBlock(0, 0, {}, {});
    bare->calcSize(nullptr, &painter);
    EXPECT_EQ(blockRect(*bare).size(), QSize(84, 29));
    // Minus one marks a side without ports, as opposed to a label of width zero.
    EXPECT_EQ(bare->inputLabelWidth, -1);
    EXPECT_FALSE(bare->sizeDirty);

    bare->caption = "A caption that is far too long";
    bare->calcSize(nullptr, &painter);
    EXPECT_EQ(bare->width, textWidth(bare->caption) + 40);

    const auto block = makeBlock(0, 0, std::vector(3, Float), std::vector(5, Float));
    block->calcSize(nullptr, &painter);
    // The longer column decides: 29 for a bare block plus 5 rows of 20 gives 129. The three inputs
    // add nothing.
    EXPECT_EQ(block->height, 129);
    const QImage thumbnail(91, 70, QImage::Format_RGB32);
    block->calcSize(&thumbnail, nullptr);
    // The picture adds 4 to each of its measures: 91 + 4 = 95 wide, and 129 + 70 + 4 = 203 high.
    EXPECT_EQ(blockRect(*block).size(), QSize(95, 203));
    // Without a painter the labels cannot be measured, so the block stays marked for another
    // calculation.
    EXPECT_TRUE(block->sizeDirty);
}

TEST_F(BlockSize, HoldsTheLabelsAsTheyAreShown)
{
    const auto block = makeBlock(0, 0, {}, {});
    TShaderInput* input = block->addInput("amount", Float);
    TShaderOutput* output = block->addOutput("Result", Float);
    const auto expectLabels = [&](const QString& left, const QString& right) {
        block->calcSize(nullptr, &painter);
        EXPECT_EQ(block->inputLabelWidth, textWidth(left)) << left;
        EXPECT_EQ(block->outputLabelWidth, textWidth(right)) << right;
        EXPECT_EQ(block->width, textWidth(left) + textWidth(right) + 32);
    };
    // Brackets surround the label of a port that is not required; setting the Required flag below
    // removes them. A constant is appended in parentheses and takes part in the width.
    expectLabels("[amount]", "Result");
    input->constant = "0.5";
    output->label = "Other";
    expectLabels("[amount] (0.5)", "[Other]");
    input->flags = output->flags = TPortFlag::Required;
    expectLabels("amount (0.5)", "Other");

    TRenderTimeBlock script;
    script.addOutput("an attribute with a long name", Float);
    script.calcSize(nullptr, &painter);
    // This kind of block is measured by a fixed word and not by the name of its output, however
    // long that is.
    EXPECT_EQ(script.outputLabelWidth, textWidth("[Script]"));
}

// Outlines are filled rather than stroked, for speed; a thin pen is what they must look like.
TEST(Outline, HasThePixelsOfAOnePixelPenAtEveryZoom)
{
    const QRect box(41, 30, 93, 61);
    // The combinations put edges at different fractions of a pixel. At zoom 0.25 the left edge 41
    // falls on 10.25, with shift -3 on 9.5 and with shift -10 on 7.75, so the rounding has to
    // match the pen's in each case.
    for (const float zoom : {0.25F, 0.5F, 0.75F, 1.0F, 1.25F, 1.5F, 1.75F}) {
        for (const int shift : {0, -3, -10}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", shift " << shift);
            QImage expected(300, 300, QImage::Format_RGB32);
            expected.fill(Qt::white);
            QImage drawn = expected;
            const auto begin = [&](QPainter& painter) {
                // Scaling comes first, so the shift that follows counts in canvas units and is
                // itself scaled.
                painter.scale(zoom, zoom);
                painter.translate(shift, shift);
            };
            {
                QPainter painter(&expected);
                begin(painter);
                QPen pen(Qt::black, 1);
                // A cosmetic pen keeps its width of one pixel at any zoom; otherwise the reference
                // line would grow and shrink with the scale.
                pen.setCosmetic(true);
                painter.setPen(pen);
                painter.drawRect(box);
            }
            {
                QPainter painter(&drawn);
                begin(painter);
                DrawingCache cache;
                CanvasPainter(painter, QPalette(), cache).drawOutline(box, Qt::black);
            }
            EXPECT_EQ(drawn, expected);
        }
    }
}

class Drawing : public DesignerTest {
protected:
    // Grabs the canvas anew on each call, so the result reflects the current state. The point is
    // in canvas coordinates and is converted with the zoom and scroll in force.
    QColor colorAt(QPoint point) const { return canvas->grab().toImage().pixelColor(toWidget(point)); }
    QColor role(QPalette::ColorRole colorRole) const { return canvas->palette().color(colorRole); }
};

TEST_F(Drawing, ShowsBodyTitleShadowAndSelection)
{
    TShaderBlock* block = place(makeBlock(100, 100, {Float}, {}));
    EXPECT_EQ(colorAt({100, 125}), Qt::black);
    EXPECT_EQ(colorAt({105, 103}), role(QPalette::Button));
    EXPECT_EQ(colorAt({170, 140}), role(QPalette::Dark));
    // With one port the block measures 84 by 49, so its rectangle ends at 183, 148. The shadow
    // reaches three pixels further, to 186, 151, and one more step is bare canvas.
    EXPECT_EQ(colorAt({186, 151}), role(QPalette::Shadow));
    EXPECT_EQ(colorAt({187, 152}), role(QPalette::Window));

    select({block});
    EXPECT_EQ(colorAt({100, 125}), role(QPalette::Highlight));
    EXPECT_EQ(colorAt({105, 103}), role(QPalette::Highlight));
    // Selection recolours the outline and the title but leaves the body as it was.
    EXPECT_EQ(colorAt({170, 140}), role(QPalette::Dark));
}

TEST_F(Drawing, ColoursPortsAndWiresByTypeAtEveryZoomAndScroll)
{
    TShaderBlock* source = place(makeBlock(60, 60, {}, {Vector, Matrix, None}));
    TShaderBlock* target = place(makeBlock(260, 60, {Normal, Texture, None, Float}, {}));
    // Joins a Vector output to a Normal input. Those two types have different colours, which shows
    // below that the wire and its arrow head take theirs from the output.
    feed(target, {source});
    for (const float zoom : {1.0F, 1.5F, 2.0F}) {
        SCOPED_TRACE(zoom);
        canvas->zoom = zoom;
        canvas->scrollOffset = {30, 12};
        EXPECT_EQ(colorAt(outputOf(source, 1)), vectorColor);
        EXPECT_EQ(colorAt(outputOf(source, 2) + QPoint(2, 0)), role(QPalette::Shadow));
        EXPECT_EQ(colorAt(inputOf(target, 0)), QColor(0, 128, 0));
        EXPECT_EQ(colorAt(inputOf(target, 1)), stringColor);
        EXPECT_EQ(colorAt(inputOf(target, 2) - QPoint(2, 0)), Qt::black);
        EXPECT_EQ(colorAt(inputOf(target, 3)), floatColor);
        // The first port lies 38 below the top of its block, 60 + 38 = 98, and both blocks start
        // at the same height, so the wire passes here.
        EXPECT_EQ(colorAt({200, 98}), vectorColor) << "the wire";
        EXPECT_EQ(colorAt({252, 100}), vectorColor) << "its arrow head";
    }
}

TEST_F(Drawing, ShowsAWireWhoseBlocksAreBothOutOfView)
{
    // The view begins at 2000, between the blocks at 24 and 5000, so painting must not skip a wire
    // merely because neither of its blocks is visible. Equal heights put it at 300 + 38 = 338.
    feed(place(makeBlock(5000, 300, {Float}, {})), {place(makeBlock(24, 300, {}, {Float}))});
    canvas->scrollOffset = {2000, 0};
    EXPECT_EQ(colorAt({2300, 338}), floatColor);
}

TEST_F(Drawing, PutsTheThumbnailBelowThePortsOfTheMainRootOnly)
{
    TShaderBlock* part = place(std::make_unique<TRootBlock>("x", TRootType::InteriorSub, "Interior", 100, 100));
    QImage thumbnail(91, 68, QImage::Format_RGB32);
    thumbnail.fill(Qt::magenta);
    canvas->setThumbnail(thumbnail);
    settle();

    // The picture's 68 rows plus the margin of 4. The interior root is not the main one and keeps
    // its height.
    EXPECT_EQ(root->height, part->height + 72);
    const QPoint corner(root->x - 1 + (root->width - 91) / 2, root->y + 34 + 2 * 20 + 17);
    // The first and last pixels of the picture, 90 and 67 apart, must be magenta and the pixels
    // just before it must not, which fixes its place exactly.
    EXPECT_EQ(colorAt(corner), Qt::magenta);
    EXPECT_EQ(colorAt(corner + QPoint(90, 67)), Qt::magenta);
    EXPECT_NE(colorAt(corner - QPoint(1, 0)), Qt::magenta);
    EXPECT_NE(colorAt(corner - QPoint(0, 1)), Qt::magenta);
}

TEST_F(Drawing, ColoursTheDraggedWireByWhatDroppingItWouldDo)
{
    TShaderBlock* source = place(makeBlock(60, 200, {}, {Float}));
    TShaderBlock* fitting = place(makeBlock(250, 200, {Variant}, {Float}));
    TShaderBlock* refusing = place(makeBlock(400, 200, {Color}, {}));
    const auto colorWhenOver = [&](QPoint point) {
        moveTo(point);
        // The source lies to the left, so the wire is sampled three pixels left of the pointer.
        // Green means a drop would connect, red that the types do not fit, and the highlight
        // colour that there is no input to drop on.
        return colorAt(point - QPoint(3, 0));
    };
    press(outputOf(source));
    EXPECT_EQ(colorWhenOver(inputOf(fitting)), Qt::green);
    EXPECT_EQ(colorWhenOver(inputOf(refusing)), Qt::red);
    EXPECT_EQ(colorWhenOver(outputOf(fitting)), role(QPalette::Highlight));
    EXPECT_EQ(colorWhenOver(nowhere), role(QPalette::Highlight));
    release(nowhere);
}

TEST_F(Drawing, TakesNewColoursFromAnAcceptedDialogOnly)
{
    // The colours are shared by the whole program, so they are kept here and put back at the end
    // for the tests that follow.
    const TypeColors before = typeColors();
    TShaderBlock* block = place(makeBlock(100, 100, {Float}, {}));
    for (const auto result : {QDialog::Rejected, QDialog::Accepted}) {
        // In the second round this also proves that the rejected dialog changed nothing.
        EXPECT_EQ(colorAt(inputOf(block)), floatColor);
        expectAnyDialog([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Designer : colors");
            dialog.findChildren<KvColorWgt*>().front()->setValue(Qt::cyan);
            dialog.done(result);
        });
        choose(nowhere, {"Setup Colors..."});
    }
    EXPECT_EQ(colorAt(inputOf(block)), Qt::cyan);

    TypeColors stored;
    // Reading the file into a separate object shows that accepting also stored the colours, not
    // just applied them.
    loadTypeColors(stored);
    EXPECT_EQ(stored, typeColors());
    typeColors() = before;
}

TEST_F(Drawing, ShowsAToolTipAsPlainText)
{
    TShaderBlock* block = place(makeBlock(100, 100, {}, {}));
    block->annotation = "a <b> c";
    QHelpEvent event(QEvent::ToolTip, titleOf(block), canvas->mapToGlobal(titleOf(block)));
    QApplication::sendEvent(canvas, &event);
    // The tool tip is read as rich text. Had the annotation been passed on unescaped, its "<b>"
    // would have vanished as markup.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), "a <b> c");
    QToolTip::hideText();
}

TEST(ColorsFile, IsCreatedWithTheColoursInMemory)
{
    TypeColors colors = typeColors();
    // With the file gone, loading has to write one from the colours it was handed.
    QFile::remove(colorsFile());
    loadTypeColors(colors);
    const QByteArray file = fileContent(colorsFile());
    // A head of 4 bytes and ten records of 16 bytes each: 4 + 10 * 16 = 164.
    ASSERT_EQ(file.size(), 164);
    EXPECT_EQ(file.left(20).toHex(), "04000000"
                                     "01000000ffffffff8080808000000000");
    EXPECT_EQ(file.mid(4 + 7 * 16, 16).toHex(), "01000000ffff00004040808000000000");
}

TEST(ColorsFile, KeepsEverySpecAndSkipsRecordsThatAreInvalidOrCutShort)
{
    TypeColors written = typeColors();
    // Each of the first three entries uses another colour model. QColor compares the model as
    // well, so a conversion to RGB on the way would fail the test.
    written[0] = QColor::fromHsv(200, 100, 50, 25);
    written[1] = QColor::fromCmyk(1, 2, 3, 4);
    written[2] = QColor::fromHsl(-1, 0, 90);
    written[3] = written[4] = written[5] = written[6] = QColor::fromHsv(10, 20, 30);
    saveTypeColors(written);

    QByteArray file = fileContent(colorsFile());
    // Records start at 4 + index * 16, so this is byte 52. Records 3, 4 and 5 are each made
    // invalid in another way, and the last one kept, record 6, loses its final byte.
    file[4 + 3 * 16] = 0;
    file[4 + 4 * 16] = 9;
    file[4 + 5 * 16 + 7] = '\xF0'; // A hue beyond the full turn.
    putFile(colorsFile(), file.left(4 + 6 * 16 + 15));

    TypeColors expected;
    expected.fill(Qt::yellow);
    TypeColors read = expected;
    // Only the three intact records may be read; the other entries have to keep the yellow they
    // held before loading.
    std::copy_n(written.begin(), 3, expected.begin());
    loadTypeColors(read);
    EXPECT_EQ(read, expected);
}

TEST(ToolTipText, IsTheAnnotationInTheTitleElseTheDescriptionElseTheCaption)
{
    const auto block = makeBlock(0, 100, {}, {});
    EXPECT_EQ(block->toolTipText({0, 110}), "b");
    block->description = "description";
    EXPECT_EQ(block->toolTipText({0, 110}), "description");
    block->annotation = "annotation";
    // The title covers the first 20 pixel rows, here 100 to 119, so the next check at 120 already
    // falls in the body.
    EXPECT_EQ(block->toolTipText({0, 119}), "annotation");
    EXPECT_EQ(block->toolTipText({0, 120}), "description");
}

TEST(ToolTipText, BreaksAtMarkersAndAfterSixtyCharacters)
{
    const QString sixty(60, 'x');
    // Length alone does not break a line: 63 characters without a later marker stay whole. Past
    // sixty, a space is replaced by the break, while a comma or parenthesis moves to the next
    // line. A written backslash and n also break, but a text that starts with them is left
    // unchanged.
    const std::pair<QString, QString> cases[] = {
        {sixty, sixty},
        {"a b" + sixty, "a b" + sixty},
        {sixty + ", y", sixty + "\n, y"},
        {sixty + "x " + sixty + "(y", sixty + "x\n" + sixty + "\n(y"},
        {"one\\ntwo\\nthree", "one\ntwo\nthree"},
        {"\\none\\ntwo", "\\none\\ntwo"},
    };
    const auto block = makeBlock(0, 0, {}, {});
    for (const auto& [description, tip] : cases) {
        block->description = description;
        EXPECT_EQ(block->toolTipText({}), tip);
    }
}

} // namespace
