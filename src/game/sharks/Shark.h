#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/sharks/SharkMotion.h"
#include "game/sharks/Unit.h"

namespace game {

// The shark as a unit: when its health runs out it pays its coins (the CoinCollector on its
// object), stops moving, plays its death, sinks and is destroyed `dyingTime` seconds later.
class Shark final : public Unit {
public:
    float dyingTime = 2;

    template <class V>
    static void Fields(V& v) {
        v("dyingTime", &Shark::dyingTime);
    }

    SharkMotion* Motion() const { return motion.Get(); }
    bool IsDead() const { return _dead; }

protected:
    void Init() override;
    void Die() override;

private:
    engine::Routine Dying();

    engine::Ref<SharkMotion> motion;
    bool _dead = false;
};

}  // namespace game
