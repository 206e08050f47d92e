/*
 * Finds largest values by linear scan, with a fixed answer for empty input.
 */
#include "support/collections/MaxExtensions.h"

#include <algorithm>

namespace support::Extensions {

namespace {
// A comparison with NaN is false, so NaN never replaces best; if every component is NaN, the
// starting value is returned.
float MaxComponent(std::span<const glm::vec3> vectors, int component) {
    float best = NO_MAX_COORDINATE;
    for (const glm::vec3& v : vectors)
        if (v[component] > best) best = v[component];
    return best;
}
}  // namespace

std::int32_t Max(std::span<const std::int32_t> values) {
    if (values.empty()) return 0;
    return *std::max_element(values.begin(), values.end());
}

float GetMaxX(std::span<const glm::vec3> vectors) {
    return MaxComponent(vectors, 0);
}

float GetMaxY(std::span<const glm::vec3> vectors) {
    return MaxComponent(vectors, 1);
}

}  // namespace support::Extensions
