#pragma once

#include <memory>

#include "engine/sdk/AdsSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/sdk/StoreSdk.h"

namespace engine {

// The outside SDKs the game talks to. Static state of the current world: every World starts with
// fresh offline stand-ins (OfflineSocialSdk, OfflineAnalyticsSdk with its default delay,
// OfflineAttributionSdk, OfflineAdsSdk, OfflineStoreSdk); a program or a test installs others after making
// its world. Main thread only.
class Sdks {
public:
    static SocialSdk& Social();
    static AnalyticsSdk& Analytics();
    static AttributionSdk& Attribution();
    static AdsSdk& Ads();
    static StoreSdk& Store();

    // Replaces one SDK, at once; a null one is ignored. The previous one is destroyed.
    static void Install(std::unique_ptr<SocialSdk> social);
    static void Install(std::unique_ptr<AnalyticsSdk> analytics);
    static void Install(std::unique_ptr<AttributionSdk> attribution);
    static void Install(std::unique_ptr<AdsSdk> ads);
    static void Install(std::unique_ptr<StoreSdk> store);

    // Back to fresh offline stand-ins.
    static void Reset();
};

}  // namespace engine
