/*
 * Turns a death into a timed sequence run as a routine, since Dying has to wait before it destroys
 * the object.
 */
#include "game/sharks/Shark.h"

#include "engine/core/World.h"
#include "game/loot/CoinCollector.h"

namespace game {

void Shark::Init() {
    Unit::Init();
    motion = engine::Ref<SharkMotion>(GetComponent<SharkMotion>());
}

void Shark::Die() {
    Unit::Die();
    _dead = true;
    StartRoutine(Dying());
}

engine::Routine Shark::Dying() {
    if (CoinCollector* coins = GetComponent<CoinCollector>()) coins->GetCoins();
    if (SharkMotion* shark = motion.Get()) {
        // Unsubscribing first keeps a level that finishes during the wait from calling SwimAway on
        // a dead shark.
        shark->LeaveLevel();
        shark->StopMotion();
        shark->StartDiving();
    }
    co_await engine::WaitSeconds(dyingTime);
    GetWorld().Destroy(GetSceneObject());
}

}  // namespace game
