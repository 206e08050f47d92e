#pragma once

#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The sea's one wave: rings running out from an origin. Raft segments ride it and the renderer
// moves the water's vertices by it, so both must compute it the same way; this header is that
// definition, and the water shader is a copy of WaveHeight below.
//
// The height above the water's rest plane at world (x, z) and game time t (seconds):
//
//   d      = distance from (x, z) to the origin's (x, z)      (the heights' y plays no part)
//   phase  = fract(t * frequency)                             (cycles, in [0, 1))
//   height = waveHeight * sin(2 * pi * (mod(d, waveLength) / waveLength + phase))
//
// with mod(a, b) = a - b * floor(a / b) and fract(a) = a - floor(a), as GLSL defines them. A wave
// length of 0 or less gives a flat sea (height 0 everywhere).
//
// The time only ever enters through the phase, worked out on the CPU in double precision, so that
// a float shader stays exact to well under a centimetre however long the game has run: pass the
// fields of WaveUniforms as uniforms (origin as a vec2 of x and z) and compute WaveHeight per vertex.

// A wave as designers set it: the WaterSurface fields.
struct WaveSettings {
    glm::vec3 origin{0};
    float length = 1;     // world units from crest to crest
    float height = 0;     // world units from the rest plane to a crest
    float frequency = 0;  // crests passing a point per second
};

// The wave at one moment, in the form the shader takes.
struct WaveUniforms {
    glm::vec2 origin{0};  // x and z
    float length = 1;
    float height = 0;
    float phase = 0;  // fract(t * frequency)
};

inline WaveUniforms WaveAt(const WaveSettings& wave, double gameTime) {
    const double cycles = gameTime * static_cast<double>(wave.frequency);
    return {{wave.origin.x, wave.origin.z},
            wave.length,
            wave.height,
            static_cast<float>(cycles - std::floor(cycles))};
}

inline float WaveHeight(const WaveUniforms& wave, float x, float z) {
    constexpr float TWO_PI = 6.28318530717958647692f;
    if (!(wave.length > 0)) return 0;
    const float dx = x - wave.origin.x, dz = z - wave.origin.y;
    const float d = std::sqrt(dx * dx + dz * dz);
    const float ring = d - wave.length * std::floor(d / wave.length);
    return wave.height * std::sin(TWO_PI * (ring / wave.length + wave.phase));
}

}  // namespace engine
