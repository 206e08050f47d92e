#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Transform;
class World;

// Scene membership of an object that belongs to no numbered scene.
inline constexpr std::int32_t NO_SCENE = -1;
// Scene membership of objects marked to survive scene loads and unloads.
inline constexpr std::int32_t SURVIVOR_SCENE = -2;

// Makes a component for SceneObject::AddComponent(ComponentFactory); the reflection layer's type
// registry supplies these.
using ComponentFactory = std::unique_ptr<Component> (*)();

// A node of the world: a name, a layer, an active flag, its Transform (always its first component)
// and its other components, in the order they were added. Made only by World::CreateObject, owned by
// the world; game code holds Ref<SceneObject>.
class SceneObject final : public Tracked {
public:
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // 0..31. Another value is refused with an error on the platform log; the layer is kept.
    std::int32_t Layer() const { return _layer; }
    void SetLayer(std::int32_t layer);

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Takes effect at once: exit hooks (OnDisable, children first) or enter hooks (OnCreate and
    // OnEnable, parent first) run inside this call. Deactivating stops the routines hosted by every
    // component of the subtree that it deactivates.
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    World& GetWorld() const { return *_world; }

    // The build index of the scene it belongs to, NO_SCENE or SURVIVOR_SCENE.
    std::int32_t SceneIndex() const { return _scene; }
    bool SurvivesSceneLoads() const { return _scene == SURVIVOR_SCENE; }
    // Moves the object's whole tree (from its root, since a child cannot outlive its root) out of its
    // scene, so that no scene load or unload destroys it. Takes effect at once.
    void MarkSurviveSceneLoads();

    // Destroy was called on it; it still works until the end of the frame.
    bool IsPendingDestroy() const { return _pendingDestroy; }

    // Adds a default-constructed T, owned by this object. Its OnCreate and OnEnable run inside this call when
    // the object is active in hierarchy (after the batch, inside a World::CreationBatch); it is first updated
    // in the first frame that starts afterwards. Adding a Transform is refused (raises).
    template <class T>
    T& AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        return static_cast<T&>(
            AddComponent(+[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
    }
    // The same with a component made by make; raises support::VerificationError when make answers
    // null or a Transform, or when the object is being destroyed right now.
    Component& AddComponent(ComponentFactory make);

    // The first component that is a T, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    // Clears out, then appends every component of this object that is a T, in order.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        AppendComponents(out);
    }
    // The first T on this object, else depth-first among its descendants in sibling order. Objects
    // inactive in hierarchy are skipped (with their subtrees) unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Clears out, then appends every T of this object and its descendants, depth-first, with the
    // same rule for inactive objects.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        AppendComponentsInChildren(out, includeInactive);
    }

    // Components in the order they were added, the Transform at index 0; GetComponentAt raises
    // std::out_of_range for an index not below ComponentCount().
    std::size_t ComponentCount() const { return _components.size(); }
    Component& GetComponentAt(std::size_t index) const { return *_components.at(index); }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    SceneObject(World& world, std::string name);

    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    }
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;
    std::size_t ChildCount() const;
    void SetSceneOfSubtree(std::int32_t scene);
    SceneObject& ChildObject(std::size_t index) const;

    // The object whose AddComponent is running, for Component's constructor.
    static inline SceneObject* _constructing = nullptr;

    World* _world;
    std::string _name;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::int32_t _layer = 0;
    std::int32_t _scene = NO_SCENE;
    std::int32_t _worldIndex = -1;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _pendingDestroy = false;
    // Set while its end-of-frame (or immediate) destruction runs: the tree is then frozen for it.
    bool _dying = false;
    // Made inside an open World::CreationBatch whose hooks have not run yet.
    bool _inBatch = false;
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (T* found = ChildObject(i).GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void SceneObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    AppendComponents(out);
    for (std::size_t i = 0; i < ChildCount(); ++i)
        ChildObject(i).AppendComponentsInChildren(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

}  // namespace engine

// Game code that reaches an object reaches its transform too.
#include "engine/core/Transform.h"
