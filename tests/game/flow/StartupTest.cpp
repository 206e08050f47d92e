/*
 * Runs start-up from the loader scene or from the game scene alone, and checks the order and
 * duration of its steps, the loader's bar and the single line reported when an input is bad. The
 * order is read from the captured log: ExpectStartupOrder finds each expected text with LineOf and
 * requires growing positions. The tests steer the run through GameRun's options, such as the delay
 * of the remote configuration, replaced files and stored progress, and then wait for the session
 * to be ready or for start-up to fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdk/OfflineAttributionSdk.h"
#include "engine/ui/Image.h"
#include "game/flow/GameRun.h"
#include "game/flow/Loader.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/framework/WindowsController.h"

namespace game {
namespace {

using testing::GameRun;

// The index of the first log line containing `text`, or -1.
std::ptrdiff_t LineOf(const support::PlatformLog::Capture& log, const std::string& text) {
    const auto& lines = log.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// The start-up's lines, in the order it runs its steps.
const std::vector<std::string> STARTUP_ORDER = {
    "Configs format: 1",
    "New save created: level sequence 1.2.3.",
    "Social SDK (offline): Init",
    "Analytics SDK (offline): Initialize",
    "Analytics remote config ready: ",
    "Attribution SDK (offline): Connect",
    "window show ID=LoadWindow (LoadWindow)",
    "window hide ID=LoadWindow (LoadWindow)",
    "window show ID=StartWindow (StartWindow)",
};

void ExpectStartupOrder(const support::PlatformLog::Capture& log) {
    // LineOf also answers -1 for a missing line, and -1 is not greater than -1, so even a missing
    // first line fails the check.
    std::ptrdiff_t previous = -1;
    for (const std::string& text : STARTUP_ORDER) {
        const std::ptrdiff_t at = LineOf(log, text);
        EXPECT_GT(at, previous) << "\"" << text << "\" missing or out of order";
        // A missing line must not lower the mark. With positions 4, -1, 9 the second check fails,
        // the mark stays at 4 and the third passes, so one gap is reported once and later lines
        // are still held to the order.
        previous = std::max(previous, at);
    }
}

TEST(Startup, ThroughTheLoaderEndsWithTheSessionReadyAndTheLoaderSceneGone) {
    struct Case {
        double analyticsDelay;
        const char* ready;
        double minSeconds, maxSeconds;  // game time at Ready
    };
    // Four bar moves of the loading window take 2 s; the loader's own bar takes a few tenths; a late
    // remote configuration holds start-up for the 5 s time-out.
    const Case cases[] = {{0.5, "True", 2.5, 5.0}, {7.0, "False", 7.0, 9.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.analyticsDelay);
        GameRun run({.analyticsDelay = c.analyticsDelay});
        run.world.Scenes().LoadAsync(LOADER_SCENE);
        std::vector<float> bar;
        // The condition doubles as a probe: each time it is evaluated it records the bar's amount.
        // The loader does not exist until its scene has loaded and may not have its view yet, so
        // both are tested before the amount is read.
        ASSERT_TRUE(run.RunUntil([&] {
            if (Loader* loader = Loader::Instance(); loader && loader->View())
                bar.push_back(loader->View()->Amount());
            return run.State() == Session::State::Ready;
        })) << Startup::FailureLine();
        EXPECT_FALSE(Startup::Failed());
        ExpectStartupOrder(run.log);
        EXPECT_TRUE(run.log.Contains(std::string("Analytics remote config ready: ") + c.ready));
        // A delay of 0.5 s runs out by itself, so the least time is 0.5 + 2 = 2.5 s. A delay of 7
        // s is cut off by the time-out, so there the least is 5 + 2 = 7 s, a sum that only happens
        // to equal the delay. Both upper limits leave another 2.5 s for the loader's bar and the
        // loading.
        EXPECT_GE(run.GameTime(), c.minSeconds);
        EXPECT_LE(run.GameTime(), c.maxSeconds);

        // Ready can come before the loader scene is gone, so two frames are allowed for its unload
        // before the scenes are counted.
        run.Frames(2);
        EXPECT_EQ(run.world.Scenes().LoadedCount(), 1);
        EXPECT_TRUE(run.world.Scenes().IsLoaded(GAME_SCENE));
        // Equal neighbours count as sorted, so the bar may rest between two samples but may not
        // fall back.
        EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << "the bar only moves forward";
        // The search compares floats exactly, so the bar has to land on each of these values in
        // some sample; sweeping past 0.7 is not enough.
        for (float stop : {0.25f, 0.5f, 0.7f, 1.0f})
            EXPECT_NE(std::find(bar.begin(), bar.end(), stop), bar.end()) << "the bar stops at " << stop;
        EXPECT_EQ(ui::ControllerOf(*game::G::Instance()).VisibleNames(),
                  std::vector<std::string>{"StartWindow"});
        EXPECT_EQ(G::Instance()->Save().LevelID(), 1);
        engine::Transform* fill = Loader::Instance()->GetTransform().Find("Canvas/Bar/Fill");
        ASSERT_NE(fill, nullptr) << "the loader's object survived the unload of its scene";
        EXPECT_EQ(fill->GetSceneObject().GetComponent<engine::Image>()->FillAmount(), 1)
            << "the bar's image is full";
        EXPECT_FALSE(fill->GetSceneObject().ActiveInHierarchy())
            << "the loader's screen no longer covers the game";
    }
}

TEST(Startup, TheGameSceneAloneStartsThroughTheNullLoader) {
    for (const auto& [delay, ready] : {std::pair{0.0, "True"}, std::pair{7.0, "False"}}) {
        SCOPED_TRACE(delay);
        GameRun run({.analyticsDelay = delay});
        run.world.Scenes().LoadAsync(GAME_SCENE);
        ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << Startup::FailureLine();
        // No loader scene was loaded, so there is no Loader, yet the same order of log lines is
        // required as on the route through it.
        EXPECT_EQ(Loader::Instance(), nullptr);
        ExpectStartupOrder(run.log);
        EXPECT_TRUE(run.log.Contains(std::string("Analytics remote config ready: ") + ready));
        EXPECT_EQ(run.world.Scenes().LoadedCount(), 1) << "nothing to unload";
    }
}

TEST(Startup, WhileTheGameIsHiddenTheAnalyticsTimeOutStandsStill) {
    // The delay is far beyond the time-out, so the configuration can become ready only through the
    // time-out, which logs False.
    GameRun run({.analyticsDelay = 100});
    run.world.Scenes().LoadAsync(GAME_SCENE);
    ASSERT_TRUE(run.RunUntil([&] { return run.log.Contains("Analytics SDK (offline): Initialize"); }));
    G::Instance()->OnHideGame(false);
    // Eight seconds are longer than the time-out of five, so a time-out that counted real frames
    // would have run out in this wait.
    run.Frames(60 * 8);
    EXPECT_FALSE(run.log.Contains("Analytics remote config ready")) << "8 s of real frames, no game time";
    EXPECT_TRUE(run.log.Contains("OnHideGame: isGameShown False"));
    G::Instance()->OnHideGame(true);
    // After the return up to the full five seconds may still be left, so the limit is six seconds
    // of frames.
    ASSERT_TRUE(
        run.RunUntil([&] { return run.log.Contains("Analytics remote config ready: False"); }, 60 * 6));
}

TEST(Startup, EveryReturnFromTheBackgroundConnectsAttributionAgain) {
    GameRun run({.analyticsDelay = 0});
    auto attribution = std::make_unique<engine::OfflineAttributionSdk>();
    // The reference is taken before the pointer is moved away. The move hands over ownership but
    // leaves the object where it is, so its count can still be read.
    engine::OfflineAttributionSdk& sdk = *attribution;
    engine::Sdks::Install(std::move(attribution));
    run.world.Scenes().LoadAsync(GAME_SCENE);
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    EXPECT_EQ(sdk.ConnectCount(), 1);
    G::Instance()->OnApplicationPause(true);
    EXPECT_EQ(sdk.ConnectCount(), 1);
    G::Instance()->OnApplicationPause(false);
    // The second return has no pause before it and still connects: one connection at start-up plus
    // one for each call with false makes 3, while the call with true adds none.
    G::Instance()->OnApplicationPause(false);
    EXPECT_EQ(sdk.ConnectCount(), 3);
}

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    // A file that cannot be opened gives an empty text, so a before-and-after comparison also
    // notices a file that start-up creates.
    text << in.rdbuf();
    return text.str();
}

TEST(Startup, BadInputStopsWithOneLineNamingTheResourceAndLeavesTheStoredProgressAlone) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        // False leaves out the resources the build generates, which is how the configuration
        // bundle comes to be missing.
        bool withBuild;
        const char* line;
        // Only the window controller comes after the sound and vibration settings are read (and, on a
        // first start, written); the progress is never touched.
        bool settingsWritten = false;
    };
    // Level 99 stands in both the sequence and a pack, so the catalogue agrees with itself and
    // only the missing template can stop the load.
    const std::string catalogueWith99 =
        R"({"DefaultSequence": [4, 99], "SetOfLevelPacks": [{"Levels": [{"ID": 4}, {"ID": 99}]}]})";
    const Case cases[] = {
        {"malformed catalogue",
         {{"Data/LevelSettings.json", "{\"DefaultSequence\": [4,"}},
         true,
         "Data/LevelSettings.json: parse error at line 1"},
        {"catalogue of the wrong shape",
         {{"Data/LevelSettings.json", R"({"DefaultSequence": {}})"}},
         true,
         "Data/LevelSettings.json: /DefaultSequence: expected an array"},
        {"level id with no template",
         {{"Data/LevelSettings.json", catalogueWith99}},
         true,
         "Resource not found: Levels/Level99 (the template of level id 99 in Data/LevelSettings)"},
        {"level template without a Level",
         {{"Levels/Level5.json", R"({"name": "Level5"})"}},
         true,
         "Levels/Level5: the template of level id 5 has no Level component at its root"},
        {"broken level template",
         {{"Levels/Level6.json", R"({"name": "Level6", "components": [{"type": "Levle"}]})"}},
         true,
         "Levels/Level6.json: /components/0/type"},
        {"missing bundle", {}, false, "Resource not found: ext_config/configs/packed_bundle"},
        {"broken bundle",
         {{"ext_config/configs/packed_bundle.bytes", "not a bundle at all"}},
         true,
         "ext_config/configs/packed_bundle: broken configuration bundle: "},
        {"missing window controller template",
         {{"Scenes/Game.json", R"({"name": "Game", "components": [{"type": "G"}]})"}},
         true,
         "The template \"_windowsTemplate\" (\"\") is empty",
         true},
        {"window controller template without the game's windows",
         {{"Windows.json", R"({"name": "Windows", "components": [{"type": "WindowsController"}]})"}},
         true,
         "The template \"Windows\" of \"_windowsTemplate\" has no component of the type G needs",
         true},
        {"broken game scene", {{"Scenes/Game.json", "[]"}}, true, "Scenes/Game.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run({.files = c.files, .withBuild = c.withBuild, .stored = [](engine::Preferences& store) {
                         store.SetInt("completed", 5);
                         store.SetInt("coins", 40);
                         store.SetFloat("version", 0.01f);
                         store.SetString("sequence", "4.5.6.7.8.9.10.11.12.8");
                     }});
        // The text is taken before the scene loads, so whatever start-up writes to the file shows
        // up as a difference.
        const std::string before = FileText(run.preferences.Store().FilePath());
        run.world.Scenes().LoadAsync(LOADER_SCENE);
        run.RunUntilState(Session::State::Ready, 60 * 10);
        ASSERT_TRUE(Startup::Failed());
        // The expected text need only occur somewhere in the line, so a case can leave out the
        // detail that follows it, as after "broken configuration bundle: ".
        EXPECT_NE(Startup::FailureLine().find(c.line), std::string::npos) << Startup::FailureLine();
        EXPECT_EQ(Startup::FailureLine().find('\n'), std::string::npos);
        EXPECT_EQ(run.State(), Session::State::Idle);
        // The extra frames give a late write, made after the failure was reported, the chance to
        // show in the checks below.
        run.Frames(2);
        // In these cases the file does change, because the sound and vibration settings are added,
        // so the progress is compared key by key and not as text. The "sound" key also shows that
        // start-up got as far as those settings.
        if (c.settingsWritten) {
            const engine::Preferences& store = run.preferences.Store();
            EXPECT_EQ(store.GetInt("completed"), 5);
            EXPECT_EQ(store.GetInt("coins"), 40);
            EXPECT_EQ(store.GetString("sequence"), "4.5.6.7.8.9.10.11.12.8");
            EXPECT_TRUE(store.HasKey("sound"));
        } else {
            EXPECT_EQ(FileText(run.preferences.Store().FilePath()), before);
        }
    }
}

}  // namespace
}  // namespace game
