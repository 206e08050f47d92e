#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The player's visible model, on a child of the player: plays "Aim" (bool), "Attack" and "Die"
// (triggers) on the Animator of its object and turns its parent toward the aim. Without an Animator
// the animation calls do nothing.
class PlayerModel final : public engine::Component {
public:
    static constexpr std::int32_t AIM_HASH = engine::Animator::StringToHash("Aim");
    static constexpr std::int32_t ATTACK_HASH = engine::Animator::StringToHash("Attack");
    static constexpr std::int32_t DIE_HASH = engine::Animator::StringToHash("Die");

    void Init();
    // True also resets the "Attack" trigger.
    void Aim(bool state);
    void Attack();
    // The model's parent faces the world point (lookPos.x, the model's own height, lookPos.z).
    void LookAt(const glm::vec3& lookPos);
    // The "Die" trigger, then the parent sinks: to local (0, -1.2, 0) in 1 s, 2 s still, to
    // (0, -8, 0) in 3 s.
    void Die();

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
