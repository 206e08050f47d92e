#pragma once

#include <vector>

#include "engine/reflect/FieldCodec.h"

namespace engine {

// A list is a JSON array of its elements; reading replaces the whole list. Elements are read where
// they stay (the buffer moves with the vector), so the addresses of object references recorded
// while reading a template remain valid.
template <class T, class Allocator>
struct FieldCodec<std::vector<T, Allocator>> {
    using List = std::vector<T, Allocator>;

    static void Read(const nlohmann::json& json, List& value, ReadContext& context) {
        if (!json.is_array()) context.FailExpected("an array", json);
        List read(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            JsonPointer::Scope scope(context.pointer, i);
            if constexpr (std::is_same_v<T, bool>) {
                bool element = false;
                ReadField(json[i], element, context);
                read[i] = element;
            } else {
                ReadField(json[i], read[i], context);
            }
        }
        value = std::move(read);
    }
    static nlohmann::json Write(const List& value, WriteContext& context) {
        auto json = nlohmann::json::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            JsonPointer::Scope scope(context.pointer, i);
            if constexpr (std::is_same_v<T, bool>) {
                json.push_back(static_cast<bool>(value[i]));
            } else {
                json.push_back(WriteField(value[i], context));
            }
        }
        return json;
    }
    static void Copy(const List& from, List& to, CopyContext& context) {
        if constexpr (std::is_same_v<T, bool>) {
            to = from;
        } else {
            List copy(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], copy[i], context);
            to = std::move(copy);
        }
    }
};

}  // namespace engine
