#pragma once

#include <QRect>

class TBlockList;

/// Places the blocks of a network, which have been measured: the user parameters on the left, the root on the right,
/// and every other block as near to what it feeds as it can be. Their heights are chosen so that the wires are level,
/// and seldom cross or pass under a block. The same network always gets the same layout.
void layOut(const TBlockList& network);

/// The rectangle around all blocks.
QRect networkBounds(const TBlockList& network);
