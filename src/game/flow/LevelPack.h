#pragma once

#include <cstdint>
#include <vector>

#include "game/flow/LevelPackItem.h"

namespace game {

// A group of levels in the level catalogue, in file order.
struct LevelPack {
    bool IsTutorial = false;
    // 0 = active; any other value removes the pack, with all its levels, when the catalogue loads.
    std::int32_t ActivityFlag = 0;
    std::vector<LevelPackItem> Levels;

    bool operator==(const LevelPack&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("IsTutorial", &LevelPack::IsTutorial);
        v("ActivityFlag", &LevelPack::ActivityFlag);
        v("Levels", &LevelPack::Levels);
    }
};

}  // namespace game
