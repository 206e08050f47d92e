#pragma once

#include <cstdint>
#include <vector>

#include "game/flow/LevelSettings.h"

namespace game::testing {

// Three tutorial levels (1, 2, 3); normal levels 4..15 and 17 (a boss); 16 is a bonus level; the
// default sequence is 4..13, or `defaultSequence` when given.
inline LevelSettings ProgressCatalogue(std::vector<std::int32_t> defaultSequence = {4, 5, 6, 7, 8, 9, 10, 11,
                                                                                    12, 13}) {
    LevelSettings settings;
    settings.DefaultSequence = std::move(defaultSequence);
    LevelPack tutorial{true, 0, {}};
    for (std::int32_t id = 1; id <= 3; ++id) tutorial.Levels.push_back({id, 0, false, false});
    LevelPack normal{false, 0, {}};
    for (std::int32_t id = 4; id <= 15; ++id) normal.Levels.push_back({id, 0, false, false});
    normal.Levels.push_back({16, 0, true, false});
    normal.Levels.push_back({17, 0, false, true});
    settings.SetOfLevelPacks = {tutorial, normal};
    return settings;
}

}  // namespace game::testing
