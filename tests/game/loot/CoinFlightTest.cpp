/*
 * Follows the counter's coins from creation to the vault, using small templates written in the
 * test itself. A spawner creates coins from its template, each coin flies to a spot, lies there,
 * flies on to the counter and is destroyed, and the spawner reports each one collected. Time
 * advances only through run.Frames, at 60 frames to the second, so the frame counts are the
 * timeline being checked. Tests that send coins flying create the Eye first, because it supplies
 * the main camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/reflect/Instantiate.h"
#include "game/flow/GameRun.h"
#include "game/loot/Coin.h"
#include "game/loot/CoinSpawner.h"
#include "game/loot/CoinVault.h"
#include "support/random/Random.h"

namespace game {
namespace {

using testing::GameRun;

// A coin with a shadow child, a spawner sending it, a main camera looking at the origin from -Z.
constexpr const char* FLIGHT_COIN = R"({"name": "FlightCoin",
  "components": [{"type": "Coin", "_shadow": {"ref": "Shadow"}}],
  "children": [{"name": "Shadow"}]})";
// The template is named as a resource, so whatever a test stores as FlightCoin.json is what this
// spawner creates.
constexpr const char* SPAWNER = R"({"name": "Spawner",
  "components": [{"type": "CoinSpawner", "_coinTemplate": {"resource": "FlightCoin"}, "_spawnPosition": [0, 0, 0]}]})";
constexpr const char* EYE = R"({"name": "Eye", "position": [0, 3, -6],
  "components": [{"type": "Camera", "mainCamera": true}]})";

GameRun::Options FlightFiles() {
    return {.files = {{"FlightCoin.json", FLIGHT_COIN}, {"Spawner.json", SPAWNER}, {"Eye.json", EYE}}};
}

// Takes the resource name without the .json ending under which the run's files are listed.
engine::SceneObject& Make(GameRun& run, const char* name) {
    return engine::Instantiate(run.resources->Load<engine::Template>(name));
}

TEST(Coin, FlightLandsAtItsTargetThenRaisesItsEndOnceAndIsDestroyed) {
    GameRun run(FlightFiles());
    Make(run, "Eye");
    engine::SceneObject& object = Make(run, "FlightCoin");
    // The reference turns false once the object is destroyed, which the end of the test relies on.
    // The plain references object and flight must not be used after that.
    const engine::Ref<engine::SceneObject> coin(&object);
    Coin& flight = *object.GetComponent<Coin>();
    const engine::Ref<engine::SceneObject> shadow = flight._shadow;
    ASSERT_TRUE(shadow);
    EXPECT_FALSE(shadow->ActiveSelf()) << "flipped when created";
    std::int32_t ends = 0;
    flight.OnEndOfMovement.Add([&] { ++ends; });
    const glm::vec3 target{0.5f, -0.3f, 0.8f};
    flight.Init(target);
    // Covers the flight with a little slack; the coin then lies still, so overshooting by a frame
    // or two doesn't change its position.
    run.Frames(62);
    EXPECT_NEAR(glm::distance(coin->GetTransform().Position(), target), 0, 1e-5) << "landed, lying still";
    EXPECT_TRUE(shadow->ActiveSelf()) << "flipped again on landing";
    EXPECT_EQ(ends, 0);
    // The second of lying uses up about 60 of these frames and leaves about 15 of the 30 to the
    // counter, so the coin is caught midway. The 25 frames further down outlast the rest.
    run.Frames(60 + 15);
    ASSERT_TRUE(coin) << "a second lying landed, then half a second to the counter";
    EXPECT_GT(glm::distance(coin->GetTransform().Position(), target), 0.1f) << "on its way to the counter";
    EXPECT_EQ(ends, 0);
    run.Frames(25);
    EXPECT_FALSE(coin);
    EXPECT_EQ(ends, 1);
}

TEST(CoinSpawner, CreatesItsCountWithTheDelaysAndRaisesCollectForEachCoin) {
    GameRun run(FlightFiles());
    Make(run, "Eye");
    CoinSpawner& spawner = *Make(run, "Spawner").GetComponent<CoinSpawner>();
    // A leftover count, so that the zero below proves Init resets it.
    spawner._createdCoins = 7;
    spawner.Init();
    EXPECT_EQ(spawner._createdCoins, 0);
    EXPECT_TRUE(spawner._camera) << "the main camera";
    std::int32_t collected = 0;
    spawner.OnCollect.Add([&] { ++collected; });
    // Half a second is 30 frames, so the coins are due at frames 0, 30 and 60. The checks at
    // frames 20, 40 and 80 fall between those moments and see 1, 2 and 3 coins.
    spawner.CreateWithDelay(0.5f, 3);
    EXPECT_EQ(spawner._createdCoins, 1) << "the first at once";
    run.Frames(20);
    EXPECT_EQ(spawner._createdCoins, 1);
    run.Frames(20);
    EXPECT_EQ(spawner._createdCoins, 2);
    run.Frames(40);
    EXPECT_EQ(spawner._createdCoins, 3);
    // Long enough for the last coin to finish its whole journey, and to show that no fourth one
    // follows.
    run.Frames(60 * 5);
    EXPECT_EQ(spawner._createdCoins, 3);
    EXPECT_EQ(collected, 3);
}

TEST(CoinSpawner, ACoinTemplateWithoutACoinCreatesNothing) {
    // Replaces the usual coin with an object that has no components, under the same resource name.
    GameRun run({.files = {{"Spawner.json", SPAWNER}, {"FlightCoin.json", R"({"name": "Plain"})"}}});
    CoinSpawner& spawner = *Make(run, "Spawner").GetComponent<CoinSpawner>();
    spawner.Init();
    spawner.Create();
    EXPECT_EQ(spawner._createdCoins, 0);
    EXPECT_TRUE(run.log.Contains("has no Coin"));
}

TEST(CoinSpawner, CoinPositionLiesFlatAroundTheSpawnAtTheLandingHeight) {
    GameRun run(FlightFiles());
    Make(run, "Eye");
    CoinSpawner& spawner = *Make(run, "Spawner").GetComponent<CoinSpawner>();
    spawner.Init();
    // The eye stands at z = -6 above the origin, so its flat direction from the spawn is -Z.
    const glm::vec3 toCamera{0, 0, -1};
    // Each fixed seed gives a repeatable draw, so a failure can be traced by the seed it prints.
    for (const std::int32_t seed : {1, 2, 3, 17, 99, 1234, 65537, -5}) {
        support::Random::Seed(seed);
        const glm::vec3 spot = spawner.CalculateCoinPosition({0, 0, 0});
        EXPECT_FLOAT_EQ(spot.y, -0.3f) << seed;
        const float flat = glm::length(glm::vec3(spot.x, 0, spot.z));
        EXPECT_GE(flat, 0.8f - 1e-5f) << seed;
        EXPECT_LE(flat, 1.2f + 1e-5f) << seed;
        // The dot product of two unit vectors is the cosine of their angle, so zero or more means
        // at most 90 degrees. A spot at x 0.6, z -0.8 has a flat length of 1 and gives 0.8.
        EXPECT_GE(glm::dot(glm::vec3(spot.x, 0, spot.z) / flat, toCamera), -1e-5f)
            << seed << ": within 90 degrees of the camera's side";
    }
}

TEST(CoinVault, AddCoinsAddsAndRaisesItsEvent) {
    CoinVault vault;
    vault.coinCount = 4;
    std::vector<std::int32_t> seen;
    // The listener reads the vault itself, so seeing 7 rather than 4 proves the count changes
    // before the event is raised. Adding 0 still raises it, hence the second 7.
    vault.OnGettingCoins.Add([&] { seen.push_back(vault.coinCount); });
    vault.AddCoins(3);
    vault.AddCoins(0);
    EXPECT_EQ(vault.coinCount, 7);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{7, 7}));
}

}  // namespace
}  // namespace game
