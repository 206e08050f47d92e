#pragma once

#include "engine/environment/DefaultLook.h"
#include "engine/environment/SkyGradient.h"
#include "engine/reflect/Color.h"

namespace engine {

// The scene's look beyond its objects: the sky and the flat ambient light, which game code sets
// (a level's environment) and the renderer reads every frame. One record per world: every World
// starts with the defaults (StaticState). A change shows in the next rendered frame. Main thread
// only.
struct RenderSettings {
    SkyGradient sky;
    // Added to every lit surface whatever its facing: one flat colour, the same from every side.
    Color ambientColor = DEFAULT_AMBIENT;

    // The current world's settings.
    static RenderSettings& Current();
};

}  // namespace engine
