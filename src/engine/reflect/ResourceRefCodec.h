#pragma once

#include <string>
#include <typeindex>

#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Resources.h"

namespace engine {

// A resource reference reads from {"resource": "Environments/Dusk"} (null: none). The resource is
// loaded through the reading context's registry; a missing or broken one is logged by the
// registry and leaves the reference empty with its path kept, so writing gives back the same text.
template <class T>
struct FieldCodec<ResourceRef<T>> {
    static void Read(const nlohmann::json& json, ResourceRef<T>& value, ReadContext& context) {
        static constexpr const char* EXPECTED = "a resource reference {\"resource\": \"<path>\"} or null";
        if (json.is_null()) {
            value = {};
            return;
        }
        if (!json.is_object()) context.FailExpected(EXPECTED, json);
        const auto path = json.find("resource");
        if (path == json.end() || json.size() != 1) context.FailExpected(EXPECTED, json);
        JsonPointer::Scope scope(context.pointer, std::string_view("resource"));
        if (!path->is_string()) context.FailExpected("a resource path", *path);
        const auto& text = path->template get_ref<const std::string&>();
        if (!context.resources)
            context.Fail("resource references cannot be resolved here, got \"" + text + "\"");
        auto resource = context.resources->LoadReferenced(std::type_index(typeid(T)), text, context);
        value = ResourceRef<T>(text, std::static_pointer_cast<const T>(std::move(resource)));
    }
    static nlohmann::json Write(const ResourceRef<T>& value, WriteContext&) {
        if (value.Path().empty()) return nullptr;
        return {{"resource", value.Path()}};
    }
    static void Copy(const ResourceRef<T>& from, ResourceRef<T>& to, CopyContext&) { to = from; }
};

}  // namespace engine
