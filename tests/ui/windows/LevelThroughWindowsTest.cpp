/*
 * Takes one level to a win and one to a loss, and checks what the windows show on the way and what
 * the save holds afterwards. The fixture swaps in three-second levels, fills the stored
 * preferences and starts loading the scene; a test must then run the game to Ready before it
 * touches the windows or the session. Buttons are pressed through the finger queue, while coins
 * and damage are given straight to the session and the raft. Both endings lead through their
 * window's play button back to Ready, where the level and the balance are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/FingerInput.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameRun.h"
#include "game/player/RaftBuilder.h"
#include "game/player/RaftSegment.h"
#include "game/progress/Save.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/LoseWindow.h"
#include "ui/windows/PlayWindow.h"
#include "ui/windows/RaftWindow.h"
#include "ui/windows/StartWindow.h"
#include "ui/windows/WinWindow.h"

namespace ui_test {
namespace {

using game::Session;
using game::testing::GameRun;

// Three seconds of level time and no sharks, so that a level is won by waiting.
std::string ShortLevel(int id) {
    // The id goes into the name alone, so the levels are otherwise alike and the test does not
    // depend on which one is loaded.
    return R"({"name": "Level)" + std::to_string(id) + R"(", "components": [{"type": "Level",
        "spawn": {"ref": "SpawnLine"}, "duration": 3, "boardsOnStart": false, "islandSpeed": 30}],
        "children": [{"name": "SpawnLine", "position": [0, 0, 24]}, {"name": "Water", "components": [{"type": "WaterSurface"}]}]})";
}

// The game at level 5 of the default sequence (after the tutorial) with 120 coins, on a phone-sized
// screen, played only through its windows and the input path.
class LevelThroughWindows : public testing::Test {
protected:
    static GameRun::Options Options() {
        GameRun::Options options;
        options.analyticsDelay = 0;
        // Ids 1 to 15 cover every id in the sequence below, whose highest is 13, so whichever
        // level follows is a short one too.
        for (int id = 1; id <= 15; ++id)
            options.files["Levels/Level" + std::to_string(id) + ".json"] = ShortLevel(id);
        options.stored = [](engine::Preferences& store) {
            store.SetInt("completed", 5);
            store.SetInt("coins", 120);
            store.SetFloat("version", 0.01f);
            // In this order 5 is followed by 6, the level the win test expects next.
            store.SetString("sequence", "4.5.6.7.9.10.11.12.8.13");
        };
        return options;
    }
    LevelThroughWindows() : run(Options()) {
        run.world.GetScreen().SetSize(1080, 1920);
        // The load is merely started here, and frames have to run before it is done, which is why
        // the tests begin by waiting for Ready.
        run.world.Scenes().LoadAsync(game::GAME_SCENE);
    }

    // This and the session accessor dereference the running game, so neither may be called before
    // it exists.
    ui::WindowsController& Windows() { return ui::ControllerOf(*game::G::Instance()); }
    game::Session& TheSession() { return game::G::Instance()->Session(); }
    bool Visible(const char* name) {
        const auto names = Windows().VisibleNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // A tap on the button's centre: a finger down and up there, through the input queue.
    void Tap(const engine::Button& button) {
        // The button's rectangle comes from the layout, which must be up to date before the centre
        // is worked out.
        engine::Canvas::LayoutAll();
        const engine::ScreenRect rect = button.GetRect()->GetScreenRect();
        const glm::vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        engine::FingerInput& input = engine::FingerInput::Current();
        input.Push({.phase = engine::InputPhase::Down, .finger = 3, .position = centre});
        // Down and up are both queued before the single frame that follows, so the callers can
        // check the tap's effect as soon as this returns.
        input.Push({.phase = engine::InputPhase::Up, .finger = 3, .position = centre});
        run.Frames(1);
    }
    // A missing text yields a readable mismatch in the test's message instead of a null
    // dereference.
    std::string TextOf(const engine::Text* text) { return text ? text->GetText() : "(none)"; }

    GameRun run;
};

TEST_F(LevelThroughWindows, AWinShowsTheWinWindowWhosePlayButtonLoadsTheNextLevel) {
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
    ui::StartWindow& start = *Windows().GetWindow<ui::StartWindow>();
    EXPECT_EQ(TextOf(start.levelText.Get()), "Level 5");
    EXPECT_EQ(TextOf(start.coinsText.Get()), "120") << "the coin balance";
    Tap(*start.playButton);
    ASSERT_EQ(TheSession().GetState(), Session::State::Playing);
    EXPECT_FALSE(Visible("StartWindow"));
    ASSERT_TRUE(Visible("PlayWindow"));
    ASSERT_TRUE(Visible("RaftWindow"));

    ui::PlayWindow& play = *Windows().GetWindow<ui::PlayWindow>();
    EXPECT_EQ(TextOf(play.coins.Get()), "120");
    TheSession().EarnCoins(15);
    // No frame runs after the coins are earned, so the counter has to follow within the call: 120
    // + 15 = 135.
    EXPECT_EQ(TextOf(play.coins.Get()), "135");
    run.Frames(60);
    // The tolerance of 0.05 is 0.15 s of the three, or nine frames, which leaves room for the
    // frame spent in the tap.
    EXPECT_NEAR(play.progressBar->FillAmount(), 1.0f / 3, 0.05f) << "a second of three";
    EXPECT_FLOAT_EQ(play.progressBarIcon->pivot.x, play.progressBar->FillAmount());

    // About two seconds of the level are left, so a limit of 300 frames, five seconds, is ample.
    ASSERT_TRUE(run.RunUntilState(Session::State::Won, 60 * 5));
    EXPECT_FALSE(Visible("PlayWindow"));
    run.Frames(61);
    ASSERT_TRUE(Visible("WinWindow"));
    ui::WinWindow& win = *Windows().GetWindow<ui::WinWindow>();
    // The window counts the level's own 15 coins, not the balance of 135.
    EXPECT_EQ(TextOf(win.coinCounter.Get()), "15");
    const game::RaftBuilder& raft = *TheSession().Raft();
    // The first number is read from the raft, so the check holds whatever size the raft starts
    // with.
    EXPECT_EQ(TextOf(win.raftCounter.Get()), std::to_string(raft.CurrentSegmentCount()) + "/9");

    run.Frames(30);
    Tap(*win.playButton);
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    EXPECT_EQ(game::G::Instance()->Save().LevelID(), 6) << "the next level of the sequence";
    EXPECT_EQ(game::G::Instance()->Save().Coins(), 135);
    // Comparing the whole list also proves that the win window and the play windows are gone.
    EXPECT_EQ(Windows().VisibleNames(), std::vector<std::string>{"StartWindow"});
    // The window is looked up again instead of going through `start`, which was taken before the
    // next level was loaded.
    EXPECT_EQ(TextOf(Windows().GetWindow<ui::StartWindow>()->levelText.Get()), "Level 6");
    EXPECT_EQ(TextOf(Windows().GetWindow<ui::StartWindow>()->coinsText.Get()), "135")
        << "with the level's coins";
}

TEST_F(LevelThroughWindows, ALossShowsTheLoseWindowWhosePlayButtonTriesTheLevelAgain) {
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
    Tap(*Windows().GetWindow<ui::StartWindow>()->playButton);
    ASSERT_EQ(TheSession().GetState(), Session::State::Playing);
    // These four coins should appear in the lose window and yet be missing from the balance at the
    // end.
    TheSession().EarnCoins(4);
    run.Frames(20);

    // A bite: the raft window's front line drops at once, the trailing line follows, the bar shakes.
    ui::RaftWindow& raftWindow = *Windows().GetWindow<ui::RaftWindow>();
    engine::Image& line =
        *raftWindow.GetTransform().Find("Safe/Health/Line")->GetSceneObject().GetComponent<engine::Image>();
    engine::Image& back =
        *raftWindow.GetTransform().Find("Safe/Health/Back")->GetSceneObject().GetComponent<engine::Image>();
    // The fill before the bite is kept, because the trailing line must still show it just after
    // the damage.
    const float full = line.FillAmount();
    game::RaftBuilder& raft = *TheSession().Raft();
    raft.GetSegment(game::Segment::Middle)->DamagePart(1);
    const float bitten = raft.CurrentHealth() / static_cast<float>(raft.MaxHealth());
    EXPECT_LT(bitten, full);
    // No frame has run since the damage, so the front line must already be at the new health while
    // the trailing one has not moved.
    EXPECT_FLOAT_EQ(line.FillAmount(), bitten);
    EXPECT_FLOAT_EQ(back.FillAmount(), full);
    // Two frames on, the flash is still showing; after sixty more the trailing line has caught up
    // and is white again.
    run.Frames(2);
    EXPECT_EQ(back.color, (engine::Color{1, 0, 0, 1})) << "the trailing line flashes red";
    run.Frames(60);
    EXPECT_FLOAT_EQ(back.FillAmount(), bitten);
    EXPECT_EQ(back.color, (engine::Color{1, 1, 1, 1}));

    // Destroying the middle segment loses the level within the call: the state and the raft window
    // are checked with no frame in between.
    TheSession().Raft()->GetSegment(game::Segment::Middle)->Destroy();
    ASSERT_EQ(TheSession().GetState(), Session::State::Lost);
    EXPECT_FALSE(Visible("RaftWindow"));
    run.Frames(61);
    ASSERT_TRUE(Visible("LoseWindow"));
    ui::LoseWindow& lose = *Windows().GetWindow<ui::LoseWindow>();
    EXPECT_EQ(TextOf(lose.coinCounter.Get()), "4");

    run.Frames(30);
    Tap(*lose.playButton);
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    EXPECT_EQ(game::G::Instance()->Save().LevelID(), 5) << "the same level again";
    // The balance is the stored 120, not 124.
    EXPECT_EQ(game::G::Instance()->Save().Coins(), 120) << "coins are kept only on a win";
}

}  // namespace
}  // namespace ui_test
