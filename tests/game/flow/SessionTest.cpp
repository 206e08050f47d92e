/*
 * Plays the game scene from its load to a win, a loss, a series of reloads or a failed load, and
 * checks the session state, the windows, the sounds and the stored progress on the way. AtLevel
 * prepares the level files and the stored progress, GameRun runs the world with them, and each
 * test loads the scene and waits before it touches anything. The session and the windows are
 * reached through the G singleton, so the helpers for them work only once the game scene has made
 * it. A reload replaces the level, which is why the tests fetch it again afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/GameRun.h"
#include "game/player/Player.h"
#include "game/player/RaftDestroyer.h"
#include "services/AudioManager.h"
#include "services/CameraManager.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/LoseWindow.h"
#include "ui/windows/StartWindow.h"
#include "ui/windows/WinWindow.h"

namespace game {
namespace {

using testing::GameRun;

// A short level: three seconds of level time, no sharks.
std::string ShortLevel(int id) {
    // The raw string is broken off around the id, so that id 5 gives the name "Level5".
    return R"({"name": "Level)" + std::to_string(id) + R"(", "components": [{"type": "Level",
        "spawn": {"ref": "SpawnLine"}, "duration": 3, "boardsOnStart": false, "islandSpeed": 30}],
        "children": [{"name": "SpawnLine", "position": [0, 0, 24]}, {"name": "Water", "components": [{"type": "WaterSurface"}]}]})";
}

GameRun::Options AtLevel(int levelNumber, std::string sequence) {
    GameRun::Options options;
    options.analyticsDelay = 0;
    // Ids 1 to 15 cover the tutorial's first level and each id in DEFAULT, whose highest is 13.
    for (int id = 1; id <= 15; ++id)
        options.files["Levels/Level" + std::to_string(id) + ".json"] = ShortLevel(id);
    // For level 1 nothing is stored and the sequence argument goes unused, which makes the run a
    // first start.
    if (levelNumber > 1)
        options.stored = [levelNumber, sequence](engine::Preferences& store) {
            store.SetInt("completed", levelNumber);
            store.SetInt("coins", 10);
            store.SetFloat("version", 0.01f);
            store.SetString("sequence", sequence);
        };
    return options;
}

const std::string DEFAULT = "4.5.6.7.9.10.11.12.8.13";

ui::WindowsController& Windows() {
    return ui::ControllerOf(*game::G::Instance());
}

Session& TheSession() {
    return G::Instance()->Session();
}

bool Visible(const std::string& name) {
    // The names are kept in a local so that begin, end and the found position all belong to the
    // same container.
    const auto names = Windows().VisibleNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::size_t Count(const support::PlatformLog::Capture& log, const std::string& text) {
    std::size_t count = 0;
    // The comparison adds 0 or 1, so this counts matching lines, and a line that holds the text
    // twice still counts once.
    for (const auto& line : log.Lines()) count += line.text.find(text) != std::string::npos;
    return count;
}

TEST(Session, TheFirstLevelShowsTheTutorialAndAWinAdvancesTheRecordWithTheCoinsEarnedBeforeTheWindowShows) {
    GameRun run(AtLevel(1, ""));
    run.world.Scenes().LoadAsync(GAME_SCENE);
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << Startup::FailureLine();
    Level& level = *TheSession().Level();
    EXPECT_EQ(level.Boards().size(), 1u) << "the first level's extra board";
    EXPECT_EQ(level.Boards().front()->GetTransform().Position(), glm::vec3(0, 0, 4));
    std::vector<std::int32_t> totals;
    TheSession().OnEarnCoins.Add([&](std::int32_t total) { totals.push_back(total); });

    Windows().GetOrCreateWindow<ui::StartWindow>()->PlayClick();
    EXPECT_EQ(TheSession().GetState(), Session::State::Playing);
    EXPECT_TRUE(Visible("TutorialWindow"));
    EXPECT_TRUE(Visible("PlayWindow"));
    EXPECT_TRUE(Visible("RaftWindow"));
    EXPECT_FALSE(TheSession().Raft()->IsMoving()) << "the tutorial window sets the raft moving";
    EXPECT_FALSE(TheSession().Raft()->GetComponent<RaftDestroyer>()->IsActive()) << "tutorial";
    services::CameraManager& camera = *services::CameraManager::Instance();
    // The cameras are compared by address: the active one must be the very component found at
    // Main/Play.
    EXPECT_EQ(
        camera.ActiveCamera(),
        camera.GetTransform().Find("Main/Play")->GetSceneObject().GetComponent<engine::VirtualCamera>());
    EXPECT_TRUE(services::AudioManager::Instance()->IsPlaying("gameBg"));
    EXPECT_FALSE(services::AudioManager::Instance()->IsPlaying("menuBg"));

    // The tutorial holds the level clock and the raft until the first shot.
    run.Frames(30);
    EXPECT_TRUE(level.IsTimerPause());
    level.Player()->OnShoot.Raise();
    EXPECT_FALSE(level.IsTimerPause());
    EXPECT_TRUE(TheSession().Raft()->IsMoving());

    TheSession().EarnCoins(3);
    TheSession().EarnCoins(5);
    // The event carries the running total and not the amount added: 3, then 3 + 5 = 8.
    EXPECT_EQ(totals, (std::vector<std::int32_t>{3, 8}));
    // The limit is 300 frames, five seconds at 60 frames a second, against a level of three
    // seconds whose clock has only just been released.
    ASSERT_TRUE(run.RunUntilState(Session::State::Won, 60 * 5));
    // The record is read before the win window is up, so saving must not depend on that window
    // being shown or clicked. The store began empty, so its 8 coins are exactly the 3 and 5 earned
    // above.
    EXPECT_EQ(run.preferences.Store().GetInt("completed"), 2) << "written at once";
    EXPECT_EQ(run.preferences.Store().GetInt("coins"), 8);
    EXPECT_FALSE(Visible("WinWindow"));
    EXPECT_FALSE(Visible("PlayWindow"));
    run.Frames(60);
    EXPECT_TRUE(Visible("WinWindow")) << "after 1.0 s";
    EXPECT_TRUE(services::AudioManager::Instance()->IsPlaying("victory"));

    // The click leads to the next level, so from here on the state is read through G again and not
    // through `level`, which refers to the level just won.
    Windows().GetOrCreateWindow<ui::WinWindow>()->PlayClick();
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    EXPECT_EQ(G::Instance()->Save().LevelID(), 2);
    EXPECT_EQ(TheSession().GetEarnedCoins(), 0);
    EXPECT_EQ(Windows().VisibleNames(), std::vector<std::string>{"StartWindow"});
}

TEST(Session, ALossWritesNothingAndTheNextLoadStartsFromNoCoins) {
    GameRun run(AtLevel(5, DEFAULT));
    run.world.Scenes().LoadAsync(GAME_SCENE);
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << Startup::FailureLine();
    ASSERT_EQ(G::Instance()->Save().LevelID(), 5);
    Windows().GetOrCreateWindow<ui::StartWindow>()->PlayClick();
    RaftBuilder& raft = *TheSession().Raft();
    EXPECT_TRUE(raft.IsMoving());
    EXPECT_TRUE(raft.GetComponent<RaftDestroyer>()->IsActive()) << "after the tutorial";
    EXPECT_FALSE(Visible("TutorialWindow"));
    TheSession().EarnCoins(4);
    run.Frames(30);

    // No frame runs between this call and the checks below, so destroying the middle segment has
    // to end the level, stop the raft and switch off its destroyer within the call itself.
    raft.GetSegment(Segment::Middle)->Destroy();
    EXPECT_EQ(TheSession().GetState(), Session::State::Lost);
    EXPECT_FALSE(TheSession().Level()->IsPlaying());
    EXPECT_FALSE(raft.IsMoving());
    EXPECT_FALSE(raft.GetComponent<RaftDestroyer>()->IsActive());
    // The two waits bracket a delay of one second: after 59 frames (0.98 s) the window is still
    // hidden, and after 61 (1.02 s) it shows.
    run.Frames(59);
    EXPECT_FALSE(Visible("LoseWindow"));
    run.Frames(2);
    EXPECT_TRUE(Visible("LoseWindow"));
    EXPECT_NEAR(TheSession().Level()->Player()->GetTransform().LocalPosition().y, -1.2f, 0.05f)
        << "the player sinks with its death";
    // The 4 coins earned in the lost level are dropped: the store still holds 10 and not 14, and
    // the level number has not moved.
    EXPECT_EQ(run.preferences.Store().GetInt("completed"), 5);
    EXPECT_EQ(run.preferences.Store().GetInt("coins"), 10);

    Windows().GetOrCreateWindow<ui::LoseWindow>()->PlayClick();
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    EXPECT_EQ(G::Instance()->Save().LevelID(), 5) << "the same level again";
    EXPECT_EQ(G::Instance()->Save().Coins(), 10);
    EXPECT_EQ(TheSession().GetEarnedCoins(), 0);
}

TEST(Session, AfterSeveralReloadsOnePressOfPlayStartsTheLevelOnce) {
    GameRun run(AtLevel(5, DEFAULT));
    run.world.Scenes().LoadAsync(GAME_SCENE);
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    G::Instance()->Restart();
    run.Frames(10);
    G::Instance()->PlayNext();  // while loading: the load under way stops
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    G::Instance()->Restart();
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    run.Frames(2);
    // Four loads begin but only three finish: the first one, the one PlayNext starts after cutting
    // off the first Restart, and the one from the last Restart.
    EXPECT_EQ(Count(run.log, "Level 5 ready"), 3u);
    EXPECT_EQ(run.world.FindFirst<Level>(), TheSession().Level()) << "one level, the others destroyed";
    Windows().GetOrCreateWindow<ui::StartWindow>()->PlayClick();
    // A listener left over from an earlier load would answer the same press and show the window
    // again, so the line may appear only once.
    EXPECT_EQ(Count(run.log, "window show ID=PlayWindow (PlayWindow)"), 1u);
    EXPECT_TRUE(TheSession().Raft()->IsMoving());
}

TEST(Session, ALevelWithoutAPlayerTemplateStopsTheLoadWithOneLine) {
    GameRun::Options options = AtLevel(1, "");
    // This replaces the player's template with a valid object that has no components, so the file
    // itself can be read and the failure comes only when the level needs its player.
    options.files["Player.json"] = R"({"name": "Player"})";
    GameRun run(std::move(options));
    run.world.Scenes().LoadAsync(GAME_SCENE);
    // Ready is not expected here, so the answer of the wait is ignored and Startup::Failed
    // decides.
    run.RunUntilState(Session::State::Ready, 60 * 10);
    ASSERT_TRUE(Startup::Failed());
    EXPECT_EQ(Startup::FailureLine(), "Levels/Level1: the level made no player (template \"Player\")");
}

}  // namespace
}  // namespace game
