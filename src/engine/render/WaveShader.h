#pragma once

#include <string_view>

#include "engine/environment/Wave.h"
#include "engine/render/GlProgram.h"

namespace engine {

// WaveHeight (environment/Wave.h) in GLSL, line for line, so that the sea's vertices rise exactly
// where floating things ride: SeaHeight(vec2 worldXz) over the uniforms u_waveOrigin, u_waveLength,
// u_waveHeight and u_wavePhase, and SeaSlope(vec2 worldXz), the height's gradient along x and z for
// the surface normal. A vertex stage that needs them lists this as its helpers.
inline constexpr std::string_view WAVE_SHADER_FUNCTIONS = R"(
uniform vec2 u_waveOrigin;
uniform float u_waveLength;
uniform float u_waveHeight;
uniform float u_wavePhase;
const float WAVE_TWO_PI = 6.28318530717958647692;
float SeaHeight(vec2 xz) {
    if (!(u_waveLength > 0.0)) return 0.0;
    float d = length(xz - u_waveOrigin);
    float ring = d - u_waveLength * floor(d / u_waveLength);
    return u_waveHeight * sin(WAVE_TWO_PI * (ring / u_waveLength + u_wavePhase));
}
vec2 SeaSlope(vec2 xz) {
    vec2 away = xz - u_waveOrigin;
    float d = length(away);
    if (!(u_waveLength > 0.0) || d < 1e-4) return vec2(0.0);
    float ring = d - u_waveLength * floor(d / u_waveLength);
    float along = u_waveHeight * WAVE_TWO_PI / u_waveLength * cos(WAVE_TWO_PI * (ring / u_waveLength + u_wavePhase));
    return along * away / d;
}
)";

// Gives a program built with WAVE_SHADER_FUNCTIONS the wave of this moment. The program must be in use.
void SetWaveUniforms(GlProgram& program, const WaveUniforms& wave);

}  // namespace engine
