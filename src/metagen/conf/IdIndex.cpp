#include "metagen/conf/IdIndex.h"

#include <algorithm>
#include <bit>

namespace metagen {

namespace {
// Slots kept at most half full, so that probes stay short.
constexpr std::size_t MIN_CAPACITY = 16;
}  // namespace

void IdIndex::Reserve(std::size_t count) {
    if (count * 2 > _slots.size()) Rehash(std::bit_ceil(std::max(MIN_CAPACITY, count * 2)));
}

bool IdIndex::Insert(std::uint32_t key, std::int32_t index) {
    if ((_count + 1) * 2 > _slots.size()) Rehash(std::max(MIN_CAPACITY, _slots.size() * 2));
    Slot& slot = _slots[SlotOf(key)];
    if (slot.key == key) return false;
    slot = {key, index};
    ++_count;
    return true;
}

std::int32_t IdIndex::Find(std::uint32_t key) const {
    if (_slots.empty() || key == 0) return -1;
    const Slot& slot = _slots[SlotOf(key)];
    return slot.key == key ? slot.index : -1;
}

void IdIndex::Clear() {
    _slots.clear();
    _count = 0;
}

std::size_t IdIndex::SlotOf(std::uint32_t key) const {
    const std::size_t mask = _slots.size() - 1;
    std::size_t at = HomeOf(key);
    while (_slots[at].key != 0 && _slots[at].key != key) at = (at + 1) & mask;
    return at;
}

void IdIndex::Rehash(std::size_t capacity) {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(capacity, Slot{});
    for (const Slot& slot : old)
        if (slot.key != 0) _slots[SlotOf(slot.key)] = slot;
}

}  // namespace metagen
