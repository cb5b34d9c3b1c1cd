#pragma once

namespace rsl {

/// The build renames mcpp's calls of malloc, realloc and free to functions that keep account of its blocks. After a
/// fatal error (an include nested too deeply, or a run stopped at its deadline) mcpp returns without freeing the
/// buffers of the includes that it was in, some 100 kB at the deepest, and even a run that ends well loses a few small
/// blocks. This frees every block of mcpp's that neither its variables nor another of its blocks can lead to any more.
/// Only between runs, in a turn.
void freeUnreachableMemory();

} // namespace rsl
