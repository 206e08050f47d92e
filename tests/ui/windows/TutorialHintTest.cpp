#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "game/integration/PlayRun.h"
#include "game/player/AimDrawer.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/TutorialWindow.h"

namespace ui_test {
namespace {

using game::testing::PlayRun;

// The first level in play with its tutorial hint, the level's one near board moved to the front
// left of the raft, where nothing else floats.
class TutorialHint : public testing::Test {
protected:
    TutorialHint() {
        game::Level& level = play.TheLevel();
        EXPECT_EQ(level.Boards().size(), 1u) << "the first level's board before the raft";
        board = level.Boards().front().Get();
        board->GetTransform().SetPosition(BOARD_AT);
        tutorial = ui::ControllerOf(*game::G::Instance()).GetWindow<ui::TutorialWindow>();
        EXPECT_NE(tutorial, nullptr);
    }

    static constexpr glm::vec3 BOARD_AT{-3, 0, 3};

    PlayRun play;
    engine::SceneObject* board = nullptr;
    ui::TutorialWindow* tutorial = nullptr;
};

// The hand pulls the joystick away from the board (to the back right) while the aim marker
// points at the board and grows towards it.
TEST_F(TutorialHint, TheHandPullsAwayFromTheBoardWhileTheAimGrowsTowardsIt) {
    ASSERT_TRUE(tutorial && tutorial->HintShown());
    const glm::vec3 towards = glm::normalize(glm::vec3(BOARD_AT.x, 0, BOARD_AT.z));
    EXPECT_NEAR(glm::dot(tutorial->NearestBoard().direction, towards), 1, 1e-4);

    const glm::vec3 rest = tutorial->hand->GetTransform().LocalPosition();
    play.run.Frames(20);
    const game::AimDrawer& aim = *play.ThePlayer().aimRenderer;
    ASSERT_TRUE(aim.Enabled()) << "the marker shows the demonstration";
    EXPECT_NEAR(glm::dot(aim.Direction(), towards), 1, 1e-4);
    const float early = aim.Distance();
    const glm::vec3 pulled = tutorial->hand->GetTransform().LocalPosition() - rest;
    // Screen right is world +x and screen up world +z: the pull points away from the board.
    EXPECT_GT(pulled.x, 0);
    EXPECT_LT(pulled.y, 0);
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec2(pulled.x, pulled.y)), glm::vec2(-towards.x, -towards.z)), 1,
                1e-3);
    play.run.Frames(30);
    EXPECT_GT(aim.Distance(), early) << "the marker grows";
    EXPECT_LE(aim.Distance(), glm::length(BOARD_AT) + 1e-3f) << "up to the board";
    EXPECT_FALSE(play.ThePlayer().IsAiming()) << "only shown: the player does not aim";
}

// A throw that catches nothing brings the hint back; one that brings in the board ends it.
TEST_F(TutorialHint, ComesBackAfterAThrowThatCatchesNothingAndGoesAfterOneThatCatches) {
    ASSERT_TRUE(tutorial && tutorial->HintShown());
    const int delay = static_cast<int>(tutorial->showDelay * 60);

    // Pulled to the left: the hook flies to the right, where nothing floats.
    ASSERT_TRUE(play.Throw({-1, 0}, 20));
    EXPECT_FALSE(tutorial->HintShown()) << "hidden while the player throws";
    ASSERT_TRUE(play.HookBack());
    play.run.Frames(delay + 2);
    EXPECT_TRUE(tutorial->HintShown()) << "shown again after a throw that caught nothing";
    EXPECT_FALSE(tutorial->Done());

    // Pulled to the back right, as the hand shows: the hook lands on the board.
    const glm::vec2 awayFromBoard = -glm::normalize(glm::vec2(BOARD_AT.x, BOARD_AT.z));
    ASSERT_TRUE(play.Throw(awayFromBoard, 20));
    ASSERT_TRUE(play.HookBack());
    EXPECT_TRUE(tutorial->Done()) << "the throw brought the board";
    play.run.Frames(delay * 2);
    EXPECT_FALSE(tutorial->HintShown()) << "gone for good";
    EXPECT_FALSE(play.ThePlayer().aimRenderer->Enabled());
}

}  // namespace
}  // namespace ui_test
