#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The names of the object layers (SceneObject::Layer, 0..31) that physics queries filter by and a
// template's "layer" may name. The table is fixed in code, so that a name means the same layer in
// every template and every world; a layer without a name here is still a layer, written by its number.
class PhysicsLayers {
public:
    static constexpr std::int32_t COUNT = 32;
    static constexpr std::int32_t DEFAULT = 0;
    // Catchable floating items.
    static constexpr std::int32_t LOOT = 1;
    // Creatures the hook can hurt.
    static constexpr std::int32_t ENEMY = 2;

    // The layer of that name, or nothing. Names are matched exactly ("Loot", not "loot").
    static std::optional<std::int32_t> Find(std::string_view name);
    // The layer's name, or an empty view for an unnamed layer or a number outside 0..31.
    static std::string_view NameOf(std::int32_t layer);
    // The names there are, "Default, Loot, Enemy", for messages about an unknown one.
    static std::string KnownNames();
};

}  // namespace engine
