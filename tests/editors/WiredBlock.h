#pragma once

#include "blocks/TShaderBlock.h"

#include <QStringList>

/// The other ends of a block's wires.
class Neighbours {
public:
    /// Connects every port of the block. All its inputs are fed by one output.
    explicit Neighbours(TShaderBlock& block);

    TShaderOutput* feed() const { return m_upstream.outputs.front().get(); }

private:
    TShaderBlock m_upstream{"Upstream", 0, 0, TBlockClass::Function, {}};
    TShaderBlock m_downstream{"Downstream", 0, 0, TBlockClass::Function, {}};
};

/// The names of the ports that have a wire, inputs first.
QStringList wiredPorts(const TShaderBlock& block);

/// The names of all ports, inputs first.
QStringList portNames(const TShaderBlock& block);

/// Everything that a block's record holds, for telling whether any of it changed.
QByteArray recordOf(const TShaderBlock& block);

/// A function or macro block with the float inputs a and b, and the outputs Result and x.
std::unique_ptr<TShaderBlock> makeRslBlock(TBlockClass blockClass);

inline unsigned bits(TPortFlags flags)
{
    return static_cast<unsigned>(flags);
}

inline TPortFlags flagsFrom(unsigned word)
{
    return TPortFlags(static_cast<TPortFlag>(word));
}
