#pragma once

#include <optional>

namespace support {

// Decimal conversions of floats, one implementation on every platform (fmt writes the shortest
// digits, fast_float reads them), so that files written by one build read the same in another.

// The double nearest to the shortest decimal that reads back as `value`, so that 0.01f widens to
// 0.01 rather than 0.009999999776482582; not-finite values come back as they are.
double ShortestDouble(float value);

// The float nearest to the shortest decimal of `value` (one rounding, from the decimal text, where a
// cast would round twice); nothing when the float range cannot hold it: overflow, or a non-zero value
// that would read as zero. Not-finite values give nothing.
std::optional<float> NearestFloat(double value);

}  // namespace support
