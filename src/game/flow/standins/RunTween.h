#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace game::standins {

// Stand-in for the window framework's tween routine (replaced by the UI layer's RunTween when the
// windows issue lands): calls update with the elapsed fraction 0..1 of `seconds` of scaled game
// time, at once with 0 and then once a frame, the last call with exactly 1; ends after that call.
// A duration of 0 or less calls update with 1 at once.
engine::Routine RunTween(float seconds, std::function<void(float)> update);

}  // namespace game::standins
