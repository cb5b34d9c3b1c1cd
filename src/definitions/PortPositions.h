#pragma once

#include "blocks/TBlockList.h"

#include <unordered_map>

/// Where the connected ports of a network stand, worked out once so that listing its wires takes linear time.
class PortPositions {
public:
    /// Counted from 0; both are -1 for a port that is not in the network.
    struct Position {
        int block = -1;
        int port = -1; ///< Among the block's inputs, or among its outputs.
    };

    explicit PortPositions(const TBlockList& network);

    Position of(const TShaderInOutBase* port) const;

private:
    std::unordered_map<const TShaderInOutBase*, Position> m_positions;
};
