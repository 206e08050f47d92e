/*
 * Stores the slots by value and hands out pointers into that vector; no method adds slots after
 * construction, so growth cannot move them.
 */
#include "game/loot/LootPoints.h"

namespace game {

LootPoints::LootPoints(const std::vector<engine::SceneObject*>& points) {
    _lootPoints.reserve(points.size());
    // Null entries are skipped, so Count can be below `points.size()` and later slots move down.
    for (engine::SceneObject* point : points)
        if (point) _lootPoints.emplace_back(*point);
}

void LootPoints::RemoveAllLoot() {
    for (LootPoint& point : _lootPoints) point.RemoveLoot();
}

LootPoint* LootPoints::GetFreePointForNextLoot() {
    for (LootPoint& point : _lootPoints)
        if (point.IsFree()) return &point;
    return nullptr;
}

std::vector<LootPoint*> LootPoints::GetAllFreePoints() {
    std::vector<LootPoint*> free;
    for (LootPoint& point : _lootPoints)
        if (point.IsFree()) free.push_back(&point);
    return free;
}

}  // namespace game
