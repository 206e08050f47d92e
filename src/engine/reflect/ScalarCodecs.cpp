/*
 * Converts a float to the double nearest its shortest decimal text by printing it and parsing it
 * back.
 */
#include "engine/reflect/ScalarCodecs.h"

#include <charconv>

namespace engine::detail {

double ShortestDouble(float value) {
    // NaN and infinity skip the text round trip.
    if (!std::isfinite(value)) return value;
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    double shortest = value;
    std::from_chars(std::begin(text), written.ptr, shortest);
    return shortest;
}

}  // namespace engine::detail
