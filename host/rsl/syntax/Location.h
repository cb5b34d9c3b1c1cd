#pragma once

#include <string>
#include <vector>

namespace rsl {

/// The paths of the files that a preprocessed source was made of; the first is the source's own.
using SourceFiles = std::vector<std::string>;

/// A line of one of the `SourceFiles`.
struct Location {
    size_t file = 0;
    int line = 1;
};

/// Thrown where a source is found wrong. It never leaves the compiler.
struct CompileError {
    Location location;
    std::string text;
    /// Whether the source exceeds a limit, so that looking for further errors makes no sense.
    bool fatal = false;
};

/// Counts one level of recursion over a source while it lives, so that no source can exhaust the stack.
class NestingGuard {
public:
    static constexpr int limit = 1000;

    static void check(int depth, Location location)
    {
        if (depth >= limit)
            throw CompileError{location, "the source is nested too deeply", true};
    }

    NestingGuard(int& depth, Location location) : m_depth(depth)
    {
        check(depth, location);
        ++m_depth;
    }

    ~NestingGuard() { --m_depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& m_depth;
};

} // namespace rsl
