#pragma once

#include "engine/environment/DefaultLook.h"
#include "engine/reflect/Color.h"

namespace engine {

// The sky as a gradient of three colours over the elevation of the view direction: `top` straight
// up, `horizon` level, `bottom` straight down (give `bottom` the horizon colour for a two-colour
// sky). A settings asset ("SkyGradient"): environments refer to one and put it in RenderSettings.
//
// The colour for a view direction whose elevation's sine is e (the direction's normalised y, -1..1):
//   e >= 0: horizon + (top - horizon) * e
//   e <  0: horizon + (bottom - horizon) * (-e)
// each channel alike, alpha included; the renderer's sky shader computes the same.
struct SkyGradient {
    Color top = DEFAULT_SKY_TOP;
    Color horizon = DEFAULT_SKY_HORIZON;
    Color bottom = DEFAULT_SKY_HORIZON;

    template <class V>
    static void Fields(V& v) {
        v("top", &SkyGradient::top);
        v("horizon", &SkyGradient::horizon);
        v("bottom", &SkyGradient::bottom);
    }

    bool operator==(const SkyGradient&) const = default;

    // The colour above; e outside -1..1 is clamped.
    Color ColorAt(float elevationSine) const;
};

}  // namespace engine
