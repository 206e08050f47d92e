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

void IdIndex::Grow() {
    Rehash(std::max(MIN_CAPACITY, _slots.size() * 2));
}

void IdIndex::Clear() {
    _slots.clear();
    _count = 0;
}

void IdIndex::Rehash(std::size_t capacity) {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(capacity, Slot{});
    for (const Slot& slot : old)
        if (slot.key != 0) _slots[SlotOf(slot.key)] = slot;
}

}  // namespace metagen
