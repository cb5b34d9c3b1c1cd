/*
 * Keeps the canvas's working copy of a network and answers what lies at a point, first turning
 * widget pixels into canvas points. Loading a definition drops the old blocks and everything that
 * points into them, then copies the new ones. Edits end in markModified, which sets the flag and
 * asks for a repaint, while zoom changes pass through setZoom, which also reports the new extents.
 */
#include "designer/KvShaderEditorClient.h"

#include "blocks/TRootBlock.h"
#include "definitions/KvShaderDefinition.h"
#include "designer/BlockGeometry.h"
#include "designer/KvShaderEditor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float ZoomStep = 0.25F;
constexpr float MinZoom = 0.25F;
constexpr float MaxZoom = 2;

/// Rows and stored positions are in pixels, so the text is too: a network then looks alike on every desktop.
constexpr int FontPixelSize = 12;

// A port is easier to hit than its circle suggests: its area reaches this far into the block, and above and below
// the top of the circle.
constexpr int PortReachInside = 20;
constexpr int PortReachAbove = 6;
constexpr int InputReachBelow = 14;
constexpr int OutputReachBelow = 12;

template <class Port>
Port* portInRow(const std::vector<std::unique_ptr<Port>>& ports, int y, int reachBelow)
{
    for (int row = 0; row < std::ssize(ports); ++row) {
        const int top = portRowTop(*ports[row]->owner, row);
        // With a row top of 50, an input is hit from y 44 to 64 and an output from 44 to 62. Where
        // the areas of two rows overlap, the upper one wins because it is tried first.
        if (top - PortReachAbove <= y && y <= top + reachBelow)
            return ports[row].get();
    }
    return nullptr;
}

} // namespace

KvShaderEditorClient::KvShaderEditorClient(KvShaderEditor* editor, QWidget* parent, const QString& name,
                                           Qt::WindowFlags flags)
    : TGraphicControl(parent, name, flags), editor(editor)
{
    // Qt no longer clears the background before painting, so paint has to cover the whole exposed
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    QFont labelFont;
    labelFont.setPixelSize(FontPixelSize);
    setFont(labelFont);
    loadDefinition();
}

void KvShaderEditorClient::loadDefinition()
{
    // The gesture and the selection hold plain pointers to blocks and ports, so both are emptied
    // before the blocks go.
    endGesture();
    selection.clear();
    blocks.clear();
    thumbnail = {};
    modified = false;
    if (const KvShaderDefinition* shader = definition()) {
        blocks.copyFrom(shader->getBlocks());
        thumbnail = shader->getThumbnail();
    }
    update();
}

QPoint KvShaderEditorClient::toCanvas(QPoint widgetPosition) const
{
    // Adding a half before truncating rounds to the nearest canvas unit: at zoom 2, a scrolled
    // position of 7 gives 3.5, then 4.
    const auto unzoom = [this](int scrolled) { return static_cast<int>(std::trunc(scrolled / zoom + 0.5F)); };
    return {unzoom(scrollOffset.x() + widgetPosition.x()), unzoom(scrollOffset.y() + widgetPosition.y())};
}

TShaderBlock* KvShaderEditorClient::blockAt(QPoint point) const
{
    // Later blocks are drawn over earlier ones, so the search runs backwards to find the topmost
    // first.
    for (int i = blocks.size() - 1; i >= 0; --i) {
        // The ports stick out at the sides, so the area is widened there by their radius.
        if (blockRect(*blocks[i]).adjusted(-PortRadius, 0, PortRadius + 1, 0).contains(point))
            return blocks[i];
    }
    return nullptr;
}

KvShaderEditorClient::PortHit KvShaderEditorClient::portAt(QPoint point) const
{
    TShaderBlock* block = blockAt(point);
    if (!block)
        return {};
    // In a block narrower than both reaches together, the two areas overlap. An input in that row
    // then wins, and without one the outputs are still tried.
    if (point.x() <= block->x + PortReachInside) {
        if (TShaderInput* input = portInRow(block->inputs, point.y(), InputReachBelow))
            return {.block = block, .input = input};
    }
    if (point.x() >= block->x + block->width - PortReachInside) {
        if (TShaderOutput* output = portInRow(block->outputs, point.y(), OutputReachBelow))
            return {.block = block, .output = output};
    }
    return {};
}

TRootBlock* KvShaderEditorClient::mainRootBlock() const
{
    return definition() ? findRootBlock(definition()->getRootType()) : nullptr;
}

bool KvShaderEditorClient::isPermanent(const TShaderBlock* block) const
{
    // Without a main root the comparison is with null, which matches no block.
    return block->isParameterBlock() || block == mainRootBlock();
}

void KvShaderEditorClient::addBlock(std::unique_ptr<TShaderBlock> block)
{
    if (!block)
        return;
    blocks.append(std::move(block));
    markModified();
}

bool KvShaderEditorClient::isSelected(const TShaderBlock* block) const
{
    return std::ranges::find(selection, block) != selection.end();
}

void KvShaderEditorClient::select(TShaderBlock* block)
{
    // Selecting a block again keeps its place, which matters because alignment follows the first
    // one selected.
    if (!isSelected(block))
        selection.push_back(block);
    update();
}

void KvShaderEditorClient::setThumbnail(QImage image)
{
    thumbnail = std::move(image);
    if (TRootBlock* root = mainRootBlock())
        root->calcSize(nullptr, nullptr);
    markModified();
}

void KvShaderEditorClient::zoomIn()
{
    setZoom(zoom + ZoomStep);
}

void KvShaderEditorClient::zoomOut()
{
    setZoom(zoom - ZoomStep);
}

void KvShaderEditorClient::zoomNormal()
{
    setZoom(1);
}

void KvShaderEditorClient::setZoom(float value)
{
    // The lower limit keeps zoom above zero, as toCanvas divides by it: zooming out from 0.25
    // would give 0 and stays at 0.25.
    zoom = std::clamp(value, MinZoom, MaxZoom);
    emit extentsUpdated();
    update();
}

void KvShaderEditorClient::resizeEvent(QResizeEvent* /*event*/)
{
    emit extentsUpdated();
}

KvShaderDefinition* KvShaderEditorClient::definition() const
{
    return editor->definition;
}

ShaderDefinitionType KvShaderEditorClient::openShaderType() const
{
    return editor->definitionType();
}

void KvShaderEditorClient::markModified()
{
    modified = true;
    update();
}

void KvShaderEditorClient::endGesture()
{
    mouseMode = MouseMode::None;
    currentBlock = nullptr;
    currentInput = nullptr;
    currentOutput = nullptr;
}
