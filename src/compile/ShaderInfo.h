#pragma once

#include "blocks/PortCodes.h"

#include <vector>

/// One parameter as the renderer's shader-information tool reports it. The entries come in the shader's order.
struct ShaderInfoEntry {
    QString defaultValue; ///< RSL text.
    TPortFlags flags;     ///< Output, Uniform and Varying.
};

/// Runs the tool on a compiled shader. The list is empty when the renderer has no such tool and, after a message to
/// the user, when it cannot be run.
std::vector<ShaderInfoEntry> runShaderInfo(const QString& compiledPath);

/// Parses the tool's output, as far as it makes sense.
std::vector<ShaderInfoEntry> parseShaderInfo(QString text);
