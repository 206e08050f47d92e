#pragma once

#include <cstdint>

namespace metagen {

// Where a reader stands inside one open array: `max` is the index of its last item (item count - 1,
// so -1 for an empty array) and `curr` the number of items consumed so far.
struct ContainerPosition {
    std::int32_t max = -1;
    std::int32_t curr = 0;
};

}  // namespace metagen
