/*
 * Converts an object layer between its JSON form and its number, with PhysicsLayers supplying the
 * names both ways.
 */
#include "engine/reflect/LayerCodec.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/PhysicsLayers.h"

namespace engine {

std::int32_t LayerCodec::Read(const nlohmann::json& json, ReadContext& context) {
    if (json.is_string()) {
        const auto& name = json.get_ref<const std::string&>();
        if (const auto layer = PhysicsLayers::Find(name)) return *layer;
        context.Fail(fmt::format("expected a layer name ({}) or number, got unknown layer \"{}\"",
                                 PhysicsLayers::KnownNames(), name));
    }
    if (json.is_number_integer()) {
        // Taken as 64 bits so the range check sees the value before narrowing: 4294967296 would
        // become layer 0 if cut to 32 bits first.
        const auto layer = json.get<std::int64_t>();
        if (layer >= 0 && layer < PhysicsLayers::COUNT) return static_cast<std::int32_t>(layer);
        context.Fail(
            fmt::format("expected a layer number in 0..{}, got {}", PhysicsLayers::COUNT - 1, layer));
    }
    // Reached by fractional numbers too: 3.0 is not stored as an integer, so it is refused
    // although 3 is accepted.
    context.FailExpected(fmt::format("a layer name ({}) or number", PhysicsLayers::KnownNames()), json);
}

nlohmann::json LayerCodec::Write(std::int32_t layer) {
    const std::string_view name = PhysicsLayers::NameOf(layer);
    if (name.empty()) return layer;
    return std::string(name);
}

}  // namespace engine
