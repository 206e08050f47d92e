#pragma once

#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCodecs.h"

namespace engine {

// JSON conversion of plain records (types that declare Fields).

// Reads the fields `json` names into `object`; the others keep their values. Raises ReflectError
// naming `file`, the JSON pointer and what was expected for a wrong value or an unknown field;
// `object` is then left as it was. Resource references need `resources`.
template <Reflected T>
requires std::is_copy_constructible_v<T>
void FromJson(const nlohmann::json& json, T& object, std::string_view file = {},
              Resources* resources = nullptr) {
    ReadContext context{file, resources, {}, nullptr};
    T read = object;
    ReadFields(json, read, context);
    object = std::move(read);
}

// All fields of `object`, defaults included, as a JSON object.
template <Reflected T>
nlohmann::json ToJson(const T& object) {
    WriteContext context;
    auto json = nlohmann::json::object();
    WriteFields(object, json, context);
    return json;
}

}  // namespace engine
