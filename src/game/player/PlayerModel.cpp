/*
 * Turns the player's calls into Animator parameters and movement of the parent transform. Init
 * must come first, because until then _animator is empty and the animation calls are skipped.
 */
#include "game/player/PlayerModel.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace game {

void PlayerModel::Init() {
    _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void PlayerModel::Aim(bool state) {
    if (!_animator) return;
    _animator->SetBool(AIM_HASH, state);
    // Only a new aim clears a pending attack; Aim(false) right after Attack, as at the end of a
    // throw, leaves the trigger set.
    if (state) _animator->ResetTrigger(ATTACK_HASH);
}

void PlayerModel::Attack() {
    if (_animator) _animator->SetTrigger(ATTACK_HASH);
}

void PlayerModel::LookAt(const glm::vec3& lookPos) {
    engine::Transform* parent = GetTransform().Parent();
    if (!parent) return;
    parent->LookAt({lookPos.x, GetTransform().Position().y, lookPos.z});
}

void PlayerModel::Die() {
    if (_animator) _animator->SetTrigger(DIE_HASH);
    engine::Transform* parent = GetTransform().Parent();
    if (!parent) return;
    // Both targets are absolute local positions, so the second move covers the remaining 6.8 units
    // and the whole sequence lasts 6 s.
    engine::Sequence::Create()
        .Append(engine::TweenLocalMove(*parent, {0, -1.2f, 0}, 1))
        .AppendInterval(2)
        .Append(engine::TweenLocalMove(*parent, {0, -8, 0}, 3))
        .SetLink(*parent);
}

}  // namespace game
