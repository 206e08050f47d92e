#include "engine/environment/SkyGradient.h"

#include <algorithm>

namespace engine {
namespace {
Color Mix(const Color& from, const Color& to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}
}  // namespace

Color SkyGradient::ColorAt(float elevationSine) const {
    const float e = std::clamp(elevationSine, -1.0f, 1.0f);
    return e >= 0 ? Mix(horizon, top, e) : Mix(horizon, bottom, -e);
}

}  // namespace engine
