#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/PhysicsLayers.h"

namespace engine {

// A set of object layers, one bit per layer 0..31: which colliders a physics query may hit. As a
// template field it reads from a list of layer names (LayerMaskCodec.h, included where it is read).
class LayerMask {
public:
    // No layer.
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : _bits(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(~std::uint32_t{0}); }
    // The one layer; a number outside 0..31 answers the empty mask.
    static constexpr LayerMask OfLayer(std::int32_t layer) {
        return layer >= 0 && layer < PhysicsLayers::COUNT ? LayerMask(std::uint32_t{1} << layer)
                                                          : LayerMask();
    }
    // The named layers (PhysicsLayers). An unknown name is left out, with an error on the platform
    // log naming it and the names there are.
    static LayerMask FromNames(std::initializer_list<std::string_view> names);

    constexpr std::uint32_t Bits() const { return _bits; }
    constexpr bool Contains(std::int32_t layer) const { return (OfLayer(layer)._bits & _bits) != 0; }
    constexpr bool IsEmpty() const { return _bits == 0; }

    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(_bits | other._bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t _bits = 0;
};

}  // namespace engine
