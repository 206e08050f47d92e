/*
 * Samples the wave at the world's current game time.
 */
#include "engine/environment/WaterSurface.h"

#include "engine/core/World.h"

namespace engine {

WaveUniforms WaterSurface::Uniforms() const {
    return WaveAt(Wave(), GetWorld().GetTime().GameTime());
}

float WaterSurface::HeightAt(float x, float z) const {
    // Goes through Uniforms so that floating objects and the shader share one phase.
    return WaveHeight(Uniforms(), x, z);
}

}  // namespace engine
