#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Bounded.h"

namespace game {

// Pays `coinCount` coins to the session and bursts COINS_PER_PAYMENT popping coins (the "Coin"
// template) from the spot, which fly to the player; nothing at all once the session's level has
// ended and it takes no more coins. On the raft and on each shark. `coinEffect` is a
// particle system of the same tree, best left switched off: every payment bursts it (its `burst`
// count of particles at once).
class CoinCollector final : public engine::Component {
public:
    static constexpr std::string_view COIN_PATH = "Coin";
    static constexpr std::int32_t COINS_PER_PAYMENT = 5;
    // A payment's range: a negative one would take coins away, a huge one overflow what a level pays.
    struct PaymentRange {
        static constexpr bool Accepts(double value) { return value >= 0 && value <= 1000; }
        static constexpr std::string_view EXPECTED = "in 0..1000";
    };

    engine::Bounded<std::int32_t, PaymentRange> coinCount = 10;
    engine::Ref<engine::ParticleSystem> coinEffect;

    template <class V>
    static void Fields(V& v) {
        v("coinCount", &CoinCollector::coinCount);
        v("coinEffect", &CoinCollector::coinEffect);
    }

    // From the collector's own position; the effect is not moved and bursts where it stands (a child
    // of a shark's object stands where the shark is).
    void GetCoins();
    // At `position`, where the effect moves and bursts.
    void GetCoins(const glm::vec3& position);

private:
    // Credits the session and bursts the effect where it stands; false, doing nothing, when the
    // session takes no more coins.
    bool Pay();
    void SpawnLoot(const glm::vec3& position);
};

}  // namespace game
