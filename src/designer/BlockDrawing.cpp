/*
 * Measures blocks and paints them on the canvas. calcSize turns caption, labels and thumbnail into
 * the width that blockRect, the port circles and the wire ends build on, so a changed label calls
 * for a new measurement with a painter. Painting comes in two passes chosen by a flag: one lays
 * down shadows and wires, the other the body with its frame, title, ports and thumbnail. Row
 * positions come from the shared geometry functions, which keeps circles and wire ends on the same
 * spots.
 */
#include "designer/BlockGeometry.h"
#include "designer/CanvasPainter.h"
#include "designer/TypeColors.h"

#include <QPainter>

#include <algorithm>
#include <span>

namespace {

constexpr int CaptionMargin = 40;
constexpr int LabelMargin = 32;
constexpr int ThumbnailMargin = 4;
constexpr int ShadowOffset = 3;
/// Between the edge of the block and its title texts.
constexpr int TitleInset = 2;
/// Between the edge of the block and a port's label.
constexpr int LabelInset = 6;
/// A label's box begins this far above its port circle.
constexpr int LabelRise = 5;
/// From the top of the last port circle to the thumbnail.
constexpr int ThumbnailDrop = 17;
// Only a starting rectangle: without a wrap flag, boundingRect returns a wider one for text that
// needs more than 500 pixels.
constexpr QRect measuringBox(0, 0, 500, RowHeight);

QString bracketed(const QString& label)
{
    return '[' + label + ']';
}

QString displayedLabel(const TShaderInput& input)
{
    // An optional input "Ks" with the constant 0.5 reads "[Ks] (0.5)" while unconnected and "[Ks]"
    // once it has a source. The width of the label thus changes with the wiring.
    const QString label = input.has(TPortFlag::Required) ? input.label : bracketed(input.label);
    return input.source || input.constant.isEmpty() ? label : label + " (" + input.constant + ')';
}

QString displayedLabel(const TShaderOutput& output)
{
    const bool plain = output.has(TPortFlag::Required) || output.label == u"Result";
    return plain ? output.label : bracketed(output.label);
}

/// The attributes of a render-time block, its outputs after the first, are not for wiring.
std::span<const std::unique_ptr<TShaderOutput>> displayedOutputs(const TShaderBlock& block)
{
    const std::span all(block.outputs);
    // Taking the outputs from the front leaves the row numbers from indexOf valid. The check for
    // an empty list is needed because first(1) requires at least one element.
    return block.isRenderTimeBlock() && !all.empty() ? all.first(1) : all;
}

int textWidth(QPainter& painter, const QString& text)
{
    return painter.boundingRect(measuringBox, Qt::AlignLeft, text).width();
}

/// -1 without any port.
template <class Ports>
int widestLabel(QPainter& painter, const Ports& ports)
{
    int widest = -1;
    for (const auto& port : ports)
        widest = std::max(widest, textWidth(painter, displayedLabel(*port)));
    return widest;
}

Qt::BrushStyle classMark(const TShaderBlock& block)
{
    // The parameter block has the class Variable too, but it alone among the variables gets a
    // mark.
    switch (block.blockClass) {
    case TBlockClass::Root:
        return Qt::BDiagPattern;
    case TBlockClass::Variable:
        return block.isParameterBlock() ? Qt::FDiagPattern : Qt::NoBrush;
    case TBlockClass::Macro:
    case TBlockClass::RenderTime:
        return Qt::Dense5Pattern;
    default:
        return Qt::NoBrush;
    }
}

void paintShadowAndWires(CanvasPainter& painter, const TShaderBlock& block)
{
    // The shadow is skipped when out of view, the wires are not: a wire can cross the visible area
    // while the blocks at both ends lie outside it. Wires are drawn from their outputs only, so
    // each is drawn once.
    if (const QRect shadow = blockRect(block).translated(ShadowOffset, ShadowOffset); painter.isVisible(shadow))
        painter.fill(shadow, painter.color(QPalette::Shadow));
    for (const auto& output : block.outputs) {
        for (const TShaderInput* target : output->targets)
            painter.drawWire(wireAnchor(*output), wireAnchor(*target), colorOfType(output->type));
    }
}

void paintFrame(CanvasPainter& painter, const TShaderBlock& block, bool selected)
{
    const QRect title(block.x, block.y, block.width, painter.titleHeight());
    // The order matters: the title covers the top of the body's fill, and the outlines and the
    // mark go over both.
    painter.fill(blockRect(block), painter.color(QPalette::Dark));
    painter.fill(title, painter.color(selected ? QPalette::Highlight : QPalette::Button));

    const QColor frame = selected ? painter.color(QPalette::Highlight) : Qt::black;
    painter.drawOutline(blockRect(block), frame);
    painter.drawOutline(title, frame);

    if (const Qt::BrushStyle mark = classMark(block); mark != Qt::NoBrush) {
        const QColor ink = selected ? painter.color(QPalette::HighlightedText) : Qt::black;
        painter.hatch({block.x, block.y, title.height(), title.height()}, ink, mark);
    }
}

void paintTitleTexts(CanvasPainter& painter, const TShaderBlock& block, bool selected)
{
    const QColor ink = painter.color(selected ? QPalette::HighlightedText : QPalette::ButtonText);
    const int top = block.y + TitleInset;
    if (!block.annotation.isEmpty()) {
        // For a block at x 50 with width 100, the "?" is centred in 9 pixels from x 140 on, which
        // ends short of the block's last column, 149.
        const QRect corner(block.x + block.width - AnnotationCornerWidth, top, AnnotationCornerWidth - 1,
                           painter.titleHeight());
        painter.drawText(corner, Qt::AlignHCenter, QStringLiteral("?"), ink);
    }
    painter.drawText({block.x + TitleInset, top, block.width - 2 * TitleInset, painter.titleHeight()}, Qt::AlignHCenter,
                     block.caption, ink);
}

/// Returns the top of the lowest port circle, or that of the block when there is none.
int paintPorts(CanvasPainter& painter, const TShaderBlock& block)
{
    const QColor ink = painter.color(QPalette::WindowText);
    int lowest = block.y;
    const auto paintPort = [&](const auto& port, Qt::AlignmentFlag side) {
        const bool left = side == Qt::AlignLeft;
        // With the block at y 100, row 0 has its top at 134 and its centre at 138, the height at
        // which wireAnchor ends a wire (WireRowOffset is PortRowOffset plus PortRadius). Change
        // these constants together.
        const int top = portRowTop(block, block.indexOf(&port));
        painter.drawPort({left ? block.x : block.x + block.width, top + PortRadius}, colorOfType(port.type));
        // The box is as wide as the block and shifted 6 pixels inwards, so a left label starts,
        // and a right label ends, that far from its edge.
        painter.drawText({block.x + (left ? LabelInset : -LabelInset), top - LabelRise, block.width, RowHeight}, side,
                         displayedLabel(port), ink);
        lowest = std::max(lowest, top);
    };

    for (const auto& output : displayedOutputs(block)) {
        // An output of type None gets neither circle nor label and does not push the thumbnail
        // down.
        if (output->type != TDataType::None)
            paintPort(*output, Qt::AlignRight);
    }
    for (const auto& input : block.inputs)
        paintPort(*input, Qt::AlignLeft);
    return lowest;
}

void paintBody(CanvasPainter& painter, const TShaderBlock& block, const QImage* thumbnail, bool selected)
{
    // Port circles stick out of the block by their radius. Without this reach, a block just
    // outside the view would lose the halves of its circles that are still in it.
    const int reach = PortRadius + 1;
    if (!painter.isVisible(blockRect(block).adjusted(-reach, -reach, reach, reach)))
        return;
    paintFrame(painter, block, selected);
    paintTitleTexts(painter, block, selected);
    const int lowestPort = paintPorts(painter, block);
    if (thumbnail) {
        // Centres the thumbnail: 64 pixels in a block of 100 are indented by 18. A thumbnail wider
        // than the block starts at the left edge instead of at a negative indent.
        const int indent = std::max(0, block.width - thumbnail->width()) / 2;
        painter.drawImage({block.x - 1 + indent, lowestPort + ThumbnailDrop}, *thumbnail);
    }
}

} // namespace

