#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/FieldContext.h"
#include "engine/reflect/RecordCodec.h"

namespace engine::detail {

// For the camera records' checks: unless `ok`, raises ReflectError at `<pointer>/<field>` saying
// "expected <expected>, got <got>".
void CheckField(bool ok, ReadContext& context, std::string_view field, std::string_view expected,
                const std::string& got);

// The codec of a plain record whose values are checked (by CHECK, which raises through CheckField)
// before the record takes them; it writes and copies like any record.
template <Reflected T, void (*CHECK)(const T&, ReadContext&)>
struct CheckedRecordCodec {
    static void Read(const nlohmann::json& json, T& value, ReadContext& context) {
        T read = value;
        ReadFields(json, read, context);
        CHECK(read, context);
        value = read;
    }
    static nlohmann::json Write(const T& value, WriteContext& context) {
        nlohmann::json json = nlohmann::json::object();
        WriteFields(value, json, context);
        return json;
    }
    static void Copy(const T& from, T& to, CopyContext& context) { CopyFields(from, to, context); }
};

}  // namespace engine::detail
