/*
 * Implements child lookup, activation and layer changes by walking the object's Transform and
 * applying each change through SceneObject's own setters.
 */
#include "engine/core/SceneObjectExtensions.h"

namespace engine {

SceneObject* SceneObjectExtensions::FindChild(SceneObject& object, std::string_view name) {
    Transform* child = object.GetTransform().Find(name);
    return child ? &child->GetSceneObject() : nullptr;
}

SceneObject* SceneObjectExtensions::GetParent(const SceneObject& object) {
    Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

void SceneObjectExtensions::SetActiveAllChildren(SceneObject& object, bool active) {
    Transform& node = object.GetTransform();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) node.GetChild(i).GetSceneObject().SetActive(active);
}

void SceneObjectExtensions::SelectChild(SceneObject& object, std::string_view name) {
    Transform& node = object.GetTransform();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        SceneObject& child = node.GetChild(i).GetSceneObject();
        // Children switch in sibling order: with A, B, C and C active, selecting A activates A
        // before C is deactivated. Children sharing the name all become active, and an unmatched
        // name deactivates every child.
        child.SetActive(child.Name() == name);
    }
}

void SceneObjectExtensions::SetLayerRecursive(SceneObject& object, std::int32_t layer,
                                              std::int32_t exceptLayer) {
    // Tested before the layer is written, so the starting object can be skipped too. An
    // exceptLayer of -1 skips nothing, because SetLayer keeps layers at 0 or above.
    if (object.Layer() == exceptLayer) return;
    object.SetLayer(layer);
    Transform& node = object.GetTransform();
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        SetLayerRecursive(node.GetChild(i).GetSceneObject(), layer, exceptLayer);
}

void SceneObjectExtensions::SetLayerRecursively(SceneObject& object, std::int32_t layer) {
    object.SetLayer(layer);
    TransformExtensions::SetChildLayers(object.GetTransform(), layer);
}

}  // namespace engine
