#pragma once

#include "blocks/TBlockList.h"

/// What is wrong with a network's ports and wires; empty when each port knows its block, and each wire is known once
/// to both of its ends, which are in the network.
QString wiringFault(const TBlockList& network);

/// All that a user can have put into a block, a line for itself and for each port, written without the help of the code
/// that stores or copies it. Left out are the size, which the canvas measures, and the wires.
QStringList contentOf(const TShaderBlock& block);

/// The same for a whole network, with the wires. The user parameters are sorted, since copying regroups them.
QStringList contentOf(const TBlockList& network);

/// The first line in which two contents differ; empty when they are equal.
QString firstDifference(const QStringList& expected, const QStringList& actual);
