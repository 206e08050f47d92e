#pragma once

#include <vector>

#include "game/loot/LootPoint.h"

namespace game {

// The cup slots of one raft segment, in the order of the slot objects they were built from.
class LootPoints {
public:
    LootPoints() = default;
    explicit LootPoints(const std::vector<engine::SceneObject*>& points);

    // Every cup on these slots goes back into the water, slot by slot.
    void RemoveAllLoot();
    // The first free slot, or null.
    LootPoint* GetFreePointForNextLoot();
    std::vector<LootPoint*> GetAllFreePoints();
    std::size_t Count() const { return _lootPoints.size(); }
    LootPoint& At(std::size_t index) { return _lootPoints.at(index); }

private:
    std::vector<LootPoint> _lootPoints;
};

}  // namespace game
