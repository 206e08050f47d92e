/*
 * Works out a clip's length and maps playing time onto it, wrapped or clamped.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::Length() const {
    if (length > 0) return length;
    float last = 0;
    for (const ClipCurve& curve : curves)
        if (!curve.keys.Keys().empty()) last = std::max(last, curve.keys.Keys().back().time);
    return last;
}

float AnimationClip::ClipTime(double seconds) const {
    const double clipLength = Length();
    if (clipLength <= 0 || seconds <= 0) return 0;
    // For a 2 s clip, 5 s answers 1, and exactly 4 s answers 0, the start.
    if (loop) return static_cast<float>(std::fmod(seconds, clipLength));
    return static_cast<float>(std::min(seconds, clipLength));
}

}  // namespace engine
