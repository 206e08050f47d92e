#pragma once

#include "engine/tween/Easing.h"

namespace game {

// The easing curves by name for game code: the engine's one set of equations (each maps value
// 0..1 onto start..end), looked up by Ease as well.
struct EasingFunction : engine::Easing {
    // The curve of that name; null for a value outside the enumeration.
    static engine::EasingCurve GetEasingFunction(engine::Ease ease) { return Curve(ease); }
    // Its derivative; null for a value outside the enumeration.
    static engine::EasingCurve GetEasingFunctionDerivative(engine::Ease ease) { return Derivative(ease); }
};

}  // namespace game
