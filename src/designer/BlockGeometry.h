#pragma once

#include "blocks/TShaderBlock.h"

#include <QRect>

// Where the parts of a block lie, in canvas pixels. Drawing and hit testing share this.

inline constexpr int RowHeight = TShaderBlock::portHeight;
inline constexpr int PortRowOffset = 34;
inline constexpr int WireRowOffset = 38;
/// A port's circle straddles the edge of its block.
inline constexpr int PortRadius = 4;
/// The "?" of an annotated block stands in this many pixels at the right end of the title.
inline constexpr int AnnotationCornerWidth = 10;

inline QRect blockRect(const TShaderBlock& block)
{
    return {block.x, block.y, block.width, block.height};
}

/// The top of the port circles in a row.
inline int portRowTop(const TShaderBlock& block, int row)
{
    return block.y + PortRowOffset + RowHeight * row;
}

/// Where a wire ends.
inline QPoint wireAnchor(const TShaderInput& input)
{
    const TShaderBlock& block = *input.owner;
    return {block.x - PortRadius, block.y + WireRowOffset + RowHeight * block.indexOf(&input)};
}

/// Where a wire starts.
inline QPoint wireAnchor(const TShaderOutput& output)
{
    const TShaderBlock& block = *output.owner;
    return {block.x + block.width - PortRadius, block.y + WireRowOffset + RowHeight * block.indexOf(&output)};
}
