#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace support {

// a + b, held at the type's range instead of overflowing: counts that grow with play (coins, levels)
// stop at their maximum rather than wrapping to a value that reads as damage.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace support
