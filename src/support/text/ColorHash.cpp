/*
 * Turns a number into a debug colour by hashing it, so that neighbouring numbers get unrelated
 * colours, and stretching three bytes of the hash over a fixed range.
 */
#include "support/text/ColorHash.h"

#include <algorithm>

namespace support::Extensions {

namespace {
constexpr float COLOR_RANGE = 0.75f;
}  // namespace

std::uint32_t JenkinsHash(std::uint32_t h) {
    h = h + 0x7ED55D16u + (h << 12);
    h = h ^ 0xC761C23Cu ^ (h >> 19);
    h = h + 0x165667B1u + (h << 5);
    h = (h + 0xD3A2646Cu) ^ (h << 9);
    h = h + 0xFD7046C5u + (h << 3);
    h = h ^ 0xB55A4F09u ^ (h >> 16);
    return h;
}

glm::vec4 AsColor(std::int32_t number) {
    const std::uint32_t h = JenkinsHash(static_cast<std::uint32_t>(number));
    const float r = static_cast<float>(h & 0xFFu);
    const float g = static_cast<float>((h >> 8) & 0xFFu);
    const float b = static_cast<float>((h >> 16) & 0xFFu);
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    // Equal channels would make stretch divide by zero.
    if (max == min) return {COLOR_RANGE, 0.0f, 0.0f, 1.0f};
    // Bytes 10, 110 and 210 become 0, 0.375 and 0.75.
    const auto stretch = [&](float channel) { return (channel - min) * COLOR_RANGE / (max - min); };
    return {stretch(r), stretch(g), stretch(b), 1.0f};
}

}  // namespace support::Extensions
