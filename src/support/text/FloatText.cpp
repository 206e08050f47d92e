/*
 * Converts between float and double through the shortest decimal text, so the result follows the
 * printed digits. Both functions deal with non-finite input before calling ReadShortest.
 */
#include "support/text/FloatText.h"

#include <array>
#include <cmath>
#include <system_error>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace support {

namespace {

// Reads back what Shortest wrote; T is float or double.
template <class T, class From>
T ReadShortest(From value, T fallback) {
    // A double's shortest form takes at most 24 characters, so nothing is cut off.
    std::array<char, 48> text{};
    const auto end = fmt::format_to_n(text.data(), text.size(), "{}", value).out;
    T result = fallback;
    const auto read = fast_float::from_chars(text.data(), end, result);
    return read.ec == std::errc{} ? result : fallback;
}

}  // namespace

double ShortestDouble(float value) {
    if (!std::isfinite(value)) return value;
    return ReadShortest<double>(value, static_cast<double>(value));
}

std::optional<float> NearestFloat(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // A failed read returns NAN, which the next check refuses.
    const float result = ReadShortest<float>(value, NAN);
    if (!std::isfinite(result) || (result == 0 && value != 0)) return std::nullopt;
    return result;
}

}  // namespace support
