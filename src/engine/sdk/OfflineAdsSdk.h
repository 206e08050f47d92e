#pragma once

#include <optional>

#include "engine/sdk/AdsSdk.h"

namespace engine {

// The advertising SDK without a network: logs the privacy choice and keeps it.
class OfflineAdsSdk final : public AdsSdk {
public:
    void SetPersonalAds(bool allowed) override;

    // The last choice handed over; none before the first.
    std::optional<bool> PersonalAds() const { return _personalAds; }

private:
    std::optional<bool> _personalAds;
};

}  // namespace engine
