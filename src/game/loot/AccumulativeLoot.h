#pragma once

#include <string_view>

#include "game/loot/DriftingLoot.h"

namespace game {

// The cup: cargo. Caught, it leaves the loot layer; collected, it goes to a free slot of an outer
// raft segment or straight back into the water (Swim), where it can be caught again.
class AccumulativeLoot final : public DriftingLoot {
public:
    static constexpr std::string_view DEFAULT_LAYER = "Default";
    static constexpr std::string_view LOOT_LAYER = "Loot";

    template <class V>
    static void Fields(V& v) {
        v("grabFx", &AccumulativeLoot::grabFx);
    }

    // The height it floats at, recorded on its first frame.
    float yPositionInWater = 0;

    void SetWaterTransform(engine::Transform& water) override;
    void Grab() override;
    void Collect() override;
    // Back into the water: drifting at the level's water speed under its water, in the loot layer,
    // at its floating height (x and z kept).
    void Swim();

protected:
    void OnFirstFrame() override;
};

}  // namespace game
