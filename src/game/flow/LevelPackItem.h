#pragma once

#include <cstdint>

namespace game {

// One level of a pack in the level catalogue ("Data/LevelSettings"). Its template is the resource
// "Levels/Level{ID}".
struct LevelPackItem {
    std::int32_t ID = 0;
    // 0 = active; any other value removes the level when the catalogue loads.
    std::int32_t ActivityFlag = 0;
    bool IsBonus = false;
    bool IsBossLevel = false;

    bool operator==(const LevelPackItem&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("ID", &LevelPackItem::ID);
        v("ActivityFlag", &LevelPackItem::ActivityFlag);
        v("IsBonus", &LevelPackItem::IsBonus);
        v("IsBossLevel", &LevelPackItem::IsBossLevel);
    }
};

}  // namespace game
