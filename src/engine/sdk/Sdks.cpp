#include "engine/sdk/Sdks.h"

#include "engine/core/StaticState.h"
#include "engine/sdk/OfflineAdsSdk.h"
#include "engine/sdk/OfflineAnalyticsSdk.h"
#include "engine/sdk/OfflineAttributionSdk.h"
#include "engine/sdk/OfflineSocialSdk.h"
#include "engine/sdk/OfflineStoreSdk.h"

namespace engine {
namespace {

struct Installed {
    std::unique_ptr<SocialSdk> social;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<AttributionSdk> attribution;
    std::unique_ptr<AdsSdk> ads;
    std::unique_ptr<StoreSdk> store;
};

// The installed SDK in `slot`, or a fresh offline stand-in there.
template <class Offline, class Sdk>
Sdk& OrOffline(std::unique_ptr<Sdk>& slot) {
    if (!slot) slot = std::make_unique<Offline>();
    return *slot;
}

Installed& Current() {
    static Installed installed;
    // The comma expression yields true after Register has run, and as a static's initialiser it
    // registers Reset once, however often Current is called.
    [[maybe_unused]] static const bool registered = (StaticState::Register(&Sdks::Reset), true);
    return installed;
}

}  // namespace

SocialSdk& Sdks::Social() {
    return OrOffline<OfflineSocialSdk>(Current().social);
}

AnalyticsSdk& Sdks::Analytics() {
    return OrOffline<OfflineAnalyticsSdk>(Current().analytics);
}

AttributionSdk& Sdks::Attribution() {
    return OrOffline<OfflineAttributionSdk>(Current().attribution);
}

AdsSdk& Sdks::Ads() {
    return OrOffline<OfflineAdsSdk>(Current().ads);
}

StoreSdk& Sdks::Store() {
    return OrOffline<OfflineStoreSdk>(Current().store);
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

void Sdks::Install(std::unique_ptr<AdsSdk> ads) {
    if (ads) Current().ads = std::move(ads);
}

void Sdks::Install(std::unique_ptr<StoreSdk> store) {
    if (store) Current().store = std::move(store);
}

void Sdks::Reset() {
    Installed& installed = Current();
    installed.social.reset();
    installed.analytics.reset();
    installed.attribution.reset();
    installed.ads.reset();
    installed.store.reset();
}

}  // namespace engine
