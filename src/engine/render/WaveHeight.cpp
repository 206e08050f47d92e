/*
 * Sums up to MAX_WAVES travelling sine waves on the CPU. A wave of amplitude 0.5, wavelength 4 and
 * direction (2, 0) gives 0.5 * sin(pi / 2) = 0.5 at x = 1, time 0.
 */
#include "engine/render/WaveHeight.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

float WaveHeight(const SceneLook& look, glm::vec2 point, float time) {
    float height = 0;
    for (std::size_t i = 0; i < std::min(look.waveCount, SceneLook::MAX_WAVES); ++i) {
        const Wave& wave = look.waves[i];
        const float length = glm::length(wave.direction);
        // A zero direction falls back to +X instead of dividing by zero.
        const glm::vec2 direction = length > 0 ? wave.direction / length : glm::vec2(1, 0);
        const float k = glm::two_pi<float>() / std::max(wave.wavelength, 1e-3f);
        height += wave.amplitude * std::sin(k * (glm::dot(direction, point) - wave.speed * time));
    }
    return height;
}

}  // namespace engine
