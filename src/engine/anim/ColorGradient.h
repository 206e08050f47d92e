#pragma once

#include <vector>

#include "engine/reflect/Color.h"

namespace engine {

// One key of a colour over a normalised span: the colour at `time` in 0..1.
struct ColorKey {
    float time = 0;
    Color color;

    template <class V>
    static void Fields(V& v) {
        v("time", &ColorKey::time);
        v("color", &ColorKey::color);
    }
};

// The colour at `time` along keys in time order: linear between two keys, the end colours held
// outside them; white without keys.
Color EvaluateGradient(const std::vector<ColorKey>& keys, float time);

}  // namespace engine
