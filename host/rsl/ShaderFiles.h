#pragma once

#include "rsl/Program.h"

#include <QStringList>

namespace rsl {

/// The extension of a compiled shader, without the dot.
inline constexpr char compiledExtension[] = "rso";

struct PreprocessorOptions {
    QStringList defines; ///< "NAME" or "NAME=VALUE"
    QStringList includeFolders;
};

/// The path of the compiled shader beside a source.
QString compiledPathFor(const QString& sourcePath);

/// Preprocesses and checks a source, and writes the compiled shader. A failure leaves at least one diagnostic and
/// no file at `compiledPath`, not even an earlier one.
[[nodiscard]] bool compileFile(const QString& sourcePath, const QString& compiledPath, Diagnostics& diagnostics,
                               const PreprocessorOptions& options = {});

/// Reads a compiled shader. Null, with the reason in `error`, when the file is missing or damaged.
[[nodiscard]] std::shared_ptr<const Program> loadProgram(const QString& compiledPath, QString& error);

} // namespace rsl
