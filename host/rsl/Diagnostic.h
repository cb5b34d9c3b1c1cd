#pragma once

#include <string>
#include <vector>

namespace rsl {

/// An error in a source, at a line of the file that the user wrote.
struct Diagnostic {
    /// "path:line: error: text", on one line.
    std::string format() const;

    std::string path;
    int line = 0;
    std::string text;
};

using Diagnostics = std::vector<Diagnostic>;

/// The formatted diagnostics, each on a line of its own.
std::string format(const Diagnostics& diagnostics);

} // namespace rsl
