#include <gtest/gtest.h>

#include <string>

#include "engine/input/FingerInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/flow/GameRun.h"
#include "game/player/RaftBuilder.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/LoseWindow.h"
#include "ui/windows/PlayWindow.h"
#include "ui/windows/StartWindow.h"
#include "ui/windows/WinWindow.h"
#include "ui/windows/WindowPartsTesting.h"

namespace ui_test {
namespace {

using ui::testing::RectOf;

using game::Session;
using game::testing::GameRun;

// Two seconds of level time and no sharks: a level won by waiting.
std::string QuickLevel(int id) {
    return R"({"name": "Level)" + std::to_string(id) + R"(", "components": [{"type": "Level",
        "spawn": {"ref": "SpawnLine"}, "duration": 2, "boardsOnStart": false, "islandSpeed": 30}],
        "children": [{"name": "SpawnLine", "position": [0, 0, 24]}, {"name": "Water", "components": [{"type": "WaterSurface"}]}]})";
}

// The game past the tutorial on a phone-sized screen, in play, with the joystick's place noted.
class ResultWindowTouches : public testing::Test {
protected:
    static GameRun::Options Options() {
        GameRun::Options options;
        options.analyticsDelay = 0;
        for (int id = 1; id <= 15; ++id)
            options.files["Levels/Level" + std::to_string(id) + ".json"] = QuickLevel(id);
        options.stored = [](engine::Preferences& store) {
            store.SetInt("completed", 5);
            store.SetFloat("version", 0.01f);
            store.SetString("sequence", "4.5.6.7.9.10.11.12.8.13");
        };
        return options;
    }
    ResultWindowTouches() : run(Options()) {
        run.world.GetScreen().SetSize(1080, 1920);
        run.world.Scenes().LoadAsync(game::GAME_SCENE);
        EXPECT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
        Windows().GetWindow<ui::StartWindow>()->PlayClick();
        run.Frames(2);
        engine::Canvas::LayoutAll();
        joystick = RectOf(*Windows().GetWindow<ui::PlayWindow>(), "Safe/Joystick");
    }

    ui::WindowsController& Windows() { return ui::ControllerOf(*game::G::Instance()); }
    void Finger(engine::InputPhase phase, glm::vec2 at) {
        engine::FingerInput::Current().Push({.phase = phase, .finger = 2, .position = at});
        run.Frames(1);
    }
    engine::ScreenRect NextButton() {
        engine::Canvas::LayoutAll();
        return Windows().GetWindow<ui::WinWindow>()->playButton->GetRect()->GetScreenRect();
    }
    bool WinVisible() {
        const ui::WinWindow* win = Windows().GetWindow<ui::WinWindow>();
        return win && win->IsVisible();
    }

    GameRun run;
    engine::ScreenRect joystick;
};

// A finger holding the joystick when the level is won, slid onto NEXT and lifted there once the
// win window has fully shown, presses nothing; the win window's button lies clear of the joystick.
TEST_F(ResultWindowTouches, AHoldBegunInPlayAndReleasedOnNextPressesNothing) {
    Finger(engine::InputPhase::Down, joystick.Center());
    ASSERT_TRUE(run.RunUntilState(Session::State::Won, 60 * 4));
    ASSERT_TRUE(run.RunUntil(
        [&] { return WinVisible() && Windows().GetWindow<ui::WinWindow>()->IsWindowStay(); }, 60 * 3));
    const engine::ScreenRect next = NextButton();
    EXPECT_FALSE(next.Contains(joystick.Center())) << "NEXT is not where the joystick was";
    EXPECT_TRUE(next.y + next.height < joystick.y || next.y > joystick.y + joystick.height)
        << "NEXT lies above or below the joystick, not over it";
    Finger(engine::InputPhase::Move, next.Center());
    Finger(engine::InputPhase::Up, next.Center());
    run.Frames(5);
    EXPECT_EQ(run.State(), Session::State::Won) << "no reload";
    EXPECT_TRUE(WinVisible());

    // A tap of its own presses it.
    Finger(engine::InputPhase::Down, next.Center());
    Finger(engine::InputPhase::Up, next.Center());
    EXPECT_NE(run.State(), Session::State::Won) << "the next level loads";
}

// A finger that lands on NEXT while the win window is still coming in presses nothing when lifted
// after it has come; so does one that went down before the window showed at all.
TEST_F(ResultWindowTouches, APressBegunBeforeTheWindowFinishedShowingPressesNothing) {
    ASSERT_TRUE(run.RunUntilState(Session::State::Won, 60 * 4));
    ASSERT_TRUE(run.RunUntil([&] { return WinVisible(); }, 60 * 3));
    ASSERT_FALSE(Windows().GetWindow<ui::WinWindow>()->IsWindowStay()) << "still coming in";
    const engine::ScreenRect next = NextButton();
    Finger(engine::InputPhase::Down, next.Center());
    ASSERT_TRUE(run.RunUntil([&] { return Windows().GetWindow<ui::WinWindow>()->IsWindowStay(); }, 60 * 2));
    run.Frames(2);
    Finger(engine::InputPhase::Up, NextButton().Center());
    run.Frames(5);
    EXPECT_EQ(run.State(), Session::State::Won);
    EXPECT_TRUE(WinVisible());
}

// The lose window says what the raft went down to and what helps next time.
TEST_F(ResultWindowTouches, TheLoseWindowSaysWhyTheRaftWasLost) {
    struct Case {
        game::RaftHarm harm;
        const char* reason;
        const char* tip;
    };
    for (const Case& c :
         {Case{game::RaftHarm::Decay, ui::LoseWindow::DECAYED_REASON, ui::LoseWindow::DECAYED_TIP},
          Case{game::RaftHarm::Bite, ui::LoseWindow::BITTEN_REASON, ui::LoseWindow::BITTEN_TIP}}) {
        game::RaftBuilder& raft = *game::G::Instance()->Session().Raft();
        raft.TryDamage(*raft.GetSegment(game::Segment::Middle), 3, c.harm);
        ASSERT_EQ(run.State(), Session::State::Lost);
        ASSERT_TRUE(run.RunUntil([&] { return Windows().GetWindow<ui::LoseWindow>() != nullptr; }, 90));
        const ui::LoseWindow& lose = *Windows().GetWindow<ui::LoseWindow>();
        EXPECT_EQ(lose.reasonText->GetText(), c.reason);
        EXPECT_EQ(lose.tipText->GetText(), c.tip);
        // The next try: the same level again, a fresh raft to lose.
        game::G::Instance()->Restart();
        ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
        Windows().GetWindow<ui::StartWindow>()->PlayClick();
        run.Frames(2);
    }
}

}  // namespace
}  // namespace ui_test
