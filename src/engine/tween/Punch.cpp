/*
 * Multiplies a sine by an envelope that falls from 1 to 0, shrinking its negative half by
 * elasticity.
 */
#include "engine/tween/Punch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float PunchWave(float t, std::int32_t vibrato, float elasticity) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    const auto swings = static_cast<float>(std::max<std::int32_t>(vibrato, 1));
    const float wave = std::sin(2 * std::numbers::pi_v<float> * swings * clamped);
    const float shaped = wave >= 0 ? wave : wave * std::clamp(elasticity, 0.0f, 1.0f);
    // Vibrato 2 at t = 0.125 gives sin(pi/2) * 0.875 = 0.875.
    return shaped * (1 - clamped);
}

}  // namespace engine
