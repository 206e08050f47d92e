#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/sharks/Health.h"

namespace game {

// A damageable creature over the Health on its object. On its first frame it starts the health,
// hears its death and calls Init. Die raises OnDie once and drops its subscribers.
class Unit : public engine::Component {
public:
    engine::Event<> OnDie;

    // One point; nothing without a Health.
    void Damage();
    Health* GetHealth() const { return _health.Get(); }

protected:
    void OnFirstFrame() override;
    virtual void Init() {}
    virtual void Die();

private:
    void HealthDied() { Die(); }

    engine::Ref<Health> _health;
};

}  // namespace game
