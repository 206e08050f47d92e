#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/reflect/AnimationCurve.h"
#include "engine/reflect/Bounded.h"

namespace engine {

// One curve of a clip: the node it drives, by a path of child names from the animator's object
// ("" is that object itself, "View/Icon" a grandchild), and the channel it sets.
struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve keys;  // time in seconds from the clip's start

    template <class V>
    static void Fields(V& v) {
        v("path", &ClipCurve::path);
        v("property", &ClipCurve::property);
        v("keys", &ClipCurve::keys);
    }
};

// A keyframed animation of child nodes' local placement; a settings asset registered as
// "AnimationClip" by RegisterAnimTypes (format in docs/animation.md). Shared read-only.
class AnimationClip {
public:
    // Seconds; 0 means "until the last key of any curve".
    Bounded<float, NonNegative> length = 0;
    // A looping clip wraps its time; one that does not holds its last pose.
    bool loop = false;
    std::vector<ClipCurve> curves;

    // The clip's length in seconds: `length`, or the time of the latest key when that is 0.
    float Length() const;
    // The clip time that playing for `seconds` reaches: wrapped for a looping clip, else clamped
    // to [0, Length()]. A clip of length 0 answers 0.
    float ClipTime(double seconds) const;

    template <class V>
    static void Fields(V& v) {
        v("length", &AnimationClip::length);
        v("loop", &AnimationClip::loop);
        v("curves", &AnimationClip::curves);
    }
};

}  // namespace engine
