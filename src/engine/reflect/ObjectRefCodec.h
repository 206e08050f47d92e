#pragma once

#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

// A reference to an object or component of the same template: {"ref": "<path from the template's
// root>"} ("" is the root itself; null: none). A Ref<SceneObject> names the object, a
// Ref<Transform> its transform, a Ref to a component type the object's first component of that
// type. Only templates take such references; copies remap them into the new tree.
template <class T>
requires(std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>) struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& json, Ref<T>& value, ReadContext& context) {
        static constexpr const char* EXPECTED = "an object reference {\"ref\": \"<path>\"} or null";
        value = Ref<T>();
        if (json.is_null()) return;
        const auto path = json.is_object() ? json.find("ref") : json.end();
        if (!json.is_object() || path == json.end() || json.size() != 1) context.FailExpected(EXPECTED, json);
        JsonPointer::Scope scope(context.pointer, std::string_view("ref"));
        if (!path->is_string()) context.FailExpected("a path of object names joined by \"/\"", *path);
        if (!context.objectRefs) context.Fail("object references are only allowed in templates");
        context.objectRefs->Add(&value, path->template get<std::string>(), context);
    }

    static nlohmann::json Write(const Ref<T>& value, WriteContext& context) {
        if (!value) return nullptr;
        const SceneObject& object = ObjectOf(*value.Get());
        auto path = context.objectPaths ? context.objectPaths->PathOf(object) : std::nullopt;
        if (!path) {
            context.Fail(
                "expected a reference to an object of the written tree whose path finds it, got one to \"" +
                object.Name() + "\"");
        }
        return {{"ref", std::move(*path)}};
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, CopyContext& context) {
        const ObjectRefMapper* refs = context.objectRefs;
        if (!refs) {
            to = from;
            return;
        }
        T* target = from.Get();
        if constexpr (std::is_same_v<T, SceneObject>) {
            to = Ref<T>(refs->MapObject(&from, target));
        } else if constexpr (std::is_same_v<T, Transform>) {
            SceneObject* object = refs->MapObject(&from, target ? &target->GetSceneObject() : nullptr);
            to = Ref<T>(object ? &object->GetTransform() : nullptr);
        } else if (target) {
            to = Ref<T>(dynamic_cast<T*>(refs->MapComponent(&from, target)));
        } else if (SceneObject* object = refs->MapObject(&from, nullptr)) {
            T* component = object->GetComponent<T>();
            if (!component) refs->ReportMissing(&from, std::type_index(typeid(T)));
            to = Ref<T>(component);
        } else {
            to = Ref<T>();
        }
    }

private:
    static const SceneObject& ObjectOf(const T& target) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return target;
        } else {
            return target.GetSceneObject();
        }
    }
};

}  // namespace engine
