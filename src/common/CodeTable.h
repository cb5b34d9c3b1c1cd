#pragma once

#include <array>
#include <cstddef>

/// The entry of a table that is indexed by an enumeration. Codes come from files and can be anything, so one outside
/// the table gets the entry of code 0.
template <class Entry, std::size_t size, class Code>
constexpr const Entry& entryFor(const std::array<Entry, size>& table, Code code)
{
    const auto index = static_cast<std::size_t>(code);
    return table[index < size ? index : 0];
}
