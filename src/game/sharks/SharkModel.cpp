/*
 * Turns the shark's states into animator parameters and one height tween; Init comes first, as it
 * supplies the animator and the surface height.
 */
#include "game/sharks/SharkModel.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void SharkModel::Init() {
    _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    surfaceDepth = GetTransform().Position().y;
}

void SharkModel::Attack(bool state) {
    if (_animator) _animator->SetBool(ATTACK_HASH, state);
}

void SharkModel::Die() {
    if (_animator) _animator->SetTrigger(DIE_HASH);
}

void SharkModel::Dive(bool state, std::function<void()> callback) {
    // Two live tweens would both drive the same local position, so the old one ends first.
    _dive.Kill();
    glm::vec3 target = GetTransform().LocalPosition();
    target.y = state ? diveDepth : surfaceDepth;
    _dive = engine::TweenLocalMove(GetTransform(), target, diveSpeed);
    if (callback) _dive.OnComplete(std::move(callback));
}

}  // namespace game
