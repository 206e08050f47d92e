#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/Color.h"
#include "engine/reflect/EnumCodec.h"
#include "engine/reflect/ImageRef.h"

namespace engine {

// Faceted (one normal per face) or smooth (normals shared across edges of round shapes).
enum class Shading : std::uint8_t { Flat, Smooth };
// How light reaches a surface: the directional light and ambient, none (its colour as it is), the
// sea's, or a shadow's. The sea is drawn for each WaterSurface, not as a mesh: a MeshRenderer with a
// Water material on the surface's object draws nothing itself and gives the sea its colour as the
// near colour (the level's water material). A Shadow is a soft dark patch lying on the sea under
// something that floats (a Disc mesh, a little above the water's rest plane): drawn right after the
// sea, over it whatever its waves do, and under everything else; unlit, its colour's alpha is its
// darkness at the centre, fading to nothing at the rim.
enum class Surface : std::uint8_t { Lit, Unlit, Water, Shadow };

constexpr auto EnumNames(Shading) {
    return std::to_array<EnumName<Shading>>({{Shading::Flat, "Flat"}, {Shading::Smooth, "Smooth"}});
}
constexpr auto EnumNames(Surface) {
    return std::to_array<EnumName<Surface>>({{Surface::Lit, "Lit"},
                                             {Surface::Unlit, "Unlit"},
                                             {Surface::Water, "Water"},
                                             {Surface::Shadow, "Shadow"}});
}

// What a surface looks like. Colours are sRGB as written ("#C98B4F"), alpha below 1 blends.
struct Material {
    Color color;
    Shading shading = Shading::Flat;
    Surface surface = Surface::Lit;
    // A picture multiplied with the colour; only UI images use one.
    ImageRef texture;

    bool operator==(const Material&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("color", &Material::color);
        v("shading", &Material::shading);
        v("surface", &Material::surface);
        v("texture", &Material::texture);
    }
};

}  // namespace engine
