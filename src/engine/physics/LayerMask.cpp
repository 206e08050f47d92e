/*
 * Builds a layer mask by looking up each name and joining the bits found; if no name is known, the
 * result is the empty mask.
 */
#include "engine/physics/LayerMask.h"

#include <fmt/format.h>

#include "support/log/PlatformLog.h"

namespace engine {

LayerMask LayerMask::FromNames(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const auto layer = PhysicsLayers::Find(name)) {
            // Layers 0 and 3 give 1 | 8 = 9.
            mask = mask | OfLayer(*layer);
        } else {
            support::PlatformLog::Error(fmt::format("Unknown physics layer \"{}\": the named layers are {}",
                                                    name, PhysicsLayers::KnownNames()));
        }
    }
    return mask;
}

}  // namespace engine
