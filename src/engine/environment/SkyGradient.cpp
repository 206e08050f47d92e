/*
 * Evaluates the sky's colour by mixing from the horizon towards one end.
 */
#include "engine/environment/SkyGradient.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Color Mix(const Color& from, const Color& to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}
}  // namespace

Color SkyGradient::ColorAt(float elevationSine) const {
    const float e = std::clamp(elevationSine, -1.0f, 1.0f);
    // With topElevation 0.5, e = 0.25 mixes halfway to top, while e = -0.25 mixes a quarter of the
    // way to bottom.
    return e >= 0 ? Mix(horizon, top, std::min(e / UsableTopElevation(), 1.0f)) : Mix(horizon, bottom, -e);
}

float SkyGradient::UsableTopElevation() const {
    const float elevation = topElevation.Get();
    // std::clamp would let NaN through, so it is replaced first; the 0.001 floor keeps ColorAt
    // from dividing by zero.
    return std::isnan(elevation) ? 1.0f : std::clamp(elevation, 0.001f, 1.0f);
}

}  // namespace engine