void TShaderBlock::calcSize(const QImage* thumbnail, QPainter* painter)
{
    applySizeRule();
    // The thumbnail's width replaces the one from the size rule, while its height is added to it.
    if (thumbnail) {
        width = thumbnail->width() + ThumbnailMargin;
        height += thumbnail->height() + ThumbnailMargin;
    }
    // Text cannot be measured without a painter. The label widths and sizeDirty are then left
    // alone here, so a block that was waiting for its measurement still is.
    if (!painter)
        return;

    inputLabelWidth = widestLabel(*painter, inputs);
    outputLabelWidth = widestLabel(*painter, displayedOutputs(*this));
    // The widest demand wins: a thumbnail of 64 asks for 68, a caption of 70 for 110, and labels
    // of 50 and 30 for 112, so the block becomes 112 wide. A side without ports counts as -1,
    // which the margin absorbs.
    width = std::max(
        {width, textWidth(*painter, caption) + CaptionMargin, inputLabelWidth + outputLabelWidth + LabelMargin});
    sizeDirty = false;
}

// One call paints one pass. Running the wires pass over all blocks before the first body keeps
// shadows and wires beneath every block. The thumbnail and the selection have no effect on that
// pass.
void TShaderBlock::paint(CanvasPainter& painter, bool wiresPass, const QImage* thumbnail, bool selected) const
{
    if (wiresPass)
        paintShadowAndWires(painter, *this);
    else
        paintBody(painter, *this, thumbnail, selected);
}
