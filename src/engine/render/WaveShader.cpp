/*
 * Copies one wave's values into a program's uniforms; glUniform writes to the program in use,
 * while `program` supplies just the locations.
 */
#include "engine/render/WaveShader.h"

namespace engine {

void SetWaveUniforms(GlProgram& program, const WaveUniforms& wave) {
    glUniform2f(program.Uniform("u_waveOrigin"), wave.origin.x, wave.origin.y);
    glUniform1f(program.Uniform("u_waveLength"), wave.length);
    glUniform1f(program.Uniform("u_waveHeight"), wave.height);
    glUniform1f(program.Uniform("u_wavePhase"), wave.phase);
}

}  // namespace engine
