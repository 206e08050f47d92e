/*
 * Owns an object's components and keeps its layer, active flag and scene, while its place in the
 * hierarchy is read from its Transform. AddComponent runs a factory, checks the result, stores it
 * and then tells the World. Activation, scene marking and the child accessors follow _transform
 * without a test, so it must be set before they are called.
 */
#include "engine/core/SceneObject.h"

#include <fmt/format.h>

#include "engine/core/PhysicsLayers.h"
#include "engine/core/World.h"
#include "support/log/Error.h"
#include "support/log/PlatformLog.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Latest first, so that the Transform, which others may reach from their destructors, goes last.
    while (!_components.empty()) _components.pop_back();
}

void SceneObject::SetLayer(std::int32_t layer) {
    // With COUNT 32, layer 31 is taken and 32 is refused, leaving the old layer in place.
    if (layer < 0 || layer >= PhysicsLayers::COUNT) {
        support::PlatformLog::Error(fmt::format("Layer {} refused for object '{}': a layer is 0..{}", layer,
                                                _name, PhysicsLayers::COUNT - 1));
        return;
    }
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _world->RefreshActivation(*_transform);
}

void SceneObject::MarkSurviveSceneLoads() {
    // Starts at the root, so marking a child also marks its parents and siblings.
    _transform->Root().GetSceneObject().SetSceneOfSubtree(SURVIVOR_SCENE);
}

void SceneObject::SetSceneOfSubtree(std::int32_t scene) {
    _scene = scene;
    for (std::size_t i = 0; i < ChildCount(); ++i) ChildObject(i).SetSceneOfSubtree(scene);
}

Component& SceneObject::AddComponent(ComponentFactory make) {
    support::Error::Verify(!_dying, "Cannot add a component to object '{0}' while it is being destroyed",
                           _name);
    // Saved so that a factory which itself adds a component finds its own object restored
    // afterwards, even when the inner factory throws.
    SceneObject* const outer = _constructing;
    _constructing = this;
    std::unique_ptr<Component> component;
    try {
        component = make();
    } catch (...) {
        _constructing = outer;
        throw;
    }
    _constructing = outer;
    support::Error::Verify(component != nullptr, "The component factory for object '{0}' made nothing",
                           _name);
    support::Error::Verify(dynamic_cast<Transform*>(component.get()) == nullptr,
                           "Object '{0}' already has its Transform; no other can be added", _name);
    Component& added = *component;
    // Listed before the world hears of it; added refers to the component itself, so the move
    // leaves it valid.
    _components.push_back(std::move(component));
    _world->OnComponentAdded(added);
    return added;
}

std::size_t SceneObject::ChildCount() const {
    return _transform->ChildCount();
}

SceneObject& SceneObject::ChildObject(std::size_t index) const {
    return _transform->GetChild(index).GetSceneObject();
}

}  // namespace engine
