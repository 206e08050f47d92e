#pragma once

#include "engine/sdk/StoreSdk.h"

namespace engine {

// The store without a network: nothing was ever bought, so a restore answers at once with no items.
class OfflineStoreSdk final : public StoreSdk {
public:
    void RestorePurchases(RestoreCallback done) override;
};

}  // namespace engine
