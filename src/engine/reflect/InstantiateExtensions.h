#pragma once

#include <memory>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Template.h"

namespace engine {

// The utility library's node helpers that make instances; they live here rather than beside
// TransformExtensions because instantiating needs the reflection layer. Instances are built as
// Instantiate builds them: OnCreate and OnEnable have run when these return. Main thread only.
class InstantiateExtensions {
public:
    // A copy of the object's tree (Instantiate of a live object) made under the same parent, as its
    // last child (or a new root for a root), with the same local position, rotation and scale and
    // the same name.
    static SceneObject& CloneTpl(const SceneObject& object);

    // The first direct child of node named exactly `name` (no path lookup), else an instance of
    // `source` made as the node's last child, keeping the template's local placement, and renamed
    // `name`. With no such child an empty template raises std::invalid_argument, as Instantiate does.
    static Transform& GetChildOrCreate(Transform& node, std::string_view name,
                                       const std::shared_ptr<const Template>& source);
};

}  // namespace engine
