#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components that get one per-frame hook, in the order they joined. Each component keeps its
// own position in the list (the member named by Slot), so leaving is O(1): the entry turns null and
// Compact closes the gaps later, when nothing walks the list.
class HookList {
public:
    using Slot = std::int32_t Component::*;

    explicit HookList(Slot slot) : _slot(slot) {}

    void Add(Component& component);
    // Does nothing for a component that is not in the list.
    void Remove(Component& component);
    // Keeps the order; call only while no walk over Entries() is under way.
    void Compact();

    // May hold nulls; entries added during a walk lie past the size the walk started with.
    const std::vector<Component*>& Entries() const { return _entries; }

private:
    Slot _slot;
    std::vector<Component*> _entries;
    bool _hasGaps = false;
};

}  // namespace engine
