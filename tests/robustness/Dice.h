#pragma once

#include <iterator>
#include <random>

/// Chance that depends on nothing but the seed: the standard distributions differ between libraries.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    int below(std::ptrdiff_t limit) { return static_cast<int>(m_engine() % limit); }
    bool oneIn(int cases) { return below(cases) == 0; }

    /// An element of a range that is not empty.
    template <class Range>
    const auto& among(const Range& range)
    {
        return *std::next(std::begin(range), below(std::ssize(range)));
    }

private:
    std::mt19937 m_engine;
};
