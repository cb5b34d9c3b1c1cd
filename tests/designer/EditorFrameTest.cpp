/*
 * Covers the frame around the canvas: scroll bars, code pages, the log, compiling, saving,
 * rendering and thumbnails. A fake renderer stands in for the compiler, and its onCompile hook
 * decides which messages and which result a compile gives. Most tests edit the canvas, press a
 * designer button, then look at the page in front and at the text of the log. Several also check
 * that the stored definition stays as it was, because the canvas holds a copy that only a
 * successful save writes back.
 */
#include "DesignerFixture.h"

#include "common/StandardFolders.h"
#include "controls/KvShaderTabWidget.h"
#include "controls/TScrollBar.h"
#include "designer/LogLines.h"
#include "editors/PlainTextEdit.h"
#include "kvcore/interface/KvMainWindow.h"
#include "kvcore/viewport/KvViewport.h"
#include "kvcore/viewport/KvViewportMgr.h"
#include "support/FakeRenderer.h"
#include "support/TestStudio.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QStatusBar>
#include <QWheelEvent>

namespace {

using testing::ElementsAre;

class EditorFrame : public DesignerTest {
protected:
    EditorFrame() { feed(root, {"color(1, 0, 0)"}); }

    QString codeOf(TRootType type) const
    {
        // The open shader must have a page for this type, because the search result is used
        // without a check. The text is that of the last time the page was generated.
        return std::ranges::find(designer->codePages, type, &KvShaderDesigner::CodePage::codeType)->view->toPlainText();
    }

