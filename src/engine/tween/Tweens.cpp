/*
 * Builds the ready-made transform tweens, each from a getter, a setter and an end value or punch
 * vector. AdoptTween fills in a node's target and duration, gives the node to the current engine
 * and returns a handle to it. A bad duration is logged and replaced, so the caller still gets a
 * working tween.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Rotation.h"
#include "engine/tween/TweenEngine.h"
#include "support/log/PlatformLog.h"

namespace engine {

namespace {

float CheckedDuration(float duration) {
    // Zero passes, and -1, NaN or infinity becomes 0; an infinite loop length would never be
    // reached.
    if (std::isfinite(duration) && duration >= 0) return duration;
    support::PlatformLog::Error(
        fmt::format("Tween duration {} refused: give a finite number of seconds >= 0; taken as 0", duration));
    return 0;
}

}  // namespace

namespace detail {
// The fields are set first because node is empty once moved into Add; the handle wraps the
// reference Add returns.
Tween AdoptTween(std::unique_ptr<TweenNode> node, TweenLink link, float duration) {
    node->target = link;
    node->duration = CheckedDuration(duration);
    return MakeTween(TweenEngine::Current().Add(std::move(node)));
}
}  // namespace detail

// The transform's own tweens are value tweens on its properties; the transform outlives every call.
Tween TweenMove(Transform& transform, const glm::vec3& to, float duration) {
    // The lambdas run after this call has returned, so they copy the pointer instead of referring
    // to locals.
    Transform* const t = &transform;
    return TweenValue<glm::vec3>(
        transform, [t] { return t->Position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, to,
        duration);
}

Tween TweenLocalMove(Transform& transform, const glm::vec3& to, float duration) {
    Transform* const t = &transform;
    return TweenValue<glm::vec3>(
        transform, [t] { return t->LocalPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); },
        to, duration);
}

Tween TweenLocalRotate(Transform& transform, const glm::vec3& toDegrees, float duration, RotateMode mode) {
    Transform* const t = &transform;
    // Blending plain angles keeps whole turns: a linear tween from 0 to 720 degrees passes 360
    // halfway.
    if (mode == RotateMode::FastBeyond360)
        return TweenValue<glm::vec3>(
            transform, [t] { return t->LocalEulerAngles(); },
            [t](const glm::vec3& degrees) { t->SetLocalEulerAngles(degrees); }, toDegrees, duration);
    // A quaternion holds only the final orientation, so going from 0 to 270 degrees turns 90
    // degrees the other way.
    return TweenValue<glm::quat>(
        transform, [t] { return t->LocalRotation(); }, [t](const glm::quat& q) { t->SetLocalRotation(q); },
        EulerToRotation(toDegrees), duration);
}

Tween TweenPunchLocalPosition(Transform& transform, const glm::vec3& punch, float duration,
                              std::int32_t vibrato, float elasticity, bool snapping) {
    // Here punch is a displacement, not a destination as in the move tweens.
    Transform* const t = &transform;
    return TweenPunch<glm::vec3>(
        transform, [t] { return t->LocalPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); },
        punch, duration, vibrato, elasticity, snapping);
}

}  // namespace engine
