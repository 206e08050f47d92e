#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TransformExtensions.h"
#include "engine/core/TypeName.h"
#include "support/log/Error.h"

namespace engine {

// Scene-object helpers of the utility library: component lookup and creation, child lookup,
// activation and layers. The verifying ones raise support::VerificationError with the texts
// "Child not found {0}" and "Object {0} must have component {1}\n"; the others answer null or do
// nothing. Changes take effect at once. Main thread only.
class SceneObjectExtensions {
public:
    // The object's T, or a new one added to it.
    template <class T>
    static T& GetOrCreate(SceneObject& object) {
        if (T* found = object.GetComponent<T>()) return *found;
        return object.AddComponent<T>();
    }
    template <class T>
    static T& AddComponentOnce(SceneObject& object) {
        return GetOrCreate<T>(object);
    }

    // The object's T; raises "Object {0} must have component {1}\n" when it has none.
    template <class T>
    static T& AsComponent(SceneObject& object) {
        T* found = object.GetComponent<T>();
        VerifyComponent(object, found);
        return *found;
    }
    // The first T of the object or its active descendants, depth-first; raises as AsComponent.
    template <class T>
    static T& GetChild(SceneObject& object) {
        T* found = object.GetComponentInChildren<T>();
        VerifyComponent(object, found);
        return *found;
    }
    // The object at name or "a/b/c" below it; raises "Child not found {0}".
    static SceneObject& GetChild(SceneObject& object, std::string_view name) {
        return TransformExtensions::GetChild(object.GetTransform(), name).GetSceneObject();
    }
    // AsComponent of T on GetChild(name).
    template <class T>
    static T& GetChild(SceneObject& object, std::string_view name) {
        return AsComponent<T>(GetChild(object, name));
    }
    // As GetChild(name), but null instead of raising.
    static SceneObject* FindChild(SceneObject& object, std::string_view name);
    // TransformExtensions::FindRecursive from the object's node.
    static Transform* FindChildRecursive(SceneObject& object, std::string_view name) {
        return TransformExtensions::FindRecursive(object.GetTransform(), name);
    }

    // The component's object's own T, else the first T depth-first among its descendants, inactive
    // ones included; null when there is none.
    template <class T>
    static T* GetFirstComponent(const Component& component) {
        return component.GetSceneObject().GetComponentInChildren<T>(true);
    }
    // Clears result, then fills it with every T of the object and its descendants, inactive ones
    // included.
    template <class T>
    static void GetComponentsRecursive(const Component& component, std::vector<T*>& result) {
        component.GetSceneObject().GetComponentsInChildren(result, true);
    }
    // Raises "Object {0} must have component {1}\n" with the object's full path and T's name when
    // component is null.
    template <class T>
    static void VerifyComponent(const SceneObject& object, const T* component) {
        support::Error::Verify(component != nullptr, "Object {0} must have component {1}\n",
                               GetFullPath(object), ShortTypeName<T>());
    }

    // The parent node's object; null for a root.
    static SceneObject* GetParent(const SceneObject& object);
    // True when other is the object itself or one of its ancestors.
    static bool BelongsTo(const SceneObject& object, const SceneObject& other) {
        return object.GetTransform().IsChildOf(other.GetTransform());
    }
    static std::string GetFullPath(const SceneObject& object) {
        return TransformExtensions::GetFullPath(object.GetTransform());
    }

    // Every direct child gets the active flag.
    static void SetActiveAllChildren(SceneObject& object, bool active);
    static void ChildSetActive(SceneObject& object, bool active) { SetActiveAllChildren(object, active); }
    // Every direct child becomes active exactly when its name equals name.
    static void SelectChild(SceneObject& object, std::string_view name);

    // The object and its descendants get layer, except that a node whose layer is exceptLayer is
    // skipped together with its whole subtree.
    static void SetLayerRecursive(SceneObject& object, std::int32_t layer, std::int32_t exceptLayer);
    // The object and all its descendants get layer.
    static void SetLayerRecursively(SceneObject& object, std::int32_t layer);
    static bool CompareLayers(const SceneObject& object, std::uint32_t mask) {
        return TransformExtensions::CompareLayers(object.GetTransform(), mask);
    }

    // Transform::SetParent of the object's node.
    static void SetParent(SceneObject& object, Transform* parent, bool keepWorldPlacement) {
        object.GetTransform().SetParent(parent, keepWorldPlacement);
    }
};

}  // namespace engine
