#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/LayerCodec.h"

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
            read = read | LayerMask::OfLayer(LayerCodec::Read(json[i], context));
        }
        value = read;
    }
    static nlohmann::json Write(const LayerMask& value, WriteContext&) {
        auto json = nlohmann::json::array();
        for (std::int32_t layer = 0; layer < PhysicsLayers::COUNT; ++layer)
            if (value.Contains(layer)) json.push_back(LayerCodec::Write(layer));
        return json;
    }
    static void Copy(const LayerMask& from, LayerMask& to, CopyContext&) { to = from; }
};

}  // namespace engine
