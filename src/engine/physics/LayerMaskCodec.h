#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/physics/LayerMask.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

// A layer mask is a JSON array of layers, each a name ("Loot") or, for a layer without a name, its
// number 0..31: ["Loot", "Enemy"]. It writes named layers by name and the others by number.
template <>
struct FieldCodec<LayerMask> {
    static void Read(const nlohmann::json& json, LayerMask& value, ReadContext& context) {
        if (!json.is_array()) context.FailExpected("an array of layer names", json);
        LayerMask read;
        for (std::size_t i = 0; i < json.size(); ++i) {
            JsonPointer::Scope scope(context.pointer, i);
            read = read | ReadLayer(json[i], context);
        }
        value = read;
    }
    static nlohmann::json Write(const LayerMask& value, WriteContext&) {
        auto json = nlohmann::json::array();
        for (std::int32_t layer = 0; layer < PhysicsLayers::COUNT; ++layer) {
            if (!value.Contains(layer)) continue;
            const std::string_view name = PhysicsLayers::NameOf(layer);
            if (name.empty()) {
                json.push_back(layer);
            } else {
                json.push_back(std::string(name));
            }
        }
        return json;
    }
    static void Copy(const LayerMask& from, LayerMask& to, CopyContext&) { to = from; }

private:
    static LayerMask ReadLayer(const nlohmann::json& json, ReadContext& context) {
        if (json.is_string()) {
            const auto& name = json.get_ref<const std::string&>();
            if (const auto layer = PhysicsLayers::Find(name)) return LayerMask::OfLayer(*layer);
            context.Fail(fmt::format("expected a layer name ({}) or number, got unknown layer \"{}\"",
                                     PhysicsLayers::KnownNames(), name));
        }
        if (json.is_number_integer()) {
            const auto layer = json.get<std::int64_t>();
            if (layer >= 0 && layer < PhysicsLayers::COUNT)
                return LayerMask::OfLayer(static_cast<std::int32_t>(layer));
            context.Fail(
                fmt::format("expected a layer number in 0..{}, got {}", PhysicsLayers::COUNT - 1, layer));
        }
        context.FailExpected(fmt::format("a layer name ({}) or number", PhysicsLayers::KnownNames()), json);
    }
};

}  // namespace engine
