/*
 * Checks the coins that pop out of loot and the icon that flips on the coin counter, both from the
 * shipped templates. A loot coin is pushed out at a fixed steepness, then flies to the player and
 * removes itself. The icon turns and grows during a flip and returns to its starting pose.
 * Durations are counted in frames, so changing an animation's length means changing the frame
 * counts here.
 */
#include "game/loot/LootCoin.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/reflect/Instantiate.h"
#include "game/flow/GameRun.h"
#include "game/loot/CoinCamera.h"

namespace game {
namespace {

using testing::GameRun;

TEST(LootCoin, EveryWholeDegreeHeadingPopsOutAtTheSameElevationWithinItsForce) {
    GameRun run({});
    const LootCoin& coin =
        *engine::Instantiate(run.resources->Load<engine::Template>("Coin")).GetComponent<LootCoin>();
    // A push of 2.5 at 70 degrees splits into about 2.35 up and 0.86 sideways, whatever the
    // heading. The ASSERTs stop at the first bad heading instead of reporting hundreds.
    for (int heading = -180; heading < 180; ++heading) {
        const glm::vec3 out = coin.PopOut(static_cast<float>(heading), 2.5f);
        ASSERT_NEAR(glm::length(out), 2.5f, 1e-4) << heading;
        const float elevation = glm::degrees(std::asin(out.y / glm::length(out)));
        ASSERT_NEAR(elevation, 70, 1e-3) << heading;
    }
    // Heading 0 is straight ahead, 90 to the left (-X).
    EXPECT_NEAR(coin.PopOut(0, 1).z, std::cos(glm::radians(70.0f)), 1e-5);
    // With a force of 1 the sideways part is cos 70, about 0.34; the minus sign pins down which
    // way headings turn.
    EXPECT_NEAR(coin.PopOut(90, 1).x, -std::cos(glm::radians(70.0f)), 1e-5);
}

TEST(LootCoin, ACoinPopsOutFliesToThePlayerAndIsGoneWithinAFewFrames) {
    GameRun run({});
    engine::SceneObject& object = engine::Instantiate(run.resources->Load<engine::Template>("Coin"));
    const engine::Ref<engine::SceneObject> coin(&object);
    object.GetComponent<LootCoin>()->Move();
    run.Frames(15);
    // Even the weakest pop of 2 units rises 2 x sin 70, about 1.88, which clears this bound.
    EXPECT_GT(coin->GetTransform().Position().y, 1.5f) << "popped up 2..3 units at 70 degrees";
    glm::vec3 last{0};
    int frames = 15;
    // The position is read before each frame because it can't be read once the coin is gone. The
    // last value therefore shows the coin at its target one frame before it vanished. The limit of
    // 60 ends the loop if the coin never does.
    while (coin && frames < 60) {
        last = coin->GetTransform().Position();
        run.Frames(1);
        ++frames;
    }
    EXPECT_FALSE(coin);
    EXPECT_LE(frames, 15 + 21 + 2) << "0.25 s out, 0.35 s to the player";
    EXPECT_NEAR(glm::distance(last, glm::vec3(0, 1, 0)), 0, 1e-4)
        << "one unit above the player (the origin without a level)";
}

TEST(CoinCamera, AFlipDuringAFlipIsIgnoredAndBothEndWhereTheyStarted) {
    GameRun run({});
    CoinCamera& camera =
        *engine::Instantiate(run.resources->Load<engine::Template>("coinCamera")).GetComponent<CoinCamera>();
    engine::Transform& icon = camera._view->GetTransform();
    // An unusual starting scale shows that the flip returns to the scale it found, not to a fixed
    // one.
    icon.SetLocalScale({2, 2, 2});
    camera.RotateCoin();
    run.Frames(12);
    const glm::vec3 halfway = icon.LocalEulerAngles();
    EXPECT_GT(halfway.z, 30);
    EXPECT_GT(icon.LocalScale().x, 2);
    // Had this call restarted the flip, the angle after one more frame would have dropped back
    // below halfway.
    camera.RotateCoin();
    run.Frames(1);
    EXPECT_GT(icon.LocalEulerAngles().z, halfway.z) << "not restarted";
    run.Frames(30);
    EXPECT_FALSE(camera.IsAnimating());
    // Compared exactly, since any small remainder would add up over many flips.
    EXPECT_EQ(icon.LocalEulerAngles(), glm::vec3(0, 0, 0));
    EXPECT_EQ(icon.LocalScale(), glm::vec3(2, 2, 2));
}

TEST(CoinCamera, TheShippedIconFacesItsOverlayCameraAndAFlipTurnsItEdgeOn) {
    GameRun run({});
    CoinCamera& camera =
        *engine::Instantiate(run.resources->Load<engine::Template>("coinCamera")).GetComponent<CoinCamera>();
    const engine::Camera* overlay = camera.GetComponent<engine::Camera>();
    ASSERT_TRUE(overlay && overlay->overlay) << "the icon is drawn into the counter, not into the world";
    const engine::Transform& icon = camera._view->GetTransform();
    ASSERT_TRUE(icon.IsChildOf(overlay->GetTransform()));
    // The coin's faces are across its local up.
    const auto facing = [&] { return std::abs(glm::dot(icon.Up(), overlay->GetTransform().Forward())); };
    EXPECT_NEAR(facing(), 1, 1e-4) << "face on at rest";
    camera.RotateCoin();
    run.Frames(12);
    // The value is the cosine of the angle between the coin's axis and the view, taken without its
    // sign so either face counts. Below 0.5 means turned more than 60 degrees from face on.
    EXPECT_LT(facing(), 0.5f) << "about halfway through the flip the coin shows its edge";
    run.Frames(30);
    EXPECT_NEAR(facing(), 1, 1e-4);
}

}  // namespace
}  // namespace game
