#pragma once

#include <cstdint>

namespace bench {

// Counts every allocation through the global operator new (all its forms) in this executable, so
// that a benchmark can report how many allocations the code under test made:
//   const auto before = bench::AllocationCount();
//   ... work ...
//   state.counters["allocs"] = double(bench::AllocationCount() - before);
// Counting is atomic, so the figure stays right when the benchmark library's threads allocate too;
// such allocations are counted as well, so take the difference around the code of interest only.
std::uint64_t AllocationCount();

}  // namespace bench
