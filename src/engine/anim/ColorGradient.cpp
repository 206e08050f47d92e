/*
 * Finds the first key at or after the given time and blends to it from the key before.
 */
#include "engine/anim/ColorGradient.h"

namespace engine {

Color EvaluateGradient(const std::vector<ColorKey>& keys, float time) {
    if (keys.empty()) return Color{};
    if (time <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const ColorKey& right = keys[i];
        // With two keys at 0.5, time 0.5 takes the first one's colour and any later time starts
        // from the second: a hard step.
        if (time > right.time) continue;
        const ColorKey& left = keys[i - 1];
        const float span = right.time - left.time;
        // Keys at 0.2 and 0.6 with time 0.3 give 0.1 / 0.4, a quarter of the way to the right key.
        const float f = span > 0 ? (time - left.time) / span : 1;
        return Color{left.color.r + (right.color.r - left.color.r) * f,
                     left.color.g + (right.color.g - left.color.g) * f,
                     left.color.b + (right.color.b - left.color.b) * f,
                     left.color.a + (right.color.a - left.color.a) * f};
    }
    return keys.back().color;
}

}  // namespace engine
