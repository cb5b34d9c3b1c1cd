#pragma once

#include <cstddef>

namespace rsl {

/// The build renames mcpp's calls of malloc, realloc and free to functions that give every block to the run under way,
/// which this stands for. When it ends, every block of the run is freed, and before the next run every variable of mcpp
/// is put back as a fresh process has it. mcpp leaves a lot behind: after a fatal error it returns without freeing the
/// buffers of the includes that it was in, its variables still point at blocks that it freed, and at the start of a run
/// it frees blocks of the run before. With nothing carried over, no pointer of one run reaches into the next, whatever
/// memory happens to hold. One run at a time, in a turn.
class [[nodiscard]] PreprocessorMemory {
public:
    /// `goOn` is called before each allocation, and returns only if the run may go on. `stop` ends the run; it is
    /// called when the run keeps too much of what mcpp freed.
    PreprocessorMemory(void (*goOn)(), void (*stop)());
    ~PreprocessorMemory();
    PreprocessorMemory(const PreprocessorMemory&) = delete;
    PreprocessorMemory& operator=(const PreprocessorMemory&) = delete;

    /// What stands before each block that mcpp is given.
    struct alignas(16) Header {
        Header* previous;
        Header* next;
        std::size_t size;
    };

    struct Blocks {
        Header live; ///< the first and last of a ring
        Header kept; ///< freed by mcpp, kept until the run ends
        std::size_t keptBytes = 0;
        void (*goOn)() = nullptr;
        void (*stop)() = nullptr;
    };

private:
    Blocks m_blocks;
};

} // namespace rsl
