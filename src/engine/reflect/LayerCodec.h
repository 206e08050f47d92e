#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldContext.h"

namespace engine {

// One object layer in JSON: a name from PhysicsLayers ("Enemy") or, for a layer without a name, its
// number 0..31. Read raises ReflectError naming the known names for anything else; Write gives the
// name where the layer has one, so that templates written out read back the same.
struct LayerCodec {
    static std::int32_t Read(const nlohmann::json& json, ReadContext& context);
    static nlohmann::json Write(std::int32_t layer);
};

}  // namespace engine
