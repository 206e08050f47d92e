/*
 * Answers a restore by calling back with an empty list before RestorePurchases returns.
 */
#include "engine/sdk/OfflineStoreSdk.h"

#include "support/log/PlatformLog.h"

namespace engine {

void OfflineStoreSdk::RestorePurchases(RestoreCallback done) {
    support::PlatformLog::Info("Store SDK (offline): restore purchases: none");
    if (done) done({});
}

}  // namespace engine
