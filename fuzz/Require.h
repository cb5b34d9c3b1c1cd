#pragma once

#include <cstdlib>

/// Ends the run as a crash does, so that the fuzzer keeps the input.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}
