#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace game {

// The timed routine that the game's animations (coins, windows) run their updates through.
struct Tween {
    // Calls `update` with the elapsed fraction of `time` seconds of scaled game time: with 0 in the
    // step that starts it, then once a frame while the elapsed time is below `time`, and last with
    // exactly 1, after which it ends. A `time` of 0 or less calls `update(1)` once, at once.
    static engine::Routine RunTween(float time, std::function<void(float)> update);
};

}  // namespace game
