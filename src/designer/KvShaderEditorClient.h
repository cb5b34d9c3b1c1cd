#pragma once

#include "blocks/TBlockList.h"
#include "blocks/catalogue/BuiltinId.h"
#include "compile/SourceImport.h"
#include "controls/TGraphicControl.h"
#include "designer/DrawingCache.h"

#include <QImage>
#include <QPixmap>

#include <optional>

class KvShaderDefinition;
class KvShaderEditor;
class PortListDlg;

/// The canvas on which a shader's network is built. It works on a copy of that network.
///
/// Canvas coordinates are those of the blocks; the zoom and the scroll offset lie between them and the widget's.
class KvShaderEditorClient : public TGraphicControl, public ImportCanvas {
    Q_OBJECT

public:
    enum class MouseMode { None, MoveBlocks, DragWire, RubberBand, MiddleButton };

    /// What lies at a canvas point: at most one of the two ports, and its block.
    struct PortHit {
        TShaderBlock* block = nullptr;
        TShaderInput* input = nullptr;
        TShaderOutput* output = nullptr;
    };

    /// Where a block is put that is not placed with the mouse.
    static constexpr QPoint defaultPosition{23, 0};

    KvShaderEditorClient(KvShaderEditor* editor, QWidget* parent, const QString& name = {}, Qt::WindowFlags flags = {});

    /// Starts afresh with a copy of the network and the thumbnail of the editor's definition, if it has one.
    void loadDefinition();

    [[nodiscard]] QPoint toCanvas(QPoint widgetPosition) const;
    /// The topmost block at a canvas point, or null.
    [[nodiscard]] TShaderBlock* blockAt(QPoint point) const;
    /// All null where there is no port.
    [[nodiscard]] PortHit portAt(QPoint point) const;

    /// Whether the types and the blocks allow a new wire between two ports, and it would close no cycle.
    [[nodiscard]] static bool canConnect(const TShaderOutput& output, const TShaderInput& input);

    [[nodiscard]] TRootBlock* findRootBlock(TRootType rootType) const { return blocks.findRoot(rootType); }
    [[nodiscard]] TParameterBlock* findParameterBlock() const { return blocks.findParameterBlock(); }
    /// The root of the open definition's own shader type, which carries the thumbnail; null when there is none.
    [[nodiscard]] TRootBlock* mainRootBlock() const;
    /// Whether the block is the parameter block or the main root, which can be neither removed nor copied.
    [[nodiscard]] bool isPermanent(const TShaderBlock* block) const;

    /// Puts a block on top of the network. Null adds nothing.
    void addBlock(std::unique_ptr<TShaderBlock> block);
    /// Adds a built-in block. The user variable's id asks for its name and type, and does not use the position.
    void createBlockById(BuiltinId id, QPoint position);
    /// Asks for a name and a type, and adds a variable block.
    void createUserVariable();

    [[nodiscard]] bool isSelected(const TShaderBlock* block) const;
    /// Adds a block to the selection unless it is in it.
    void select(TShaderBlock* block);

    /// Replaces the thumbnail, which is an edit like any other.
    void setThumbnail(QImage image);

    // What the source import needs of a canvas.
    QWidget* widget() override { return this; }
    ShaderDefinitionType openShaderType() const override;
    QPoint placementPoint() const override;
    void markModified() override;
    void placeBlock(std::unique_ptr<TShaderBlock> block) override { addBlock(std::move(block)); }

