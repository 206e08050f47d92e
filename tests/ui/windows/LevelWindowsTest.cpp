/*
 * Checks three pieces of the first level's interface: the loading bar, the turning coin in the
 * counter and the tutorial's finger. The fixture starts the load and leaves the waiting to the
 * tests, since the first of them has to watch the frames during loading. The other two run to
 * Ready and call the start window's click handler directly, then step frame by frame, because what
 * they check depends on openings, delays and touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/FingerInput.h"
#include "game/flow/GameRun.h"
#include "game/flow/Level.h"
#include "game/loot/CoinCamera.h"
#include "game/player/Player.h"
#include "game/player/RaftBuilder.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/LoadWindow.h"
#include "ui/windows/PlayWindow.h"
#include "ui/windows/StartWindow.h"
#include "ui/windows/TutorialWindow.h"

namespace ui_test {
namespace {

using game::Session;
using game::testing::GameRun;

// The shipped game from its first start, on level 1 with the tutorial.
class FirstLevel : public testing::Test {
protected:
    FirstLevel() : run({.analyticsDelay = 0}) { run.world.Scenes().LoadAsync(game::GAME_SCENE); }

    ui::WindowsController& Windows() { return ui::ControllerOf(*game::G::Instance()); }
    // The phase gets a frame of its own, so the game has handled it by the time this returns. Down
    // and up use the same point, which makes a touch without a drag.
    void Finger(engine::InputPhase phase) {
        engine::FingerInput::Current().Push({.phase = phase, .finger = 7, .position = {10, 10}});
        run.Frames(1);
    }

    GameRun run;
};

TEST_F(FirstLevel, TheLoadingBarOnlyMovesForwardWithTheRopeAsItsComplement) {
    std::vector<float> fills;
    // The condition also does the sampling: it notes the bar's fill whenever it is evaluated with
    // the load window visible, and ends the run at Ready.
    ASSERT_TRUE(run.RunUntil([&] {
        // Early in the run the game, its save or the window may not be there yet, and such a frame
        // adds no sample.
        if (game::G* g = game::G::Instance(); g && g->HasSave())
            if (ui::LoadWindow* load = ui::ControllerOf(*g).GetWindow<ui::LoadWindow>();
                load && load->IsVisible()) {
                const float fill = load->Progress();
                const auto* rope = load->GetTransform()
                                       .Find("Safe/Bar/Rope")
                                       ->GetSceneObject()
                                       .GetComponent<engine::Image>();
                EXPECT_NEAR(rope->FillAmount(), 1 - fill, 1e-6);
                fills.push_back(fill);
            }
        return run.State() == Session::State::Ready;
    }));
    // An empty list would count as sorted, so this makes sure that something was sampled.
    ASSERT_FALSE(fills.empty());
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // The search is for the exact value, so the bar has to stand at each stop in a sampled frame;
    // jumping from 0.1 to 0.3 would fail for 0.2.
    for (float stop : {0.2f, 0.4f, 0.6f})
        EXPECT_NE(std::find(fills.begin(), fills.end(), stop), fills.end()) << stop;
}

TEST_F(FirstLevel, TheCounterShowsTheLevelsTurningCoinInPlaceOfItsFlatOne) {
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
    Windows().GetWindow<ui::StartWindow>()->PlayClick();
    ui::PlayWindow& play = *Windows().GetWindow<ui::PlayWindow>();
    run.Frames(40);  // past the window's opening
    const engine::Camera& overlay =
        *game::G::Instance()->Session().Level()->CoinCamera()->GetComponent<engine::Camera>();
    const engine::Transform& slot = play.coinIcon->GetTransform();
    // With no children the loop below would check nothing.
    ASSERT_GT(slot.ChildCount(), 0u);
    for (std::size_t i = 0; i < slot.ChildCount(); ++i)
        EXPECT_FALSE(slot.GetChild(i).GetSceneObject().ActiveSelf()) << "the flat coin is off";

    const engine::ScreenRect rect = play.coinIcon->GetScreenRect();
    // A rectangle without width could match a viewport that was never set.
    ASSERT_GT(rect.width, 0);
    const engine::Screen& screen = run.world.GetScreen();
    const float width = static_cast<float>(screen.Width()), height = static_cast<float>(screen.Height());
    EXPECT_NEAR(overlay.viewport.x * width, rect.x, 0.5f);
    // A viewport holds x, y, width and height as fractions, with y counted from the bottom, while
    // the rectangle's y is counted from the top. With y 0.9 and height 0.05 the top edge is 1 -
    // 0.9 - 0.05 = 0.05 of the screen down.
    EXPECT_NEAR((1 - overlay.viewport.y - overlay.viewport.w) * height, rect.y, 0.5f)
        << "viewports rise from the bottom";
    EXPECT_NEAR(overlay.viewport.z * width, rect.width, 0.5f);
    EXPECT_NEAR(overlay.viewport.w * height, rect.height, 0.5f);

    play.Hide();
    run.Frames(30);
    EXPECT_EQ(overlay.viewport, glm::vec4(0)) << "the coin goes with the counter";
}

TEST_F(FirstLevel, TheTutorialHoldsTheClockAndShowsTheFingerAgainAfterAReleaseWithoutAShot) {
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
    Windows().GetWindow<ui::StartWindow>()->PlayClick();
    ui::TutorialWindow& tutorial = *Windows().GetWindow<ui::TutorialWindow>();
    ASSERT_TRUE(tutorial.IsVisible());
    game::Level& level = *game::G::Instance()->Session().Level();
    ui::PlayWindow& play = *Windows().GetWindow<ui::PlayWindow>();
    run.Frames(2);
    EXPECT_TRUE(level.IsTimerPause());
    EXPECT_FALSE(play.progressBarContainer->ActiveSelf()) << "the level bar waits for the first shot";
    engine::SceneObject& finger = *tutorial.tutorialFinger;
    ASSERT_TRUE(finger.ActiveSelf());

    Finger(engine::InputPhase::Down);
    EXPECT_FALSE(finger.ActiveSelf());
    Finger(engine::InputPhase::Up);
    // The delay is in seconds and the game runs 60 frames a second, so a delay of 1 would give 50
    // frames here: shortly before the finger is due.
    run.Frames(static_cast<int>(tutorial.showDelay * 60) - 10);
    EXPECT_FALSE(finger.ActiveSelf());
    // A new touch before the delay is over cancels the reappearance.
    Finger(engine::InputPhase::Down);
    // The first release's delay would run out within these 30 frames, so a finger still hidden
    // shows that the new touch cancelled it.
    run.Frames(30);
    EXPECT_FALSE(finger.ActiveSelf());
    Finger(engine::InputPhase::Up);
    // The second release has to wait the full delay again; the two extra frames cover the fraction
    // dropped by the cast.
    run.Frames(static_cast<int>(tutorial.showDelay * 60) + 2);
    EXPECT_TRUE(finger.ActiveSelf());

    // Raising the event takes the place of a real shot, so no throw has to be aimed. The clock and
    // the raft must react within the call, and the level bar is checked one frame later.
    level.Player()->OnShoot.Raise();
    EXPECT_FALSE(level.IsTimerPause());
    EXPECT_TRUE(game::G::Instance()->Session().Raft()->IsMoving());
    run.Frames(1);
    EXPECT_TRUE(play.progressBarContainer->ActiveSelf());
    // The hint stays with the fingers until a throw catches something (the slingshot tests).
    Finger(engine::InputPhase::Down);
    EXPECT_FALSE(finger.ActiveSelf());
}

}  // namespace
}  // namespace ui_test
