#pragma once

#include "game/loot/DriftingLoot.h"

namespace game {

// A drifting board: once caught it leaves the loot layer and, collected, is raft material (a repair
// or a stored board). It stays under the hook view and goes away with it.
class Board final : public DriftingLoot {
public:
    template <class V>
    static void Fields(V& v) {
        v("grabFx", &Board::grabFx);
    }

    // A board's water is its own transform, whatever it is given.
    void SetWaterTransform(engine::Transform& water) override;
    void Grab() override;
    void Collect() override;
};

}  // namespace game
