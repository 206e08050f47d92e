#pragma once

#include <cstdint>

namespace engine {

// The shape of a punch at time t (0..1) of its duration, as a multiple of the punch vector: it
// swings `vibrato` times (at least 1) about the start, out along the punch first, with an amplitude
// that falls linearly to 0, so that it is back at the start exactly at t = 1. Elasticity (clamped to
// 0..1) scales the swings to the far side of the start: 0 never passes it, 1 swings as far back as
// out.
float PunchWave(float t, std::int32_t vibrato, float elasticity);

}  // namespace engine
