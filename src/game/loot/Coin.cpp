/*
 * Moves a coin from launch to removal in one routine. Init stores the current position as the
 * start of the arc, so the coin must be placed before Init is called. The routine then runs the
 * arc, the landed spin and the trip to the screen corner in turn, adding up delta time, while the
 * spins turn by a set step per frame. The end event is raised before the destroy, so listeners run
 * while the coin still exists.
 */
#include "game/loot/Coin.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "game/tween/EasingFunction.h"
#include "game/tween/Lerp.h"
#include "game/tween/Tween.h"
#include "support/random/Random.h"

namespace game {
namespace {

glm::vec3 QuadraticBezier(const glm::vec3& from, const glm::vec3& control, const glm::vec3& to, float t) {
    const float u = 1 - t;
    return u * u * from + 2 * u * t * control + t * t * to;
}

}  // namespace

void Coin::OnCreate() {
    FlipShadow();
}

void Coin::FlipShadow() {
    // A toggle, not a set: a shadow that starts active is hidden in flight and shown on landing,
    // and one that starts inactive does the reverse.
    if (_shadow) _shadow->SetActive(!_shadow->ActiveSelf());
}

void Coin::Turn(const glm::vec3& axis, float degrees) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * glm::angleAxis(glm::radians(degrees), axis));
}

void Coin::Init(const glm::vec3& target) {
    _startPos = GetTransform().Position();
    StartRoutine(Flight(target));
}

// Takes `target` by value because the routine outlives the call to Init, whose reference may be
// gone after the first wait.
engine::Routine Coin::Flight(glm::vec3 target) {
    engine::Transform& transform = GetTransform();
    const float height = support::Random::Range(_minHeigth, _maxHeigth);
    const float bounce = support::Random::Range(_minBounce, _maxBounce);
    glm::vec3 from = _startPos;
    for (float t = 0; t < _flyTime; t += GetWorld().GetTime().DeltaTime()) {
        // From here the arc starts `bounce` above the target, so the coin hops over the landing
        // spot. The test is in seconds, not a share of the flight: 36% of the way with `_flyTime`
        // 1, but 18% with 2.
        if (t >= BOUNCE_AFTER) from = target + glm::vec3(0, bounce, 0);
        const glm::vec3 control{(from.x + target.x) / 2, from.y + height, (from.z + target.z) / 2};
        transform.SetPosition(
            QuadraticBezier(from, control, target, EasingFunction::EaseOutBounce(0, 1, t / _flyTime)));
        Turn({1, 0, 0}, support::Random::Range(_minSpeed, _maxSpeed));
        co_await engine::NextFrame();
    }

    // The loop stops without a step at exactly `_flyTime`, so the coin is put on the target here.
    transform.SetPosition(target);
    FlipShadow();
    transform.SetEulerAngles({90, 0, 0});
    for (float t = 0; t < LANDED_TIME; t += GetWorld().GetTime().DeltaTime()) {
        Turn({0, 0, 1}, _rotateSpeed);
        co_await engine::NextFrame();
    }

    if (const engine::Camera* camera = engine::Camera::Main()) {
        const glm::vec3 from = transform.Position();
        const float depth = _startPos.z - camera->GetTransform().Position().z;
        const auto corner = static_cast<float>(GetWorld().GetScreen().Height());
        const glm::vec3 to = camera->ScreenToWorldPoint({0, corner, depth});
        const float spin = support::Random::Range(_minSpeed, _maxSpeed);
        co_await Tween::RunTween(TO_COUNTER_TIME, [this, from, to, spin](float t) {
            GetTransform().SetPosition(Lerp(from, to, EasingFunction::EaseInOutQuad(0, 1, t)));
            Turn({1, 0, 0}, spin);
        });
    }

    OnEndOfMovement.Raise();
    GetWorld().Destroy(GetSceneObject());
}

}  // namespace game
