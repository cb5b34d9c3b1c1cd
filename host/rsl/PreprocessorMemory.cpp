#include "rsl/PreprocessorMemory.h"

#include <cstdlib>
#include <cstring>
#include <vector>

// The build gathers mcpp's variables into these two sections: the ones with a value written at build time, and those
// that start as zeros.
extern "C" {
extern char __start_mcpp_data[];
extern char __stop_mcpp_data[];
extern char __start_mcpp_bss[];
extern char __stop_mcpp_bss[];
}

namespace {

using Header = rsl::PreprocessorMemory::Header;
using Blocks = rsl::PreprocessorMemory::Blocks;

/// The blocks of the run under way; the turn guards it.
Blocks* current = nullptr;

/// mcpp reads a block that it freed now and then: `#include __FILE__` frees the old definition of __FILE__ while the
/// include still reads it. A block the size of a name or a macro's definition is kept until the run ends, so that such
/// a read finds what it left. Larger ones, a file's line buffer and the working space of a macro call (64 kB and
/// 256 kB), are freed at once: a run of a few hundred macro calls would keep tens of megabytes.
constexpr std::size_t largestKept = 8 << 10;
/// Beyond what a source that defines and undefines without end would keep, which is stopped there.
constexpr std::size_t mostKept = 64 << 20;
/// What the allocator adds to a block of its own.
constexpr std::size_t overhead = sizeof(Header) + 16;

/// mcpp's variables with their values at build time, as neither mcpp nor anything else had changed them yet; taken
/// before the first run.
const std::vector<char>& variablesAsBuilt()
{
    static const std::vector<char> copy(__start_mcpp_data, __stop_mcpp_data);
    return copy;
}

bool anyRunBefore = false;

/// All of them, since mcpp's own start of a run resets only some, and many that it leaves point into blocks of the run
/// before: the table of expanding macros, reset by its index only, names macros that the run freed; `fname_end`, which
/// a run that ends before it opens its input (a refused option, a missing file) walks from a list that is gone;
/// `sharp_filename`, which mcpp frees when a run starts; and the buckets of the macro table, which a stopped run leaves
/// full.
void putVariablesBack()
{
    const std::vector<char>& built = variablesAsBuilt();
    std::memcpy(__start_mcpp_data, built.data(), built.size());
    std::memset(__start_mcpp_bss, 0, size_t(__stop_mcpp_bss - __start_mcpp_bss));
}

void enter(Header& ring, Header* header)
{
    header->previous = &ring;
    header->next = ring.next;
    ring.next->previous = header;
    ring.next = header;
}

void leave(Header* header)
{
    header->previous->next = header->next;
    header->next->previous = header->previous;
}

void freeAll(Header& ring)
{
    for (Header* header = ring.next; header != &ring;) {
        Header* next = header->next;
        std::free(header);
        header = next;
    }
    ring.previous = ring.next = &ring;
}

Header* headerOf(void* block)
{
    return static_cast<Header*>(block) - 1;
}

} // namespace

// mcpp frees and reallocates only blocks of the run under way: it is given no pointer from anywhere else, and none
// that an earlier run left in its variables, which are put back before it starts.

extern "C" void* mcpp_malloc(size_t size)
{
    current->goOn();
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!header)
        return nullptr;
    header->size = size;
    enter(current->live, header);
    return header + 1;
}

extern "C" void mcpp_free(void* block)
{
    if (!block)
        return;
    Header* header = headerOf(block);
    leave(header);
    if (header->size > largestKept) {
        std::free(header);
        return;
    }
    enter(current->kept, header);
    current->keptBytes += header->size + overhead;
    if (current->keptBytes > mostKept)
        current->stop();
}

extern "C" void* mcpp_realloc(void* block, size_t size)
{
    if (!block)
        return mcpp_malloc(size);
    if (size == 0) {
        mcpp_free(block);
        return nullptr;
    }
    current->goOn();
    Header* header = headerOf(block);
    leave(header);
    auto* moved = static_cast<Header*>(std::realloc(header, sizeof(Header) + size));
    if (!moved) {
        enter(current->live, header); // the block is as it was
        return nullptr;
    }
    moved->size = size;
    enter(current->live, moved);
    return moved + 1;
}

namespace rsl {

PreprocessorMemory::PreprocessorMemory(void (*goOn)(), void (*stop)())
{
    // The first run of the process finds them as they were built.
    if (anyRunBefore)
        putVariablesBack();
    else
        variablesAsBuilt();
    anyRunBefore = true;
    m_blocks.live.previous = m_blocks.live.next = &m_blocks.live;
    m_blocks.kept.previous = m_blocks.kept.next = &m_blocks.kept;
    m_blocks.goOn = goOn;
    m_blocks.stop = stop;
    current = &m_blocks;
}

PreprocessorMemory::~PreprocessorMemory()
{
    current = nullptr;
    freeAll(m_blocks.live);
    freeAll(m_blocks.kept);
}

} // namespace rsl
