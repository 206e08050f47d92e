#pragma once

#include <string>

#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/ImageRef.h"
#include "engine/reflect/ResourcePath.h"

namespace engine {

// An image reads from {"image": "Icons/Hat"} (null: none). The path must be a safe resource path;
// the picture itself is not read here (see ImageRef).
template <>
struct FieldCodec<ImageRef> {
    static void Read(const nlohmann::json& json, ImageRef& value, ReadContext& context) {
        static constexpr const char* EXPECTED = "an image reference {\"image\": \"<path>\"} or null";
        if (json.is_null()) {
            value = {};
            return;
        }
        const auto path = json.is_object() ? json.find("image") : json.end();
        if (!json.is_object() || path == json.end() || json.size() != 1) context.FailExpected(EXPECTED, json);
        JsonPointer::Scope scope(context.pointer, std::string_view("image"));
        if (!path->is_string()) context.FailExpected("a resource path", *path);
        const auto& text = path->get_ref<const std::string&>();
        if (!IsSafeResourcePath(text))
            context.Fail("expected a resource path inside the resource folder, got \"" + text + "\"");
        value = ImageRef(text);
    }
    static nlohmann::json Write(const ImageRef& value, WriteContext&) {
        if (!value) return nullptr;
        return {{"image", value.Path()}};
    }
    static void Copy(const ImageRef& from, ImageRef& to, CopyContext&) { to = from; }
};

}  // namespace engine
