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
    // Adds the key unless it is there already; answers whether it was added.
    bool Insert(std::uint32_t key, std::int32_t index);
    // The index of the key, or -1.
    std::int32_t Find(std::uint32_t key) const;
    bool Contains(std::uint32_t key) const { return Find(key) >= 0; }
    void Clear();

private:
    struct Slot {
        std::uint32_t key = 0;
        std::int32_t index = -1;
    };

    std::size_t SlotOf(std::uint32_t key) const;
    void Rehash(std::size_t capacity);

    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

}  // namespace metagen
