#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/Color.h"

namespace engine {

// One travelling sine wave of the sea: height amplitude * sin(2 pi / wavelength * (dot(direction,
// xz) - speed * time)), in world units and seconds of scaled game time.
struct Wave {
    glm::vec2 direction{1, 0};
    float amplitude = 0;
    float wavelength = 1;
    float speed = 0;
};

// The light, sky and sea colours the renderer draws with. Colours are sRGB. The environment's
// components set it for each frame; until a scene has them the defaults hold (a bright noon).
struct SceneLook {
    static constexpr std::size_t MAX_WAVES = 4;

    // The direction the sunlight travels in, world space (need not be unit length).
    glm::vec3 lightDirection{0.35f, -0.8f, 0.45f};
    Color lightColor = *Color::FromHex("#FFF1D6");
    float lightIntensity = 1.1f;
    Color ambientColor = *Color::FromHex("#8FB8D8");
    float ambientIntensity = 0.45f;
    Color skyTop = *Color::FromHex("#8FD3FF");
    Color skyHorizon = *Color::FromHex("#FFF1D0");
    Color seaNear = *Color::FromHex("#35C9E0");
    Color seaFar = *Color::FromHex("#0E7FA8");
    Color seaCrest = *Color::FromHex("#7FE3EE");
    // Distances from the camera, world units, over which the sea turns from near to far colour.
    glm::vec2 seaDepthRange{6, 45};
    std::array<Wave, MAX_WAVES> waves{};
    std::size_t waveCount = 0;
};

}  // namespace engine
