/*
 * Adds two helpers on top of Instantiate: one copies a live object beside itself, the other looks
 * for a child by name and makes one only if none matches.
 */
#include "engine/reflect/InstantiateExtensions.h"

#include <string>

#include "engine/reflect/Instantiate.h"

namespace engine {

SceneObject& InstantiateExtensions::CloneTpl(const SceneObject& object) {
    // A live copy keeps the original's local placement (Instantiate's contract).
    return Instantiate(object, object.GetTransform().Parent());
}

Transform& InstantiateExtensions::GetChildOrCreate(Transform& node, std::string_view name,
                                                   const std::shared_ptr<const Template>& source) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Transform& child = node.GetChild(i); child.GetSceneObject().Name() == name) return child;
    // Reached only without a match, so an empty source goes unnoticed while the child exists.
    SceneObject& made = Instantiate(source, &node);
    made.SetName(std::string(name));
    return made.GetTransform();
}

}  // namespace engine
