#pragma once

#include "blocks/TBlockList.h"
#include "blocks/TShaderBlock.h"

// A variable declared without a storage class varies, whatever it holds, and a uniform global such as an imager's
// alpha refuses it. So the variables whose values the shader writes into one are declared uniform; where such a value
// really varies, the compiler says so where it is computed.

/// Marks the outputs whose values reach a uniform global through the root's inputs, or a local that a macro's template
/// declares uniform, by way of any blocks. The collect pass of the run has reached the blocks that the root reads.
void markUniformValues(const TShaderBlock& root, const TBlockList& network);

/// Whether the variable that holds the output's value is to be declared uniform in this run.
bool holdsUniformValue(const TShaderOutput& output);

/// A macro's body declares its own locals, so those that hold a value for a uniform global are declared uniform there:
/// the locals that its outputs deliver, and those of its result's expression. A local that the body gives a storage
/// class keeps it.
QString bodyForUniformValues(const TShaderBlock& macro);
