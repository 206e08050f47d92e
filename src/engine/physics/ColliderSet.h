#pragma once

#include <span>
#include <vector>

namespace engine {

class Collider;

// The colliders that queries may hit: those active and enabled now, in the order they joined, with
// removals filling the gap from the end. One set per process, emptied with every World
// (StaticState). Main thread only.
class ColliderSet {
public:
    static ColliderSet& Current();

    // Adding a member or removing a non-member changes nothing.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Clear();

    // Valid until the next Add or Remove.
    std::span<Collider* const> Members() const { return _members; }

private:
    std::vector<Collider*> _members;
};

}  // namespace engine
