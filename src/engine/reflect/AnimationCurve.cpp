/*
 * Keeps keyframes sorted by time and evaluates cubic Hermite segments between neighbours, holding
 * the end values outside them.
 */
#include "engine/reflect/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep their given order; Evaluate at that time then uses the
    // last of them.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    if (right == _keys.begin()) return _keys.front().value;
    if (right == _keys.end()) return _keys.back().value;
    const Keyframe& a = *(right - 1);
    const Keyframe& b = *right;
    // b.time > time >= a.time, so the span is never zero.
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time; span scales them to s. At s = 0 the weights are 1, 0,
    // 0, 0, at s = 0.5 they are 0.5, 0.125, 0.5, -0.125.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
