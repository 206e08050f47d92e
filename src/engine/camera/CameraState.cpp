/*
 * Blends two camera states field by field, using one share t for the pose and all four lens
 * values.
 */
#include "engine/camera/CameraState.h"

#include "engine/tween/TweenValues.h"

namespace engine {

CameraState BlendStates(const CameraState& from, const CameraState& to, float t) {
    // Returning the ends whole avoids rounding and holds a t outside 0 to 1. Between them, a field
    // of view going from 60 to 40 is 55 at t = 0.25.
    if (t <= 0) return from;
    if (t >= 1) return to;
    CameraState blended;
    blended.position = TweenLerp(from.position, to.position, t);
    blended.rotation = TweenLerp(from.rotation, to.rotation, t);
    blended.lens.fieldOfView = TweenLerp(from.lens.fieldOfView, to.lens.fieldOfView, t);
    blended.lens.orthographicSize = TweenLerp(from.lens.orthographicSize, to.lens.orthographicSize, t);
    blended.lens.nearClipPlane = TweenLerp(from.lens.nearClipPlane, to.lens.nearClipPlane, t);
    blended.lens.farClipPlane = TweenLerp(from.lens.farClipPlane, to.lens.farClipPlane, t);
    return blended;
}

}  // namespace engine
