#pragma once

#include <cstdint>
#include <optional>

namespace game {

// How close the player is to earning one item: the item's instance id (0: none) and a progress in
// 0..1. The progress record writes it as JSON (engine::ToJson, through Fields) under
// "levelRewardProgress"; nothing reads it back.
class ItemRewardProgress {
public:
    // Stores both values as given: a start outside 0..1 is kept until the first AddProgress.
    ItemRewardProgress(std::int32_t itemConfigID, float startProgress)
        : _itemConfigID(itemConfigID), _progress(startProgress) {}

    // Progress becomes clamp(progress + amount, 0, 1), at once.
    void AddProgress(float amount);
    // True when the progress has reached 1.
    bool IsCompleted() const { return _progress >= 1; }

    std::int32_t ItemConfigID() const { return _itemConfigID; }
    float Progress() const { return _progress; }

    bool operator==(const ItemRewardProgress&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("_itemConfigID", &ItemRewardProgress::_itemConfigID);
        v("_progress", &ItemRewardProgress::_progress);
    }

private:
    std::int32_t _itemConfigID;
    float _progress;
};

// The progress record's HaveItemRewardProgress: a progress is set and it names an item (id not 0).
bool HaveItemRewardProgress(const std::optional<ItemRewardProgress>& progress);

}  // namespace game
