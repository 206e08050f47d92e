#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/environment/DefaultLook.h"
#include "engine/environment/Wave.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/Color.h"

namespace engine {

// A level's sea: the wave its vertices follow (Wave.h) and the colours the renderer paints it with.
// Whatever floats on it reads the same wave through HeightAt. The surface's rest plane is its
// object's world height. Changes take effect at once.
//
// The renderer draws the waves in full up to 35 world units from the camera (horizontally) and lets
// them flatten out by 65, where the sea's grid grows too coarse for them: keep what floats on the
// sea within that reach, or it bobs on waves the picture no longer shows.
class WaterSurface final : public Component {
public:
    // World point the rings run out from; only its x and z count.
    glm::vec3 waveOriginPosition{0};
    // World units from crest to crest; a value of 0 or less set from code gives a flat sea.
    Bounded<float, Positive> waveLength = 8;
    // World units from the rest plane to a crest.
    float waveHeight = 0.15f;
    // Crests passing a point per second.
    float waveFrequency = 0.25f;
    Color nearColor = DEFAULT_WATER_NEAR;
    Color farColor = DEFAULT_WATER_FAR;
    Color crestColor = DEFAULT_WATER_CREST;

    template <class V>
    static void Fields(V& v) {
        v("waveOriginPosition", &WaterSurface::waveOriginPosition);
        v("waveLength", &WaterSurface::waveLength);
        v("waveHeight", &WaterSurface::waveHeight);
        v("waveFrequency", &WaterSurface::waveFrequency);
        v("nearColor", &WaterSurface::nearColor);
        v("farColor", &WaterSurface::farColor);
        v("crestColor", &WaterSurface::crestColor);
    }

    WaveSettings Wave() const { return {waveOriginPosition, waveLength, waveHeight, waveFrequency}; }
    // The wave now (the world's scaled game time), for the shader's uniforms.
    WaveUniforms Uniforms() const;
    // The wave's height above the rest plane at world (x, z) now.
    float HeightAt(float x, float z) const;
};

}  // namespace engine
