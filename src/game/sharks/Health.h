#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Whole points of health. Damage takes one; reaching 0 raises OnDie; at 0 or below nothing happens.
class Health final : public engine::Component {
public:
    std::int32_t health = 3;

    template <class V>
    static void Fields(V& v) {
        v("health", &Health::health);
    }

    engine::Event<> OnDie;

    void Init() { _maxHealth = _currentHealth = health; }
    void Damage();
    std::int32_t CurrentHealth() const { return _currentHealth; }
    std::int32_t MaxHealth() const { return _maxHealth; }

private:
    std::int32_t _maxHealth = 0, _currentHealth = 0;
};

}  // namespace game
