#pragma once

#include <cstdint>
#include <vector>

namespace metagen {

// A map from non-zero 32-bit ids to table indices, in one flat array with linear probing: a bundle
// of 100 000 entries loads with two allocations here instead of one per entry. Key 0 marks an
// empty slot, which is why it cannot be stored (the store never keeps id 0 or strid 0).
class IdIndex {
public:
    // Room for `count` keys without growing.
    void Reserve(std::size_t count);
    // Adds the key unless it is there already; answers whether it was added. Inline, as Find: a
    // table of 100 000 entries is indexed with one call per id.
    bool Insert(std::uint32_t key, std::int32_t index) {
        if ((_count + 1) * 2 > _slots.size()) [[unlikely]]
            Grow();
        Slot& slot = _slots[SlotOf(key)];
        if (slot.key == key) return false;
        slot = {key, index};
        ++_count;
        return true;
    }
    // The index of the key, or -1.
    std::int32_t Find(std::uint32_t key) const {
        if (_slots.empty() || key == 0) return -1;
        const Slot& slot = _slots[SlotOf(key)];
        return slot.key == key ? slot.index : -1;
    }
    bool Contains(std::uint32_t key) const { return Find(key) >= 0; }
    // Starts loading the memory where the key would be looked for, so that a lookup issued a little
    // later finds it in cache: filling a large index is otherwise one cache miss per key.
    void Prefetch(std::uint32_t key) const {
        if (_slots.empty()) return;
        const Slot* home = &_slots[HomeOf(key)];
#if defined(__x86_64__)
        // GCC 12 drops __builtin_prefetch inside loops like the one that fills the index.
        asm volatile("prefetcht0 %0" : : "m"(*home));
#else
        __builtin_prefetch(home);
#endif
    }
    void Clear();

private:
    struct Slot {
        std::uint32_t key = 0;
        std::int32_t index = -1;
    };

    // Where the probe for the key starts.
    std::size_t HomeOf(std::uint32_t key) const {
        // Fibonacci hashing spreads ids that differ only in their low or high bits alike.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (_slots.size() - 1);
    }
    // The slot holding the key, or the empty one where it would go.
    std::size_t SlotOf(std::uint32_t key) const {
        const std::size_t mask = _slots.size() - 1;
        std::size_t at = HomeOf(key);
        while (_slots[at].key != 0 && _slots[at].key != key) at = (at + 1) & mask;
        return at;
    }
    // Twice the room, or the least room for a first key.
    void Grow();
    void Rehash(std::size_t capacity);

    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

}  // namespace metagen
