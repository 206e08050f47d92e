/*
 * Animates the icon with two routines, one for rotation and one for scale, whose handles serve as
 * the busy flags. A rotation starts only when neither is running, and brings its own pulse. A lone
 * pulse checks just the scale handle, which also covers a pulse begun by a rotation.
 */
#include "game/loot/CoinCamera.h"

#include "engine/core/World.h"
#include "game/tween/EasingFunction.h"
#include "game/tween/Lerp.h"

namespace game {
namespace {

float Eased(float x) {
    return EasingFunction::EaseInOutQuad(0, 1, x);
}

}  // namespace

void CoinCamera::Rotate(float time, float angle) {
    if (IsAnimating() || !_view) return;
    _rotate = StartRoutine(SmoothRotate(time, angle));
    _scale = StartRoutine(SmoothScale(PULSE_TIME));
}

void CoinCamera::RotateCoin() {
    Rotate(0.4f, 180);
}

void CoinCamera::RotateKey() {
    Rotate(0.6f, 360);
}

void CoinCamera::ScaleCoin() {
    if (_scale.IsRunning() || !_view) return;
    _scale = StartRoutine(SmoothScale(PULSE_TIME));
}

engine::Routine CoinCamera::SmoothRotate(float time, float angle) {
    const glm::vec3 target{0, 0, angle};
    for (float i = 0; i < time; i += GetWorld().GetTime().DeltaTime()) {
        if (_view) _view->GetTransform().SetLocalEulerAngles(Lerp(glm::vec3(0), target, Eased(i / time)));
        co_await engine::NextFrame();
    }
    // The angle jumps back to zero here: after 360 degrees that is the same pose, after 180 the
    // view snaps round by half a turn.
    if (_view) _view->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

// Grows, holds and shrinks for a third of `time` each: with 0.4 s, about 0.133 s a part, a scale
// of 1 going to 1.2 and back.
engine::Routine CoinCamera::SmoothScale(float time) {
    const float part = time / 3;
    const glm::vec3 scale = _view->GetTransform().LocalScale();
    const glm::vec3 grown = scale * PULSE_SCALE;
    for (float i = 0; i < part; i += GetWorld().GetTime().DeltaTime()) {
        if (_view) _view->GetTransform().SetLocalScale(Lerp(scale, grown, Eased(i / part)));
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(part);
    for (float i = 0; i < part; i += GetWorld().GetTime().DeltaTime()) {
        if (_view) _view->GetTransform().SetLocalScale(Lerp(grown, scale, Eased(i / part)));
        co_await engine::NextFrame();
    }
    // Writes back the stored scale, so repeated pulses add up no error.
    if (_view) _view->GetTransform().SetLocalScale(scale);
}

}  // namespace game
