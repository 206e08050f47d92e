/*
 * Holds one instance of each SDK interface in function-local static storage and hands out
 * references to it. The accessors fill an empty slot with an offline version, Install swaps in
 * another, and Reset empties the slots so that the next access builds anew. A reference kept from
 * an accessor dangles once its slot is replaced or reset.
 */
#include "engine/sdk/Sdks.h"

#include "engine/core/StaticState.h"
#include "engine/sdk/OfflineAnalyticsSdk.h"
#include "engine/sdk/OfflineAttributionSdk.h"
#include "engine/sdk/OfflineSocialSdk.h"

namespace engine {
namespace {

struct Installed {
    std::unique_ptr<SocialSdk> social;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<AttributionSdk> attribution;
};

Installed& Current() {
    static Installed installed;
    // A static initialiser runs once, so Reset is registered a single time, on the first use of
    // any slot.
    [[maybe_unused]] static const bool registered = (StaticState::Register(&Sdks::Reset), true);
    return installed;
}

}  // namespace

SocialSdk& Sdks::Social() {
    auto& social = Current().social;
    if (!social) social = std::make_unique<OfflineSocialSdk>();
    return *social;
}

AnalyticsSdk& Sdks::Analytics() {
    auto& analytics = Current().analytics;
    if (!analytics) analytics = std::make_unique<OfflineAnalyticsSdk>();
    return *analytics;
}

AttributionSdk& Sdks::Attribution() {
    auto& attribution = Current().attribution;
    if (!attribution) attribution = std::make_unique<OfflineAttributionSdk>();
    return *attribution;
}

void Sdks::Install(std::unique_ptr<SocialSdk> social) {
    if (social) Current().social = std::move(social);
}

void Sdks::Install(std::unique_ptr<AnalyticsSdk> analytics) {
    if (analytics) Current().analytics = std::move(analytics);
}

void Sdks::Install(std::unique_ptr<AttributionSdk> attribution) {
    if (attribution) Current().attribution = std::move(attribution);
}

void Sdks::Reset() {
    Installed& installed = Current();
    installed.social.reset();
    installed.analytics.reset();
    installed.attribution.reset();
}

}  // namespace engine
