#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

// The shark's visible model, a child of its root: dives to local height `diveDepth` and surfaces
// to `surfaceDepth` in `diveSpeed` seconds, and plays "Attack" (bool) and "Die" (trigger) on its
// Animator (without one those do nothing).
class SharkModel final : public engine::Component {
public:
    static constexpr std::int32_t ATTACK_HASH = engine::Animator::StringToHash("Attack");
    static constexpr std::int32_t DIE_HASH = engine::Animator::StringToHash("Die");

    float diveDepth = -1;
    float diveSpeed = 0.5f;
    // Taken from the model's world height by Init; used as its local height.
    float surfaceDepth = 0;

    template <class V>
    static void Fields(V& v) {
        v("diveDepth", &SharkModel::diveDepth);
        v("diveSpeed", &SharkModel::diveSpeed);
    }

    void Init();
    void Attack(bool state);
    void Die();
    // Submerges (true) or surfaces; `callback`, if any, runs when the move completes. A new dive
    // replaces one under way, whose callback then never runs.
    void Dive(bool state, std::function<void()> callback = {});

private:
    engine::Ref<engine::Animator> _animator;
    engine::Tween _dive;
};

}  // namespace game
