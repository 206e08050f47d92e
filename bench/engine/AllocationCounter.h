#pragma once

#include <cstdint>

namespace bench {

// Counts the heap allocations made through the global operator new (every form) since the process
// started, so that a benchmark can report allocations per iteration. Linking AllocationCounter.cpp
// replaces the global operators for the whole executable.
class AllocationCounter {
public:
    static std::uint64_t Count();
};

}  // namespace bench
