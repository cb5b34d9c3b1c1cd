#include "rsl/PreprocessorMemory.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <link.h>
#include <map>
#include <span>
#include <unordered_set>
#include <vector>

extern "C" {
#include <mcpp_lib.h>
}

namespace {

using Address = std::uintptr_t;

struct Held {
    void* block;
    std::size_t size;
};

/// The words of a stretch of memory.
struct Region {
    const Address* begin;
    const Address* end;
};

/// mcpp's blocks by their addresses. Only mcpp's runs change it, and they take turns.
std::map<Address, Held>& blocks()
{
    static std::map<Address, Held> held;
    return held;
}

Address addressOf(const void* pointer)
{
    return reinterpret_cast<Address>(pointer);
}

/// The whole words between two addresses.
Region wordsBetween(Address begin, Address end)
{
    constexpr Address size = sizeof(Address);
    return {std::bit_cast<const Address*>((begin + size - 1) / size * size),
            std::bit_cast<const Address*>(end / size * size)};
}

/// Where mcpp keeps its variables: the writable segments of the program or library that it is linked into.
std::vector<Region> variablesOfMcpp()
{
    struct Search {
        Address code;
        std::vector<Region> regions;
    } search{addressOf(reinterpret_cast<const void*>(&mcpp_lib_main)), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& search = *static_cast<Search*>(data);
            const auto segments = std::span(info->dlpi_phdr, info->dlpi_phnum);
            const auto holdsCode = [&](const ElfW(Phdr) & segment) {
                const Address begin = info->dlpi_addr + segment.p_vaddr;
                return segment.p_type == PT_LOAD && search.code >= begin && search.code < begin + segment.p_memsz;
            };
            if (std::ranges::none_of(segments, holdsCode))
                return 0;
            for (const ElfW(Phdr) & segment : segments) {
                const Address begin = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && (segment.p_flags & PF_W))
                    search.regions.push_back(wordsBetween(begin, begin + segment.p_memsz));
            }
            return 1;
        },
        &search);
    return search.regions;
}

/// The sanitizers poison the gaps between variables, which are read too.
[[gnu::no_sanitize_address]] Address wordAt(const Address* at)
{
    return *static_cast<const volatile Address*>(at);
}

/// The blocks that the words of the regions point into, or just past, and the blocks that those point into, and so on.
/// Any word that could be a pointer counts as one, so that nothing is freed that mcpp could still reach.
std::unordered_set<Address> reachableBlocks(std::vector<Region> pending)
{
    const auto& held = blocks();
    std::unordered_set<Address> reached;
    if (held.empty())
        return reached;
    const Address lowest = held.begin()->first;
    const Address highest = std::prev(held.end())->first + std::prev(held.end())->second.size;
    while (!pending.empty()) {
        const Region region = pending.back();
        pending.pop_back();
        for (const Address* at = region.begin; at < region.end; ++at) {
            const Address word = wordAt(at);
            if (word < lowest || word > highest)
                continue;
            auto found = held.upper_bound(word);
            if (found == held.begin() || word > (--found)->first + found->second.size)
                continue;
            if (reached.insert(found->first).second) {
                const auto* words = static_cast<const Address*>(found->second.block);
                pending.push_back({words, words + found->second.size / sizeof(Address)});
            }
        }
    }
    return reached;
}

} // namespace

// Blocks start zeroed, so that what a block held before, or a buffer that mcpp has not filled yet, is never taken for
// a pointer.
extern "C" void* mcpp_malloc(size_t size)
{
    void* block = std::calloc(1, size);
    if (block)
        blocks()[addressOf(block)] = {block, size};
    return block;
}

extern "C" void* mcpp_realloc(void* block, size_t size)
{
    auto& held = blocks();
    const auto known = held.find(addressOf(block));
    const size_t oldSize = known == held.end() ? size : known->second.size;
    void* moved = std::realloc(block, size);
    if (!moved && size > 0)
        return moved; // the block is as it was
    if (known != held.end())
        held.erase(known);
    if (moved) {
        if (size > oldSize)
            std::memset(static_cast<char*>(moved) + oldSize, 0, size - oldSize);
        held[addressOf(moved)] = {moved, size};
    }
    return moved;
}

extern "C" void mcpp_free(void* block)
{
    blocks().erase(addressOf(block));
    std::free(block);
}

namespace rsl {

void freeUnreachableMemory()
{
    const std::unordered_set<Address> reached = reachableBlocks(variablesOfMcpp());
    auto& held = blocks();
    for (auto found = held.begin(); found != held.end();) {
        if (reached.contains(found->first)) {
            ++found;
            continue;
        }
        std::free(found->second.block);
        found = held.erase(found);
    }
}

} // namespace rsl
