/*
 * Keeps each component's slot equal to its index in the list: removal leaves a null so that no
 * other index shifts, and Compact renumbers what is left.
 */
#include "engine/core/HookList.h"

#include "engine/core/Component.h"

namespace engine {

void HookList::Add(Component& component) {
    if (component.*_slot >= 0) return;
    component.*_slot = static_cast<std::int32_t>(_entries.size());
    _entries.push_back(&component);
}

void HookList::Remove(Component& component) {
    const std::int32_t slot = component.*_slot;
    if (slot < 0) return;
    _entries[static_cast<std::size_t>(slot)] = nullptr;
    component.*_slot = -1;
    _hasGaps = true;
}

void HookList::Compact() {
    if (!_hasGaps) return;
    std::size_t kept = 0;
    for (Component* component : _entries)
        if (component) {
            // From A, null, B, component B moves from slot 2 to 1.
            component->*_slot = static_cast<std::int32_t>(kept);
            _entries[kept++] = component;
        }
    _entries.resize(kept);
    _hasGaps = false;
}

}  // namespace engine