    QImage thumbnail;    ///< Null when the shader has none.
    QPoint scrollOffset; ///< In widget pixels.
    QPoint mousePoint;   ///< The last mouse position, as a canvas point.
    QPoint dragStart;    ///< The canvas point at which the dragged wire or the rubber band starts.
    QPoint menuPosition; ///< The screen position of the last context menu.
    KvShaderEditor* const editor;
    MouseMode mouseMode = MouseMode::None;
    float zoom = 1;
    TBlockList blocks;                    ///< In drawing order.
    std::vector<TShaderBlock*> selection; ///< In the order of selecting.
    /// What lay under the cursor when the gesture or the menu began. The commands act on these.
    TShaderBlock* currentBlock = nullptr;
    TShaderInput* currentInput = nullptr;
    TShaderOutput* currentOutput = nullptr;
    bool modified = false; ///< Whether the network differs from the stored one.

public slots:
    TBlockList* getBlocks() { return &blocks; }

    // The view.
    void zoomIn();
    void zoomOut();
    void zoomNormal();
    void doSetupColorsDlg();
    void doHelp();

    // Commands on the current block.
    void doAnnotateDlg();
    void doUserParametersDlg();
    void doUserParametersDefault();
    void doMacroParametersDlg();
    void doRenderTimeScriptDlg();
    void shadowPassClicked();
    void beautyPassClicked();
    void bothPassesClicked();
    void removeBlock();

    // Commands on the current port.
    void removeConnection();
    /// Asks for the input's constant value.
    void ioprops();
    void createUserParameter();
    void createMacroFromInput();

    // Commands on the selection. Blocks are aligned with the one that was selected first.
    void copyBlocks();
    void pasteBlocks();
    void removeBlocks();
    void alignBlocksLeft();
    void alignBlocksTop();
    void alignBlocksRight();
    void alignBlocksBottom();

    // Commands that add a block where the menu was opened. The first three are for menu entries, whose data says
    // which: a catalogue id, an index into the library, an index into subOutputs.
    void createNewBlock();
    void createNewUserBlock();
    void createNewOutputBlock();
    void createNewSubOutputBlock(int which);
    void createNewSubOutputBlock(int which, QPoint screenPosition);
    void createNewRenderTimeBlock();
    void doMacroFromShaderSource();

signals:
    /// The network or the view may have another extent: blocks were measured or aligned, or the zoom or size changed.
    void extentsUpdated();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paint(QPainter* painter, int x, int y, int width, int height) override;

private:
    [[nodiscard]] KvShaderDefinition* definition() const;
    /// Ends the gesture under way, if any, and forgets the block and the ports that it began on.
    void endGesture();
    void setZoom(float value);

    // Mouse gestures.
    void beginGesture(bool extendSelection);
    void beginWire();
    void moveSelection(QPoint delta);
    /// The ports that the dragged wire would join if it were dropped now; none unless it is over a port of the other
    /// kind on another block.
    [[nodiscard]] std::optional<Connection> draggedConnection() const;
    void dropWire();
    [[nodiscard]] QRect rubberBand() const;
    void selectInRubberBand();
    void openCurrentBlock();

    // Painting.
    void layOutBlocks(QPainter& painter);
    void paintWires(CanvasPainter& painter) const;
    void paintBlocks(CanvasPainter& painter) const;
    void drawRubberBand(CanvasPainter& painter) const;
    void drawRubberWire(CanvasPainter& painter) const;
    [[nodiscard]] const QImage* shownThumbnail() const { return thumbnail.isNull() ? nullptr : &thumbnail; }

    // Editing.
    [[nodiscard]] std::optional<int> senderData() const;
    void connectPorts(TShaderOutput& output, TShaderInput& input);
    void runBlockEditor(std::unique_ptr<PortListDlg> dialog);
    void setPasses(TRenderPasses passes);
    [[nodiscard]] bool confirmRemoval(const QString& title, const QString& text);
    [[nodiscard]] std::vector<TShaderBlock*> selectionWithoutPermanentBlocks() const;
    void deleteBlocks(const std::vector<TShaderBlock*>& doomed);
    /// Gives every selected block the first one's `position` plus `extent`, the latter being optional.
    void alignBlocks(int TShaderBlock::*position, int TShaderBlock::*extent);

    QPixmap m_backBuffer;
    DrawingCache m_drawingCache;
};
