#include "game/player/AimDrawer.h"
#include "game/player/Rope.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"
#include "game/flow/GameRun.h"

namespace game {
namespace {

using testing::GameRun;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what, std::size_t i) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what << " " << i;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what << " " << i;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what << " " << i;
}

// The shipped player, whose marker and rope the player sees: 8 discs 0.08..0.22 wide, arching 0.5..2.5
// high over up to 9 units; a rope of 12 computed points.
class ShippedPlayer : public ::testing::Test {
protected:
    ShippedPlayer() : run({}) {
        engine::SceneObject& player = engine::Instantiate(run.resources->Load<engine::Template>("Player"));
        aim = player.GetComponentInChildren<AimDrawer>(true);
        rope = player.GetComponentInChildren<Rope>(true);
    }

    GameRun run;
    AimDrawer* aim = nullptr;
    Rope* rope = nullptr;
};

TEST_F(ShippedPlayer, TheAimMarkerForAKnownAimLaysItsDiscsAlongAnArch) {
    ASSERT_NE(aim, nullptr);
    // An aim of length 4.5 straight ahead: half the marker's range, so the arch peaks at 1.5.
    aim->SetDirection({0, 0, 1});
    aim->SetDistance(4.5f);
    struct Disc {
        glm::vec3 centre;
        float radius;
    };
    // Linear curves: disc i of 8 at t = i/7, lift 2 s (1 - s) 1.5 with s = 1 - t, radius 0.18 + 0.32 t
    // (the landing disc the largest), 0.05 above the player.
    const Disc expected[] = {
        {{0, 0.05f, 0}, 0.18f},
        {{0, 0.05f + 0.367347f, 0.642857f}, 0.225714f},
        {{0, 0.05f + 0.612245f, 1.285714f}, 0.271429f},
        {{0, 0.05f + 0.734694f, 1.928571f}, 0.317143f},
        {{0, 0.05f + 0.734694f, 2.571429f}, 0.362857f},
        {{0, 0.05f + 0.612245f, 3.214286f}, 0.408571f},
        {{0, 0.05f + 0.367347f, 3.857143f}, 0.454286f},
        {{0, 0.05f, 4.5f}, 0.5f},
    };
    const auto& discs = aim->LayOutDiscs();
    ASSERT_EQ(discs.size(), std::size(expected));
    for (std::size_t i = 0; i < discs.size(); ++i) {
        ExpectNear(discs[i].centre, expected[i].centre, "disc", i);
        EXPECT_NEAR(discs[i].radius, expected[i].radius, 1e-5) << "disc " << i;
    }
    EXPECT_NEAR(discs.front().color.a, 0.8f, 1e-2);
    EXPECT_NEAR(discs.back().color.a, 0.95f, 1e-2);
}

TEST_F(ShippedPlayer, TheMarkerClampsItsLengthAndAtZeroEveryDiscSharesThePlayersPlace) {
    ASSERT_NE(aim, nullptr);
    aim->SetDistance(20);
    EXPECT_EQ(aim->Distance(), 9);
    aim->SetDistance(-1);
    EXPECT_EQ(aim->Distance(), 0);
    for (const auto& disc : aim->LayOutDiscs()) {
        EXPECT_EQ(disc.centre.x, 0);
        EXPECT_EQ(disc.centre.z, 0);
        EXPECT_LE(disc.centre.y, 0.05f + 0.5f / 2 + 1e-5) << "the arch peaks at the minimum height";
    }
}

TEST(AimDrawer, TheArchsControlPointRisesFromTheStartNotFromTheMeanHeight) {
    // From the mean height (1) the peak would be 1.5.
    EXPECT_EQ(AimDrawer::GetLerpPoint({0, 2, 0}, {4, 0, 0}, 1, 0.5f), glm::vec3(2, 2, 0));
    EXPECT_EQ(AimDrawer::GetLerpPoint({0, 2, 0}, {4, 0, 0}, 1, 0), glm::vec3(0, 2, 0));
    EXPECT_EQ(AimDrawer::GetLerpPoint({0, 2, 0}, {4, 0, 0}, 1, 1), glm::vec3(4, 0, 0));
}

TEST_F(ShippedPlayer, TheRopeForAKnownThrowBowsOutAndRipplesBack) {
    ASSERT_NE(rope, nullptr);
    engine::Polyline& line = *rope->Line();
    ASSERT_EQ(line.PointCount(), 2u);
    rope->MoveRope({0, 1, 0}, {0, 1, 6}, true);
    ASSERT_EQ(line.PointCount(), 13u) << "n = 12: grows by n - 1";
    // Point i at u = i/12: along the dotes curve, pushed by the vert curve times (0.4, 0.8, 0).
    const struct {
        std::size_t index;
        glm::vec3 point;
    } expected[] = {
        {0, {0, 1, 0}},
        {3, {0.4f * 0.75f, 1 + 0.8f * 0.75f, 6 * 0.353125f}},
        {6, {0.4f, 1.8f, 6 * 0.625f}},
        {12, {0, 1, 6}},
    };
    for (const auto& e : expected) ExpectNear(line.GetPoint(e.index), e.point, "rope point", e.index);

    rope->MoveRope({0, 1, 0}, {0, 1, 6}, false);
    EXPECT_EQ(line.PointCount(), 13u) << "never resized again";
    // At game time 0 the wave reads the curve at u: 0.15 at u = 0.25.
    ExpectNear(line.GetPoint(3), {0, 1.15f, 1.5f}, "return point", 3);
    ExpectNear(line.GetPoint(12), {0, 1, 6}, "return end", 12);
}

TEST_F(ShippedPlayer, AWavingRopeIgnoresMovesAndEndsWithTwoPoints) {
    ASSERT_NE(rope, nullptr);
    rope->MoveRope({0, 0, 0}, {0, 0, 3}, true);
    rope->WaveRope();
    ASSERT_TRUE(rope->IsWaving());
    const glm::vec3 last = rope->Line()->GetPoint(12);
    rope->MoveRope({5, 5, 5}, {9, 9, 9}, true);
    EXPECT_EQ(rope->Line()->GetPoint(12), last);
    run.Frames(40);
    EXPECT_FALSE(rope->IsWaving());
    EXPECT_EQ(rope->Line()->PointCount(), 2u);
}

}  // namespace
}  // namespace game
