#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/FieldSetter.h"

namespace engine {

// A component type known by name: how to make one, read its template values, write and copy its
// fields. Types without Fields have no designer-set fields.
struct ComponentType {
    using Setters = std::vector<std::shared_ptr<FieldSetter>>;

    std::string name;
    std::type_index type;
    ComponentFactory make;
    // The setters for a component's JSON object (its `otherKeys`, such as "type", aside); raises
    // ReflectError for an unknown field or a wrong value.
    Setters (*read)(const nlohmann::json& json, ReadContext& context,
                    std::initializer_list<std::string_view> otherKeys);
    void (*write)(const Component& component, nlohmann::json& json, WriteContext& context);
    void (*copy)(const Component& from, Component& to, CopyContext& context);
};

namespace detail {

struct NoFields {
    template <class V>
    static void Fields(V&) {}
};

template <class T>
struct SetterReader {
    const nlohmann::json& json;
    ReadContext& context;
    ComponentType::Setters setters;
    std::size_t found = 0;

    template <class C, class M>
    void operator()(std::string_view name, M C::*member) {
        const auto it = json.find(name);
        if (it == json.end()) return;
        ++found;
        JsonPointer::Scope scope(context.pointer, name);
        auto setter = std::make_shared<MemberSetter<T, C, M>>(member);
        setter->Read(*it, context);
        setters.push_back(std::move(setter));
    }
};

template <class T>
ComponentType::Setters ReadSetters(const nlohmann::json& json, ReadContext& context,
                                   std::initializer_list<std::string_view> otherKeys) {
    if constexpr (Reflected<T>) {
        SetterReader<T> reader{json, context, {}, 0};
        VisitFields<T>(reader);
        CheckKnownKeys<T>(json, reader.found, context, otherKeys);
        return std::move(reader.setters);
    } else {
        CheckKnownKeys<NoFields>(json, 0, context, otherKeys);
        return {};
    }
}

template <class T>
void WriteComponent(const Component& component, nlohmann::json& json, WriteContext& context) {
    if constexpr (Reflected<T>) WriteFields(static_cast<const T&>(component), json, context);
}

template <class T>
void CopyComponent(const Component& from, Component& to, CopyContext& context) {
    if constexpr (Reflected<T>) CopyFields(static_cast<const T&>(from), static_cast<T&>(to), context);
}

}  // namespace detail

// The component types by name. Process-wide configuration that each layer registers once at start;
// main thread only.
class ComponentTypes {
public:
    // Registers T under `name`, at once. Registering the same name and type again changes nothing;
    // a name or a type already registered otherwise raises std::logic_error, as does a Transform
    // (it is part of every object, not a component a template lists).
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "component types derive from engine::Component");
        Add(ComponentType{std::move(name), std::type_index(typeid(T)),
                          +[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                          &detail::ReadSetters<T>, &detail::WriteComponent<T>, &detail::CopyComponent<T>});
    }

    // The entry, or null when none is registered.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);

private:
    static void Add(ComponentType type);
};

}  // namespace engine
