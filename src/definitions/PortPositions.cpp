/*
 * Indexes the wired ports of a network by address. It is a snapshot: build it again after blocks
 * or ports are added, removed or reordered.
 */
#include "definitions/PortPositions.h"

PortPositions::PortPositions(const TBlockList& network)
{
    for (int block = 0; block < network.size(); ++block) {
        for (int port = 0; const auto& input : network[block]->inputs) {
            if (input->source)
                m_positions[input.get()] = {block, port};
            // Unwired ports are not stored but still counted, so a lone wire on the third input
            // gives port 2.
            ++port;
        }
        for (int port = 0; const auto& output : network[block]->outputs) {
            if (!output->targets.empty())
                m_positions[output.get()] = {block, port};
            ++port;
        }
    }
}

PortPositions::Position PortPositions::of(const TShaderInOutBase* port) const
{
    const auto found = m_positions.find(port);
    return found == m_positions.end() ? Position() : found->second;
}
