/*
 * Imitates an analytics service with a clock in place of a network: Initialize notes the world's
 * unscaled time, and IsRemoteConfigReady compares later readings with it.
 */
#include "engine/sdk/OfflineAnalyticsSdk.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace engine {

OfflineAnalyticsSdk::OfflineAnalyticsSdk(double readyDelaySeconds)
    : _readyDelaySeconds(std::isfinite(readyDelaySeconds) && readyDelaySeconds > 0 ? readyDelaySeconds : 0) {}

void OfflineAnalyticsSdk::SetBuildForAllPlatforms(std::string_view build) {
    _build = std::string(build);
    support::PlatformLog::Info(fmt::format("Analytics SDK (offline): build {0}", _build));
}

// With the default 0.5 s, a call at time 10 makes it ready from 10.5; a second call at 12 makes it
// wait again, until 12.5.
void OfflineAnalyticsSdk::Initialize() {
    // Read first, so that when this raises for want of a world, _initialized is unchanged.
    _initializedAt = World::Current().GetTime().UnscaledTime();
    _initialized = true;
    support::PlatformLog::Info(fmt::format(
        "Analytics SDK (offline): Initialize; remote configuration in {0} s", _readyDelaySeconds));
}

bool OfflineAnalyticsSdk::IsRemoteConfigReady() const {
    const World* world = World::TryCurrent();
    return _initialized && world && world->GetTime().UnscaledTime() - _initializedAt >= _readyDelaySeconds;
}

void OfflineAnalyticsSdk::SetPersonalAds(bool allowed) {
    _personalAds = allowed;
    support::PlatformLog::Info(
        fmt::format("Analytics SDK (offline): personal ads {0}", allowed ? "on" : "off"));
}

}  // namespace engine
