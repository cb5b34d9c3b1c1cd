#pragma once

#include <deque>
#include <string>
#include <unordered_map>

namespace rsl {

/// The strings of a batch. A register holds a string as its number here, so equal strings are equal numbers, and 0
/// is the empty string.
class StringPool {
public:
    StringPool() { clear(); }

    void clear()
    {
        m_numbers.clear();
        m_strings.clear();
        add({});
    }

    size_t size() const { return m_strings.size(); }

    float add(std::string_view text)
    {
        if (const auto found = m_numbers.find(text); found != m_numbers.end())
            return found->second;
        const auto number = static_cast<float>(m_strings.size());
        m_numbers.emplace(m_strings.emplace_back(text), number);
        return number;
    }

    /// The reference lasts until `clear`.
    const std::string& operator[](float number) const
    {
        const bool known = number >= 0 && number < static_cast<float>(m_strings.size());
        return m_strings[known ? static_cast<size_t>(number) : 0];
    }

private:
    std::deque<std::string> m_strings;
    std::unordered_map<std::string_view, float> m_numbers;
};

} // namespace rsl
