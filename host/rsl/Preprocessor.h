#pragma once

#include "rsl/ShaderFiles.h"

namespace rsl {

/// Runs a source through mcpp. The result marks where its lines came from with "#line"; none, with at least one
/// diagnostic, on an error.
std::optional<std::string> preprocess(const QString& sourcePath, const PreprocessorOptions& options,
                                      Diagnostics& diagnostics);

} // namespace rsl
