#pragma once

#include "engine/environment/DefaultLook.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/Color.h"

namespace engine {

// The sky as a gradient of three colours over the elevation of the view direction: `top` straight
// up, `horizon` level, `bottom` straight down (give `bottom` the horizon colour for a two-colour
// sky). A settings asset ("SkyGradient"): environments refer to one and put it in RenderSettings.
//
// The colour for a view direction whose elevation's sine is e (the direction's normalised y, -1..1):
//   e >= 0: horizon + (top - horizon) * min(e / topElevation, 1)
//   e <  0: horizon + (bottom - horizon) * (-e)
// each channel alike, alpha included; the renderer's sky shader computes the same. `topElevation`
// (an elevation's sine, 0..1) is where the sky reaches its top colour: 1 spreads the gradient over
// the whole vault; a camera looking down at the sea sees only a low band of sky, so a smaller value
// shows the whole gradient in that band. Set from code, a value of 0 or less is taken as 0.001 and
// one above 1 as 1.
struct SkyGradient {
    Color top = DEFAULT_SKY_TOP;
    Color horizon = DEFAULT_SKY_HORIZON;
    Color bottom = DEFAULT_SKY_HORIZON;
    Bounded<float, UnitInterval> topElevation = 1;

    template <class V>
    static void Fields(V& v) {
        v("top", &SkyGradient::top);
        v("horizon", &SkyGradient::horizon);
        v("bottom", &SkyGradient::bottom);
        v("topElevation", &SkyGradient::topElevation);
    }

    bool operator==(const SkyGradient&) const = default;

    // The colour above; e outside -1..1 is clamped.
    Color ColorAt(float elevationSine) const;
    // topElevation as the gradient uses it: within [0.001, 1].
    float UsableTopElevation() const;
};

}  // namespace engine