    ActiveFakeRenderer renderer;
};

TEST_F(EditorFrame, ScrollsHalfACanvasBeyondTheNetwork)
{
    canvas->setFixedSize(400, 300);
    designer->setDefinition(nullptr, &library);
    // One step of a bar is two canvas pixels. Half of the 400 by 300 canvas is 200 by 150, which
    // gives 100 and 75 steps when there are no blocks.
    EXPECT_EQ(editor->horizontalBar->maximum(), 100);
    EXPECT_EQ(editor->verticalBar->maximum(), 75);

    place(BuiltinId::VarS, 24, 0);
    EXPECT_EQ(editor->horizontalBar->maximum(), 144);
    EXPECT_EQ(editor->verticalBar->maximum(), 99);

    TShaderBlock* other = place(BuiltinId::VarT, 24, 100);
    drag(titleOf(other), titleOf(other) + QPoint(100, 0));
    // Moving the rightmost block by 100 pixels adds 50 steps: 144 + 50 = 194.
    EXPECT_EQ(editor->horizontalBar->maximum(), 194);

    for (const auto modifier : {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier}) {
        QWheelEvent notch({}, {}, {}, {0, -120}, Qt::NoButton, modifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor, &notch);
    }
    // Each notch scrolls 60 pixels. The two plain ones add up to 120 downwards, and the one with
    // Shift goes sideways.
    EXPECT_EQ(canvas->scrollOffset, QPoint(60, 120));
}

TEST_F(EditorFrame, EveryBlockCanBeScrolledIntoView)
{
    // Moves both bars to one end, then tests the point against the part of the canvas that is
    // visible, with the widget's corners converted at the current zoom.
    const auto showsAtEnd = [this](QAbstractSlider::SliderAction end, QPoint point) {
        editor->horizontalBar->triggerAction(end);
        editor->verticalBar->triggerAction(end);
        return QRect(canvas->toCanvas({}), canvas->toCanvas(canvas->rect().bottomRight())).contains(point);
    };
    const TShaderBlock* distant = place(BuiltinId::Abs, 6000, 5000);
    const QPoint farCorner = blockRect(*distant).bottomRight();
    for (int step = 0; step < 4; ++step) {
        canvas->zoomIn();
        EXPECT_TRUE(showsAtEnd(QAbstractSlider::SliderToMaximum, farCorner)) << canvas->zoom;
    }
    // Resizing alone has to renew the scroll ranges, as nothing else changes here.
    canvas->setFixedSize(200, 200);
    EXPECT_TRUE(showsAtEnd(QAbstractSlider::SliderToMaximum, farCorner)) << "on a smaller canvas";

    canvas->selection = {parameters, root};
    root->x = parameters->x;
    parameters->y = 0;
    canvas->alignBlocksBottom();
    // Aligning the bottoms must have pushed the root above the origin; if it had not, the next
    // check would prove nothing.
    ASSERT_LT(root->y, 0);
    EXPECT_TRUE(showsAtEnd(QAbstractSlider::SliderToMinimum, {root->x, root->y + 1})) << "above the origin";

    canvas->zoomNormal();
    root->x = parameters->x = distant->x;
    // The root now ends where the distant block begins, which leaves no block near the origin.
    root->y = parameters->y = distant->y - root->height;
    // The positions were written straight into the blocks, which tells the editor nothing, so the
    // ranges are renewed by hand.
    editor->updateScrollRanges();
    EXPECT_TRUE(showsAtEnd(QAbstractSlider::SliderToMaximum, farCorner)) << "all far from the origin";
}

TEST_F(EditorFrame, ForgetsTheOldNetworkWhenAnotherShaderIsOpened)
{
    canvas->setThumbnail(QImage(4, 4, QImage::Format_RGB32));
    // The button is left pressed, so a drag is under way when the network is replaced. The later
    // move and release must neither touch the old block nor modify the new network.
    press(titleOf(root));
    KvShaderDefinition& lamp = catalog.addShader(ShaderDefinitionType::Light, "Lamp", LightType::Spot);
    designer->setDefinition(&lamp, &library);
    EXPECT_TRUE(canvas->selection.empty());
    EXPECT_EQ(canvas->currentBlock, nullptr);
    EXPECT_TRUE(canvas->thumbnail.isNull());
    moveTo(nowhere);
    release(nowhere);
    EXPECT_FALSE(editor->isModified());
    EXPECT_EQ(canvas->blocks.size(), lamp.getBlocks().size());
    // The canvas edits its own copy, so its root is a different object from the definition's.
    EXPECT_NE(canvas->mainRootBlock(), lamp.findRootBlock());
}

TEST_F(EditorFrame, HasTheCodePagesOfTheShadersType)
{
    const QString surface =
        "Block Network|Surface Code|Displacement Code|Atmosphere Code|Interior Code|Exterior Code|Log";
    EXPECT_EQ(tabTitles().join('|'), surface);
    // Leaves a code page in front, so the first change of shader has to bring the network page
    // back by itself.
    clickTab("Surface Code");

    for (const auto& [type, title] : {std::pair(ShaderDefinitionType::Light, "Light Code"),
                                      {ShaderDefinitionType::Displacement, "Displacement Code"},
                                      {ShaderDefinitionType::Volume, "Volume Code"},
                                      {ShaderDefinitionType::Imager, "Imager Code"}}) {
        designer->setDefinition(&catalog.addShader(type, "Other", LightType::Point), &library);
        EXPECT_THAT(tabTitles(), ElementsAre("Block Network", title, "Log"));
        EXPECT_EQ(designer->notebook->currentPage(), designer->networkPage);
    }
    designer->setDefinition(&shader, &library);
    EXPECT_EQ(tabTitles().join('|'), surface);
}

TEST_F(EditorFrame, GeneratesACodePageEachTimeItIsShown)
{
    clickTab("Surface Code");
    clickTab("Block Network");
    feed(root, {"a <b> c"});
    clickTab("Surface Code");
    // A count of one shows that the second visit replaced the text; appending it would give two.
    EXPECT_EQ(codeOf(TRootType::Surface).count("surface Clay"), 1);
    EXPECT_TRUE(codeOf(TRootType::Surface).contains("a <b> c"));
}

TEST_F(EditorFrame, SelectsTheBlockThatCannotBeGeneratedOnce)
{
    TShaderBlock* culprit = feed(place(BuiltinId::Add, 100, 100), {"1", "2"});
    // The block becomes its own input, a cycle for which no code can be generated.
    feed(root, {feed(culprit, {culprit})});
    expectBox("Shader Creation Error");
    clickTab("Surface Code");
    EXPECT_EQ(codeOf(TRootType::Surface), "");

    // Compiling meets the cycle again and raises two boxes, the one from generating and then the
    // one for the failed compile.
    expectBox("Shader Creation Error");
    expectBox("Shader Compile Error", "Error compiling shader");
    EXPECT_FALSE(editor->compile());
    // The block failed twice but may be in the selection only once.
    EXPECT_THAT(canvas->selection, ElementsAre(culprit));
}

TEST_F(EditorFrame, CompilesTheCanvasAndShowsOnlyThatRunsCodeAndMessages)
{
    feed(place(std::make_unique<TRootBlock>("Clay___interior", TRootType::InteriorSub, "Interior", 100, 100)), {"1"});
    // Placing a block does not mark the network as changed, so the flag is set by hand. A compile
    // must leave it set, since nothing has been saved.
    canvas->modified = true;
    renderer->onCompile = [](const QString& path, QString& errors) {
        // The hook leaves a message but returns true, which makes it a warning and not a failure.
        errors = path + ":3: warning <b>";
        return true;
    };
    // The second run must give the same log and code as the first, which shows that neither piles
    // up.
    for (int run = 0; run < 2; ++run) {
        clickButton(designer->compileButton);
        EXPECT_EQ(designer->notebook->currentPage(), designer->logPage);
        EXPECT_EQ(designer->logView->toPlainText().trimmed(),
                  "Clay___interior.sl:3: warning <b>\nClay.sl:3: warning <b>\nCompiled Clay___interior, Clay.");
        EXPECT_EQ(codeOf(TRootType::InteriorSub).count("volume Clay___interior"), 1);
    }
    EXPECT_TRUE(editor->isModified());
    // The definition still has its two blocks while the canvas has three, so compiling did not
    // store the network.
    EXPECT_EQ(shader.getBlocks().size(), 2);
}

TEST_F(EditorFrame, CompilesWithoutAStoredValueThatIsNoDataAndSaysSoInTheLog)
{
    TShaderOutput* tint = parameters->addOutput("Tint", TDataType::Color, TPortFlag::FixedVariable);
    tint->propertyClass = TPropertyClass::Color;
    // The value holds a function call where plain numbers belong. It must be left out and
    // reported, while the shader itself still compiles.
    tint->value = R"(new Color( print("X"), 0, 0 ))";
    feed(root, {tint});
    EXPECT_TRUE(editor->compile());
    EXPECT_EQ(designer->notebook->currentPage(), designer->logPage);
    EXPECT_EQ(designer->logView->toPlainText().trimmed(),
              "Warning: the value of parameter \"Tint\" in shader Clay is not a colour such as new Color( 255, 255, "
              "255 ), so its property is made without it.\nCompiled Clay.");
}

TEST_F(EditorFrame, AVariableThatNoDialogWouldTakeIsToldInTheLog)
{
    // The variable name contains a space. It is set directly on the port because the dialogs would
    // refuse it.
    parameters->addOutput("Grain", TDataType::Float, TPortFlag::FixedVariable)->variable = "grain size";
    expectBox("Shader Compile Error", "Error compiling shader");
    clickButton(designer->compileButton);
    EXPECT_EQ(designer->notebook->currentPage(), designer->logPage);
    EXPECT_THAT(designer->logView->toPlainText().toStdString(),
                testing::HasSubstr(R"(The parameter "Grain" of the shader "Clay" has the variable name "grain size")"));
    // The name is checked before the renderer is handed anything, so no source may have arrived
    // there.
    EXPECT_THAT(renderer->compiledSources, testing::IsEmpty());
}

TEST_F(EditorFrame, TheLogSaysWhatBecameOfEveryCompile)
{
    feed(place(std::make_unique<TRootBlock>("Clay___interior", TRootType::InteriorSub, "Interior", 100, 100)), {"1"});
    const auto compile = [this] {
        clickButton(designer->compileButton);
        EXPECT_EQ(designer->notebook->currentPage(), designer->logPage);
        return designer->logView->toPlainText().trimmed();
    };
    EXPECT_EQ(compile(), "Compiled Clay___interior, Clay.");

    renderer->onCompile = [](const QString& path, QString& errors) {
        errors = path + ":1: no good";
        // Fails the interior part and accepts the main shader. The log below has no message for
        // Clay.sl, so the run ends at the first failure.
        return path.endsWith("Clay.sl");
    };
    expectBox("Shader Compile Error", "Error compiling shader");
    EXPECT_EQ(compile(), "Clay___interior.sl:1: no good");

    TShaderBlock* culprit = feed(place(BuiltinId::Add, 300, 100), {"1", "2"});
    feed(root, {feed(culprit, {culprit})});
    // Without the hook the renderer has no complaint of its own, so the failure can only come from
    // generating the code.
    renderer->onCompile = {};
    expectBox("Shader Creation Error", culprit->caption);
    expectBox("Shader Compile Error", "Error compiling shader");
    // The log is fetched first because compiling fills in errorText, which the expected line
    // quotes.
    const QString log = compile();
    EXPECT_TRUE(culprit->errorText.startsWith("Recursive call")) << culprit->errorText;
    EXPECT_EQ(log,
              QString(R"(Clay.sl: not generated, at the block "%1": %2)").arg(culprit->caption, culprit->errorText));
}

TEST_F(EditorFrame, WarnsOfARendererThatDoesNotTakeRslAndCompilesAllTheSame)
{
    // A renderer without RSL support leads to a warning box only, and the compile goes on to
    // succeed.
    renderer->compliant = false;
    expectBox("Shader Compile Warning", "The active renderer does not support RSL.  The 3Delight renderer");
    EXPECT_TRUE(editor->compile());
}

TEST_F(EditorFrame, AFailedSaveLeavesTheDefinitionAndItsFileAsTheyWere)
{
    QImage thumbnail(8, 6, QImage::Format_RGB32);
    thumbnail.fill(Qt::red);
    canvas->setThumbnail(thumbnail);
    clickButton(designer->saveButton);
    EXPECT_FALSE(editor->isModified());
    // The file as the successful save left it, for comparison after the failed one.
    const QByteArray stored = fileContent(shader.filePath);

    place(BuiltinId::Abs, 100, 100);
    // Removing the thumbnail is what marks the network as changed; placing the block does not.
    canvas->setThumbnail({});
    {
        const FullDisk full;
        expectBox("Save Error", "Cannot save shader to " + shader.getFolderPath());
        EXPECT_FALSE(editor->save());
    }
    // The definition keeps its two blocks and its picture, while the canvas keeps the three blocks
    // and stays modified, so the user can try again.
    EXPECT_EQ(shader.getBlocks().size(), 2);
    EXPECT_EQ(shader.getThumbnail(), thumbnail);
    EXPECT_EQ(fileContent(shader.filePath), stored);
    EXPECT_EQ(canvas->blocks.size(), 3);
    EXPECT_TRUE(editor->isModified());
}

TEST_F(EditorFrame, TakesAThumbnailOnlyFromARenderThatWasWritten)
{
    // The designer renders to this file and takes the thumbnail from it, so its presence and size
    // show whether a render was written.
    const QString path = getDataPath() + "/Shaders/render.png";
    clickButton(designer->thumbnailButton);
    EXPECT_FALSE(QFile::exists(path)) << "there is no viewport";

    KvMainWindow window;
    window.getViewportMgr()->getActiveViewport()->setFixedSize(320, 240);
    window.show();
    clickButton(designer->renderButton);
    EXPECT_EQ(QImage(path).size(), QSize(320, 240));
    {
        // An earlier render is still on the disk. When the new one cannot be written, that old
        // picture must not be taken as the thumbnail.
        const FullDisk full;
        clickButton(designer->thumbnailButton);
    }
    EXPECT_TRUE(canvas->thumbnail.isNull());
    EXPECT_FALSE(editor->isModified());

    clickButton(designer->thumbnailButton);
    // The render is scaled to a width of 91: 240 * 91 / 320 = 68.25, hence 68 rows.
    EXPECT_EQ(canvas->thumbnail.size(), QSize(91, 68));
    EXPECT_TRUE(editor->isModified());
    // The thumbnail belongs to the canvas until a save, so the definition has none yet.
    EXPECT_TRUE(shader.getThumbnailData().isEmpty());
}

TEST_F(DesignerTest, ThePreviewAndTheThumbnailTellInTheLogOfAShaderThatWasStopped)
{
    TestStudio studio;
    // The condition always holds, so only a limit in the renderer can end this shader.
    KvMaterial* endless = studio.material("surface endless() { while (1 > 0) Ci += noise(P * s); }");
    studio.addShape(KvShapeKind::Sphere, {}, glm::vec3(0.3F), endless);
    KvMainWindow window; // hidden, so that its viewport makes no drafts meanwhile
    // The count of statements stops this loop within a second in an optimised build, but under the sanitizers only
    // after minutes. The product's bound of time would stop it too, but later than a test should wait.
    const std::chrono::milliseconds productBound = editor->renderOptions.shadingTimeLimit;
    editor->renderOptions.shadingTimeLimit = std::chrono::seconds(2);

    for (QPushButton* button : {designer->renderButton, designer->thumbnailButton}) {
        SCOPED_TRACE(button->text().toStdString());
        // Known text in the log and the network page in front make visible that the render adds
        // its lines below the old ones and switches to the log.
        designer->logView->setContent("compiled");
        designer->notebook->setCurrentPage(designer->networkPage);
        QElapsedTimer clock;
        clock.start();
        clickButton(button);
        EXPECT_LT(clock.elapsed(), productBound.count());
        EXPECT_EQ(designer->notebook->currentPage(), designer->logPage);
        const QStringList lines = designer->logView->toPlainText().split('\n');
        ASSERT_GE(lines.size(), 2) << lines.join('\n').toStdString();
        EXPECT_EQ(lines[0], "compiled");
        EXPECT_THAT(lines[1].toStdString(), testing::StartsWith(R"(Render warning: shader "endless" was stopped: )"));
        // The status bar shows the same warning lines as the log, joined by two spaces and without
        // the earlier "compiled".
        EXPECT_EQ(window.statusBar()->currentMessage(), lines.mid(1).join("  ")) << "the viewport shows the render";
    }
    // A render that was stopped still supplies a thumbnail.
    EXPECT_EQ(canvas->thumbnail.size(), QSize(91, 68));

    // Gives the material a shader that does end, so the next render has nothing to report and must
    // also clear the status bar.
    endless->getShader(0)->setShaderFile("kvplastic");
    designer->notebook->setCurrentPage(designer->networkPage);
    clickButton(designer->renderButton);
    EXPECT_EQ(designer->notebook->currentPage(), designer->networkPage) << "a render without warnings tells nothing";
    EXPECT_EQ(window.statusBar()->currentMessage(), "");
}

TEST(LogLines, EndAtLineBreaksAndAtTheLongestLineAndLoseTheirFolder)
{
    // A carriage return followed by a newline is one break, but the reverse order is two and
    // leaves an empty line between. Lines hold at most 1023 characters: 2500 becomes 1023 + 1023 +
    // 454. The rest of a cut line is no new start, so "xxxxxxx/y" keeps what looks like a folder.
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"a\r\nb\n", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"/home/me/x.sl:3: bad\nC:\\me/you\\y.sl\n/first", {"x.sl:3: bad", "y.sl", "/first"}},
        {QString(2500, 'x'), {QString(1023, 'x'), QString(1023, 'x'), QString(454, 'x')}},
        // Only the folder of a path that starts a line goes; the message keeps whatever it names.
        {"/home/me/inc.sl:1: error: Can't open include file \"sub/missing.h\"\nsub\\deep.h:2: a/b \\ c",
         {"inc.sl:1: error: Can't open include file \"sub/missing.h\"", "deep.h:2: a/b \\ c"}},
        {"/home/me/Blue Marble/x.sl:3: at 1/2\n/home/me/Blue Marble/x.sl could not be written.",
         {"x.sl:3: at 1/2", "x.sl could not be written."}},
        {R"(The shader name "a/b" is not valid: use no "/")", {R"(The shader name "a/b" is not valid: use no "/")"}},
        {QString(1030, 'x') + "/y", {QString(1023, 'x'), "xxxxxxx/y"}},
    };
    for (const auto& [messages, lines] : cases)
        EXPECT_EQ(logLines(messages), lines);
}

} // namespace
