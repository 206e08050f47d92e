/*
 * Translates between layer names and numbers by scanning one constant table, which also supplies
 * the list of names for messages.
 */
#include "engine/core/PhysicsLayers.h"

#include <array>

namespace engine {
namespace {

struct NamedLayer {
    std::string_view name;
    std::int32_t layer;
};

constexpr std::array<NamedLayer, 3> NAMED_LAYERS = {{
    {"Default", PhysicsLayers::DEFAULT},
    {"Loot", PhysicsLayers::LOOT},
    {"Enemy", PhysicsLayers::ENEMY},
}};

}  // namespace

std::optional<std::int32_t> PhysicsLayers::Find(std::string_view name) {
    for (const NamedLayer& named : NAMED_LAYERS)
        if (named.name == name) return named.layer;
    return std::nullopt;
}

std::string_view PhysicsLayers::NameOf(std::int32_t layer) {
    // Layer 5, for example, matches no row and gives the empty view below.
    for (const NamedLayer& named : NAMED_LAYERS)
        if (named.layer == layer) return named.name;
    return {};
}

std::string PhysicsLayers::KnownNames() {
    std::string names;
    // The separator is left out while the string is still empty.
    for (const NamedLayer& named : NAMED_LAYERS) names.append(names.empty() ? "" : ", ").append(named.name);
    return names;
}

}  // namespace engine
