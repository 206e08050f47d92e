/*
 * Checks that a payment made without naming a spot credits the session once, bursts particles at
 * the collector's effect and pops coins at the collector itself. The first test runs one routine
 * over a table whose rows supply a way to prepare a collector and a way to make it pay. The state
 * before paying is recorded first, since both the positions and the running total are compared
 * with it. The second test checks that a shark's effect is attached to the shark and moves with
 * it.
 */
#include "game/loot/CoinCollector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "game/integration/PlayRun.h"
#include "game/loot/LootCoin.h"
#include "game/sharks/Shark.h"

namespace game {
namespace {

using testing::PlayRun;

// Compares positions exactly, which holds only while the coins have not moved. Call it right after
// the payment, before another frame runs.
std::size_t CoinsFlyingFrom(engine::World& world, const glm::vec3& spot) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < world.RootCount(); ++i) {
        const engine::Transform& root = world.GetRoot(i);
        count += root.GetSceneObject().GetComponent<LootCoin>() && root.Position() == spot;
    }
    return count;
}

// A payment without a spot: a killed shark, and a full raft that gathers one more segment's worth
// of boards. Each credits its coinCount once and bursts its gold where the effect stands, which
// for a shark is where it dies; its coins pop from the collector's own position.
TEST(CoinCollector, APaymentWithoutASpotCreditsItsCoinsAndBurstsTheEffectWhereItStands) {
    struct Case {
        const char* name;
        std::function<CoinCollector&(PlayRun&)> prepare;  // answers the collector about to pay
        // Returns nothing, which the ASSERT in the shark's row needs: it leaves the lambda with a
        // plain return.
        std::function<void(PlayRun&, CoinCollector&)> pay;
        std::int32_t coins;
    };
    const Case cases[] = {
        {"a killed shark",
         [](PlayRun& play) -> CoinCollector& {
             engine::SceneObject& shark = play.Place("Shark", {2.5f, 0, 5});
             play.run.Frames(1);
             return *shark.GetComponent<CoinCollector>();
         },
         [](PlayRun&, CoinCollector& coins) {
             Shark& shark = *coins.GetComponent<Shark>();
             // Three hits because the shark has three health points and loses one per hit; the
             // third kills it and triggers the payment.
             for (int hit = 0; hit < 3; ++hit) shark.Damage();
             ASSERT_TRUE(shark.IsDead());
         },
         5},
        {"a full raft",
         [](PlayRun& play) -> CoinCollector& {
             // Boards are added until the raft is full, so the next completed set has no segment
             // to build and takes the path that pays without a spot.
             while (play.Raft().CurrentSegmentCount() < RaftBuilder::MAXSegmentCount)
                 play.Raft().AddPartOfSegment();
             play.run.Frames(90);  // the last build's burst has played out
             return *play.Raft().GetComponent<CoinCollector>();
         },
         [](PlayRun& play, CoinCollector&) {
             for (int board = 0; board < play.Raft().SegmentHealth(); ++board) play.Raft().AddPartOfSegment();
         },
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayRun play;
        CoinCollector& coins = c.prepare(play);
        ASSERT_TRUE(coins.coinEffect);
        const engine::ParticleSystem& effect = *coins.coinEffect;
        // Both places are noted before paying, because the payment may change the scene. The burst
        // is checked against the effect's place and the coins against the collector's.
        const glm::vec3 stands = effect.GetTransform().Position();
        const glm::vec3 own = coins.GetTransform().Position();
        ASSERT_EQ(effect.ParticleCount(), 0u);
        std::vector<std::int32_t> earned;
        play.TheSession().OnEarnCoins.Add([&](std::int32_t total) { earned.push_back(total); });
        // The event reports the running total, not the single payment. Filling the raft has
        // already paid 10 for each of eight segments, so that row starts at 80 and expects one
        // report of 90; the shark's row starts at 0 and expects 5.
        const std::int32_t before = play.TheSession().GetEarnedCoins();

        c.pay(play, coins);
        EXPECT_EQ(play.TheSession().GetEarnedCoins() - before, c.coins);
        EXPECT_EQ(earned, std::vector<std::int32_t>{before + c.coins}) << "one payment";
        EXPECT_EQ(effect.ParticleCount(), static_cast<std::size_t>(effect.burst.Get()));
        // Particles may be born anywhere within the effect's radius, so the check is on distance;
        // the small margin absorbs rounding.
        for (const engine::Particle& particle : effect.Particles())
            EXPECT_LE(glm::distance(particle.position, stands), effect.radius.Get() + 1e-4f)
                << "born where it stands";
        EXPECT_EQ(CoinsFlyingFrom(play.run.world, own), std::size_t{CoinCollector::COINS_PER_PAYMENT});
        // After a second the particles must have died with no new ones born. A looping effect
        // would still show some.
        play.run.Frames(60);
        EXPECT_EQ(effect.ParticleCount(), 0u) << "a burst, not a stream";
    }
}

TEST(CoinCollector, ASharksBurstStandsWithTheShark) {
    PlayRun play;
    engine::SceneObject& shark = play.Place("Shark", {-3, 0, 6});
    const CoinCollector& coins = *shark.GetComponent<CoinCollector>();
    ASSERT_TRUE(coins.coinEffect);
    const engine::Transform& effect = coins.coinEffect->GetTransform();
    EXPECT_TRUE(effect.IsChildOf(shark.GetTransform()));
    // No frame runs before the checks, so the effect has to follow through its parent and not
    // through an update of its own.
    shark.GetTransform().SetPosition({4, 0, -2});
    EXPECT_NEAR(effect.Position().x, 4, 1e-5f);
    EXPECT_NEAR(effect.Position().z, -2, 1e-5f);
    EXPECT_GE(effect.Position().y, 0) << "above the sea it swims in";
}

}  // namespace
}  // namespace game
