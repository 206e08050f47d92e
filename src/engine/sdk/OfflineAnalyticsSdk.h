#pragma once

#include <optional>
#include <string>

#include "engine/sdk/AnalyticsSdk.h"

namespace engine {

// The analytics SDK without a network: logs every call on the platform log and reports its remote
// configuration ready once readyDelaySeconds of unscaled time of the current world have passed
// since Initialize (at once for 0), as a real SDK's answer arrives whatever the game's time scale.
class OfflineAnalyticsSdk final : public AnalyticsSdk {
public:
    static constexpr double DEFAULT_READY_DELAY_SECONDS = 0.5;

    // A negative or non-finite delay is taken as 0.
    explicit OfflineAnalyticsSdk(double readyDelaySeconds = DEFAULT_READY_DELAY_SECONDS);

    void SetBuildForAllPlatforms(std::string_view build) override;
    // Raises support::VerificationError when no world is alive: its clock measures the delay.
    void Initialize() override;
    bool IsRemoteConfigReady() const override;
    void SetPersonalAds(bool allowed) override;

    const std::string& Build() const { return _build; }
    // The last privacy choice handed over; none before the first.
    std::optional<bool> PersonalAds() const { return _personalAds; }

private:
    double _readyDelaySeconds;
    std::string _build;
    bool _initialized = false;
    double _initializedAt = 0;
    std::optional<bool> _personalAds;
};

}  // namespace engine
