#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"

namespace engine {

// The template document of a live object's tree, which reads back (through Resources) into a
// template that instantiates to an equal tree: every node's name, active flag, layer, local
// placement (rotation as Euler degrees) and components with all their registered fields; nested
// templates come out expanded. Raises ReflectError naming the JSON pointer for a component of an
// unregistered type, or a reference outside the tree or to an object whose path would find another
// (an earlier sibling of the same name).
nlohmann::json WriteTemplate(const SceneObject& root);

}  // namespace engine
