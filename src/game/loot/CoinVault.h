#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "support/values/SaturatingAdd.h"

namespace game {

// The coin store, a settings asset (registered as "CoinVault" by RegisterLootTypes).
class CoinVault {
public:
    std::int32_t coinCount = 0;
    engine::Event<> OnGettingCoins;

    template <class V>
    static void Fields(V& v) {
        v("coinCount", &CoinVault::coinCount);
    }

    // Adds `n` (which may be negative), held within the integer range, and raises OnGettingCoins.
    void AddCoins(std::int32_t n) {
        coinCount = support::SaturatingAdd(coinCount, n);
        OnGettingCoins.Raise();
    }
};

}  // namespace game
