#pragma once

#include <vector>

namespace engine {

// One key of a curve: the value at a time and the slopes (value per unit of time) arriving at it
// and leaving it.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;

    bool operator==(const Keyframe&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("time", &Keyframe::time);
        v("value", &Keyframe::value);
        v("inTangent", &Keyframe::inTangent);
        v("outTangent", &Keyframe::outTangent);
    }
};

// The one curve type every curve field uses: keys in time order, cubic Hermite between two keys
// (the left key's out tangent, the right key's in tangent), the end values held before the first
// key and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys of equal time keep their given order; the keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
