#pragma once

#include "engine/reflect/Bounded.h"
#include "game/flow/LevelRanges.h"

namespace game {

// A moment of level time, in seconds, at which the level releases one shark. Entries are told apart
// by their place in the level's list, not by value: two entries with the same Time release two.
struct EnemySpawnTime {
    engine::Bounded<float, LevelMoment> Time = 0;

    template <class V>
    static void Fields(V& v) {
        v("Time", &EnemySpawnTime::Time);
    }
};

}  // namespace game
