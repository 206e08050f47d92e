/*
 * Holds the enabled colliders in a dense array where each member knows its own index, so joining
 * and leaving take no search.
 */
#include "engine/physics/ColliderSet.h"

#include "engine/core/StaticState.h"
#include "engine/physics/Collider.h"

namespace engine {

ColliderSet& ColliderSet::Current() {
    static ColliderSet set;
    static const auto reset = StaticState::Register([] { set.Clear(); });
    (void)reset;
    return set;
}

void ColliderSet::Add(Collider& collider) {
    if (collider._slot >= 0) return;
    collider._slot = static_cast<std::int32_t>(_members.size());
    _members.push_back(&collider);
}

void ColliderSet::Remove(Collider& collider) {
    const auto slot = static_cast<std::size_t>(collider._slot);
    if (collider._slot < 0 || slot >= _members.size() || _members[slot] != &collider) return;
    Collider* last = _members.back();
    // Removing B from A, B, C moves C into slot 1.
    _members[slot] = last;
    last->_slot = collider._slot;
    _members.pop_back();
    // Must come last: when the collider is itself the last member, the line above has just
    // rewritten its slot.
    collider._slot = -1;
}

void ColliderSet::Clear() {
    for (Collider* member : _members) member->_slot = -1;
    _members.clear();
}

}  // namespace engine
