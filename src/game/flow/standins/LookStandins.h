#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Color.h"
#include "engine/reflect/ResourceRef.h"

// Stand-ins for the look of the scene (replaced by the environment layer's light, sky, ambient
// settings, water surface and materials when they land on main): values held where the renderer
// would read them, nothing drawn.

namespace game::standins {

// A material: the colour it gives a surface.
struct Material {
    engine::Color color{1, 1, 1, 1};

    template <class V>
    static void Fields(V& v) {
        v("color", &Material::color);
    }
};

// The scene's sky and flat ambient light. Static state of the current world.
struct SceneLook {
    static inline engine::ResourceRef<Material> sky;
    static inline engine::Color ambientColor{0, 0, 0, 1};
    static inline bool flatAmbient = false;
    static void Reset();
};

// The one directional light.
class Light final : public engine::Component {
public:
    engine::Color color{1, 1, 1, 1};
    float intensity = 1;

    template <class V>
    static void Fields(V& v) {
        v("color", &Light::color);
        v("intensity", &Light::intensity);
    }
};

// A surface drawn with a material (a water surface takes the level's water material).
class MeshRenderer final : public engine::Component {
public:
    engine::ResourceRef<Material> material;

    template <class V>
    static void Fields(V& v) {
        v("material", &MeshRenderer::material);
    }
};

// The wave surface of a level, which raft segments read.
class WaterSurface final : public engine::Component {
public:
    float waveHeight = 0.2f;

    template <class V>
    static void Fields(V& v) {
        v("waveHeight", &WaterSurface::waveHeight);
    }
};

}  // namespace game::standins
