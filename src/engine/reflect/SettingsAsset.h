#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Json.h"
#include "engine/reflect/ResourceTypes.h"

namespace engine {

namespace detail {
template <Reflected T>
std::shared_ptr<const void> LoadSettingsAsset(const nlohmann::json& document, ReadContext& context) {
    const std::string& name = ResourceTypes::Find(std::type_index(typeid(T)))->name;
    if (!document.is_object()) context.FailExpected("an object", document);
    const auto type = document.find("type");
    if (type == document.end())
        context.Fail("expected a \"type\" key naming the settings asset type \"" + name + "\"");
    {
        JsonPointer::Scope scope(context.pointer, std::string_view("type"));
        if (!type->is_string()) context.FailExpected("\"" + name + "\"", *type);
        if (*type != name)
            context.Fail("expected \"" + name + "\", got \"" + type->get<std::string>() + "\"");
    }
    auto asset = std::make_shared<T>();
    ReadFields(document, *asset, context, {"type"});
    return asset;
}
}  // namespace detail

// Makes T a settings asset: a JSON resource {"type": "<name>", <fields>...}, loaded once per path
// by Resources::Load<T> and shared read-only. Same rules as ResourceTypes::Register.
template <Reflected T>
void RegisterSettingsAsset(std::string name) {
    ResourceTypes::Register<T>(std::move(name), &detail::LoadSettingsAsset<T>);
}

}  // namespace engine
