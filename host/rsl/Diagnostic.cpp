/*
 * Formats errors for a terminal, one line for each.
 */
#include "rsl/Diagnostic.h"

#include <algorithm>

namespace rsl {

std::string Diagnostic::format() const
{
    std::string plain = text;
    // A line break within the text would split the message over two lines.
    std::replace(plain.begin(), plain.end(), '\n', ' ');
    return path + ':' + std::to_string(line) + ": error: " + plain;
}

std::string format(const Diagnostics& diagnostics)
{
    std::string text;
    for (const Diagnostic& diagnostic : diagnostics)
        text += diagnostic.format() + '\n';
    return text;
}

} // namespace rsl
