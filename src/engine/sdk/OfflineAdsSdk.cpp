/*
 * Records the latest ads choice for PersonalAds to return and writes it to the platform log.
 */
#include "engine/sdk/OfflineAdsSdk.h"

#include <fmt/format.h>

#include "support/log/PlatformLog.h"

namespace engine {

void OfflineAdsSdk::SetPersonalAds(bool allowed) {
    _personalAds = allowed;
    support::PlatformLog::Info(fmt::format("Ads SDK (offline): personal ads {0}", allowed ? "on" : "off"));
}

}  // namespace engine
