#pragma once

#include <vector>

#include "engine/core/World.h"

namespace engine {

// Clears out, then appends every T of the world that is active and enabled, tree by tree in root
// order, depth-first in sibling order within a tree.
template <class T>
void CollectActive(const World& world, std::vector<T*>& out) {
    out.clear();
    std::vector<T*> tree;
    for (std::size_t i = 0; i < world.RootCount(); ++i) {
        world.GetRoot(i).GetSceneObject().GetComponentsInChildren(tree);
        for (T* found : tree)
            if (found->IsActiveAndEnabled()) out.push_back(found);
    }
}

}  // namespace engine
