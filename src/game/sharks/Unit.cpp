/*
 * Links a unit to its Health: the health's death event comes back through HealthDied into the
 * virtual Die.
 */
#include "game/sharks/Unit.h"

#include "support/log/PlatformLog.h"

namespace game {

void Unit::OnFirstFrame() {
    _health = engine::Ref<Health>(GetComponent<Health>());
    if (!_health) {
        support::PlatformLog::Error("Unit on " + GetSceneObject().Name() + " has no Health");
    } else {
        _health->Init();
        _health->OnDie.Add(this, &Unit::HealthDied);
    }
    // Runs even without a Health, so overrides must allow for a null GetHealth.
    Init();
}

void Unit::Damage() {
    if (_health) _health->Damage();
}

void Unit::Die() {
    OnDie.Raise();
    OnDie.Clear();
}

}  // namespace game
