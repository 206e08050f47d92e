#pragma once

#include <cstdint>
#include <span>

namespace services {

// The game's entry point for haptic feedback. This build drives no vibrator: vibration reports as
// unavailable and every request does nothing, the first one of each world saying so once on the
// platform log.
class VibrationHelper {
public:
    static bool IsVibrationEnabled();
    // The short confirmation buzz.
    static void VibratePop();
    // Durations in milliseconds, alternating pause and buzz; `repeat` is the index to loop from, or
    // -1 for once.
    static void Vibrate(std::span<const std::int64_t> pattern, int repeat);
    static void Cancel();
};

}  // namespace services
