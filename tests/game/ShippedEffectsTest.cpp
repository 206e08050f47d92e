/*
 * Runs the shipped effect, loot, coin and raft templates in a headless game and watches their
 * particles. The fixture owns a GameRun, spawns templates through its resources and counts
 * particles under the world's root objects. One-shot effects are judged by two numbers taken over
 * a stretch of frames: live particles, which must rise, and the root count, which must fall back
 * to its earlier value. The raft test sorts the particle systems under the raft into foam, wakes
 * and the coin burst, then follows each group as the raft moves, grows and stops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/reflect/Instantiate.h"
#include "game/flow/GameRun.h"
#include "game/loot/AccumulativeLoot.h"
#include "game/loot/Board.h"
#include "game/loot/CoinCollector.h"
#include "game/loot/LootCoin.h"
#include "game/player/RaftBuilder.h"

namespace game {
namespace {

using testing::GameRun;

// Each test gets a fresh game with default options, so root counts and particle counts start
// without leftovers from another test.
class ShippedEffects : public ::testing::Test {
protected:
    ShippedEffects() : run({}) {}

    // Throws instead of asserting, because gtest's ASSERT macros cannot be used in a function that
    // returns a value. The exception ends the test with the path of the template that did not
    // load.
    engine::SceneObject& Spawn(const std::string& path, const glm::vec3& at = {0, 0, 0}) {
        const auto source = run.resources->Load<engine::Template>(path);
        if (!source) throw std::runtime_error(path + " did not load");
        return engine::Instantiate(source, at, glm::quat(1, 0, 0, 0));
    }
    // Particles alive in the top-level objects (effects spawned into the scene).
    std::size_t LooseParticles() const {
        std::size_t count = 0;
        std::vector<engine::ParticleSystem*> systems;
        // Walks the roots and sums the systems below each. The vector is reused between roots, so
        // the sum relies on each call refilling it and not appending.
        for (std::size_t i = 0; i < run.world.RootCount(); ++i) {
            run.world.GetRoot(i).GetSceneObject().GetComponentsInChildren(systems);
            for (const engine::ParticleSystem* system : systems) count += system->ParticleCount();
        }
        return count;
    }

    GameRun run;
};

// What is spawned on every catch, build, break, bite and coin plays a small burst and then takes
// itself away, however often it comes.
TEST_F(ShippedEffects, OneShotEffectsPlayAndLeaveNothingBehind) {
    for (const char* path :
         {"Effects/Splash", "Effects/Splinters", "Effects/Damage", "Effects/CoinSparkle"}) {
        SCOPED_TRACE(path);
        // Taken before the first spawn, so the comparison at the end shows that the effect objects
        // themselves are gone and not just their particles.
        const std::size_t before = run.world.RootCount();
        // Thirty copies start three frames apart, so the counts below are taken 90 frames after
        // the first spawn, while the latest copies are still young.
        for (int i = 0; i < 30; ++i) {
            Spawn(path, {0, 0, static_cast<float>(i)});
            run.Frames(3);
        }
        EXPECT_GT(LooseParticles(), 0u);
        // The bound is 360, which allows twelve live particles per copy even if none of the thirty
        // has faded yet.
        EXPECT_LE(LooseParticles(), 30u * 12) << "a phone-sized burst";
        run.Frames(120);
        EXPECT_EQ(run.world.RootCount(), before);
    }
}

TEST_F(ShippedEffects, CatchingABoardOrACupSplashesWhereItIs) {
    for (const char* path : {"Loot/Board", "Loot/Cup"}) {
        SCOPED_TRACE(path);
        engine::SceneObject& item = Spawn(path, {1, 0.2f, 6});
        run.Frames(1);
        // Counted after the item was spawned, so the item is included and the splash is the only
        // root that may be added.
        const std::size_t before = run.world.RootCount();
        // The cast goes sideways from the DriftingLoot component to the ILoot interface. Being a
        // reference cast, it throws std::bad_cast if the component does not implement ILoot.
        dynamic_cast<ILoot&>(*item.GetComponent<DriftingLoot>()).Grab();
        // Has to stop the test on failure, since the next line uses the old count as the index of
        // the newly added root.
        ASSERT_EQ(run.world.RootCount(), before + 1);
        const engine::Transform& splash = run.world.GetRoot(before);
        EXPECT_EQ(splash.Position(), glm::vec3(1, 0.2f, 6));
        run.Frames(2);
        EXPECT_GT(LooseParticles(), 0u);
        run.Frames(120);
        EXPECT_EQ(run.world.RootCount(), before);
        // The item is removed and a frame run so that the next path starts without it.
        run.world.Destroy(item);
        run.Frames(1);
    }
}

TEST_F(ShippedEffects, ACoinSparklesWhereItVanishes) {
    engine::SceneObject& coin = Spawn("Coin", {2, 0.5f, 1});
    coin.GetComponent<LootCoin>()->Move();
    // The Ref turns false once the coin is destroyed, which lets the loop notice the moment
    // without touching a dead object.
    const engine::Ref<engine::SceneObject> flying(coin);
    std::size_t sparkles = 0;
    for (int frame = 0; frame < 60 && !sparkles; ++frame) {
        run.Frames(1);
        // Particles are counted only after the coin has gone, so whatever is found does not belong
        // to the coin. The loop ends at the first non-zero count, or after 60 frames.
        if (!flying) sparkles = LooseParticles();
    }
    EXPECT_GT(sparkles, 0u);
}

// The raft's own effects: the water ring keeps foaming, the wakes follow the raft's moving and
// its columns, and a built segment bursts gold where its coins pop.
TEST_F(ShippedEffects, TheRaftFoamsLeavesAWakeWhileMovingAndBurstsGoldOnABuild) {
    RaftBuilder& raft = *Spawn("Raft").GetComponent<RaftBuilder>();
    run.Frames(60);
    CoinCollector& coins = *raft.GetComponent<CoinCollector>();
    std::vector<engine::ParticleSystem*> systems;
    // A wake is whatever is left under the raft once the rim foam and the coin effect are taken
    // out. The list is collected anew on each call, so systems that come with later segments are
    // included.
    const auto wakes = [&] {
        raft.GetSceneObject().GetComponentsInChildren(systems);
        std::erase_if(systems, [&](const engine::ParticleSystem* system) {
            return system->onRim || system == coins.coinEffect.Get();
        });
        return systems;
    };
    const auto wakeParticles = [&] {
        std::size_t count = 0;
        for (const engine::ParticleSystem* system : wakes()) count += system->ParticleCount();
        return count;
    };
    const auto foam = [&] {
        std::size_t count = 0;
        raft.GetSceneObject().GetComponentsInChildren(systems);
        for (const engine::ParticleSystem* system : systems)
            if (system->onRim) count += system->ParticleCount();
        return count;
    };
    EXPECT_GT(foam(), 0u);
    EXPECT_EQ(wakeParticles(), 0u) << "still";
    raft.Move(true);
    run.Frames(30);
    EXPECT_GT(wakeParticles(), 0u);

    ASSERT_TRUE(coins.coinEffect);
    // Measured while the raft has a single column, as the unit for the comparison after the build.
    const std::size_t oneWake = wakes().size();
    EXPECT_EQ(coins.coinEffect->ParticleCount(), 0u);
    while (raft.CurrentSegmentCount() < 5) raft.AddPartOfSegment();  // up to Right and Left
    // The coin effect is one system that is moved about: after the last build it stands at the
    // Left segment.
    EXPECT_EQ(coins.coinEffect->GetTransform().Position(),
              raft.GetSegment(Segment::Left)->GetTransform().Position());
    // No frame has run since the segments were added, so the burst must be emitted during the
    // build call itself.
    EXPECT_GT(coins.coinEffect->ParticleCount(), 0u);
    EXPECT_EQ(wakes().size(), 3 * oneWake) << "the left and right columns have wakes of their own";
    run.Frames(60);
    EXPECT_EQ(coins.coinEffect->ParticleCount(), 0u) << "a burst, not a stream";
    EXPECT_GT(wakeParticles(), 0u);

    // Stopping ends the wakes once their last particles fade, while the foam does not depend on
    // movement.
    raft.Move(false);
    run.Frames(120);
    EXPECT_EQ(wakeParticles(), 0u);
    EXPECT_GT(foam(), 0u);
}

}  // namespace
}  // namespace game
