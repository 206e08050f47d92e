#pragma once

#include <string_view>

namespace engine {

// The outside analytics SDK, as the game uses it. Main thread only.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    // The build identifier reported for every platform; set before Initialize.
    virtual void SetBuildForAllPlatforms(std::string_view build) = 0;
    virtual void Initialize() = 0;
    // The player's privacy choice on personal ads, which also governs what analytics may collect
    // for them; set before Initialize and again whenever the player changes it.
    virtual void SetPersonalAds(bool allowed) = 0;
    // True once the SDK's remote configuration has arrived (false before Initialize).
    virtual bool IsRemoteConfigReady() const = 0;
};

}  // namespace engine
