/*
 * Answers each haptic request with a shared log-once notice and no vibration.
 */
#include "services/VibrationHelper.h"

#include "engine/core/StaticState.h"
#include "support/log/PlatformLog.h"

namespace services {
namespace {

bool logged = false;

void LogUnavailableOnce() {
    // The static initialiser runs a single time, so the reset is registered once however often
    // this is called; the reset lets the notice appear again.
    [[maybe_unused]] static const bool resets = (engine::StaticState::Register([] { logged = false; }), true);
    if (logged) return;
    logged = true;
    support::PlatformLog::Info("Vibration: this device has no vibrator; haptic feedback is off");
}

}  // namespace

bool VibrationHelper::IsVibrationEnabled() {
    return false;
}

void VibrationHelper::VibratePop() {
    LogUnavailableOnce();
}

void VibrationHelper::Vibrate(std::span<const std::int64_t>, int) {
    LogUnavailableOnce();
}

void VibrationHelper::Cancel() {
    LogUnavailableOnce();
}

}  // namespace services
