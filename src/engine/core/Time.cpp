/*
 * Moves the clock on by one frame at a time and refuses an unusable time scale.
 */
#include "engine/core/Time.h"

#include <cmath>

#include <fmt/format.h>

#include "support/log/PlatformLog.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        support::PlatformLog::Error(
            fmt::format("Time scale {} refused: it must be a finite number >= 0", scale));
        return;
    }
    _timeScale = scale;
}

void Time::Advance(float unscaledDeltaSeconds) {
    ++_frameCount;
    _unscaledDeltaTime = unscaledDeltaSeconds;
    _unscaledTime += unscaledDeltaSeconds;
    // A 0.5 s frame at scale 0.5 adds 0.5 to unscaled time but 0.25 to game time.
    _deltaTime = unscaledDeltaSeconds * _timeScale;
    _gameTime += _deltaTime;
}

}  // namespace engine
