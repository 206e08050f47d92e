#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Transform.h"
#include "engine/reflect/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenLink.h"
#include "engine/tween/ValueNodes.h"

namespace engine {

// The tween makers. Each makes a playing tween of `duration` seconds of scaled game time (a
// negative or non-finite duration is taken as 0, with an error on the platform log) that begins at
// the tween engine's next update and takes its start value then, not when it is made. Transform
// tweens live by their transform; value tweens by the link given. Positions are world units, angles
// degrees.

// The world position to `to`.
Tween TweenMove(Transform& transform, const glm::vec3& to, float duration);
// The local position to `to`.
Tween TweenLocalMove(Transform& transform, const glm::vec3& to, float duration);

enum class RotateMode : std::uint8_t {
    // The shorter way to the rotation of those Euler angles.
    Fast,
    // The Euler angles themselves, one by one, so that (0, 0, 360) from (0, 0, 0) turns a whole turn
    // about Z (and 720 two); the start is the local rotation's Euler angles, each in [0, 360).
    FastBeyond360,
};
// The local rotation to the Euler angles `toDegrees`.
Tween TweenLocalRotate(Transform& transform, const glm::vec3& toDegrees, float duration,
                       RotateMode mode = RotateMode::Fast);

inline constexpr std::int32_t PUNCH_VIBRATO = 10;
inline constexpr float PUNCH_ELASTICITY = 1;
// Punches the local position by `punch` and back (see PunchWave): `vibrato` swings, `elasticity` of
// the far-side swings, `snapping` rounds every value but the last to whole units. Each loop ends
// exactly at the local position it started from.
Tween TweenPunchLocalPosition(Transform& transform, const glm::vec3& punch, float duration,
                              std::int32_t vibrato = PUNCH_VIBRATO, float elasticity = PUNCH_ELASTICITY,
                              bool snapping = false);

// Any value of another layer (an image's colour or fill amount, a light's intensity): read once
// through `get` when the tween first runs, then written through `set` on every update until it is
// `to`. The tween lives by `link`: once that is freed, neither is called again. T is any type
// with a TweenLerp (TweenValues.h): float, glm::vec2, vec3, vec4, glm::quat (along the shorter arc),
// Color.
template <class T>
Tween TweenValue(TweenLink link, std::function<T()> get, std::function<void(const T&)> set, const T& to,
                 float duration);
// The punch of TweenPunchLocalPosition for any value with a TweenRound: float, glm::vec2, vec3.
template <class T>
Tween TweenPunch(TweenLink link, std::function<T()> get, std::function<void(const T&)> set, const T& punch,
                 float duration, std::int32_t vibrato = PUNCH_VIBRATO, float elasticity = PUNCH_ELASTICITY,
                 bool snapping = false);

namespace detail {
// Gives the node its link and duration and hands it to the current engine.
Tween AdoptTween(std::unique_ptr<TweenNode> node, TweenLink link, float duration);
}  // namespace detail

template <class T>
Tween TweenValue(TweenLink link, std::function<T()> get, std::function<void(const T&)> set, const T& to,
                 float duration) {
    return detail::AdoptTween(std::make_unique<ValueNode<T>>(std::move(get), std::move(set), to), link,
                              duration);
}

template <class T>
Tween TweenPunch(TweenLink link, std::function<T()> get, std::function<void(const T&)> set, const T& punch,
                 float duration, std::int32_t vibrato, float elasticity, bool snapping) {
    return detail::AdoptTween(
        std::make_unique<PunchNode<T>>(std::move(get), std::move(set), punch, vibrato, elasticity, snapping),
        link, duration);
}

}  // namespace engine
