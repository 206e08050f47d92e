/*
 * Runs the built game as a separate process without a window and judges it by its exit code, its
 * two output streams and the preferences file it leaves behind. Each test gets a fresh temporary
 * directory, and the runs inside one test share a data directory. An earlier run therefore makes
 * the record that a later one loads, clears or has to leave alone, so the order of runs within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "RunDriftwood.h"
#include "support/io/TemporaryDirectory.h"

namespace {

using app_test::Driftwood;
using app_test::GameRunResult;
using app_test::ReadAll;

class HeadlessGame : public ::testing::Test {
protected:
    support::testing::TemporaryDirectory temp;
    // Has to stay below temp: members are initialised in the order of their declaration, and this
    // one calls temp.Path().
    std::string data = temp.Path() + "/data";
};

TEST_F(HeadlessGame, TheFirstRunCreatesTheRecordAndTheSecondLoadsIt) {
    // Nothing creates the data directory beforehand, so this start cannot find a record and has to
    // make one.
    const GameRunResult first =
        Driftwood(temp, {"--headless", "--frames", "400", "--data-dir", data, "--seed", "3"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("Configs format: 1"), std::string::npos) << first.err;
    EXPECT_NE(first.err.find("New save created: level sequence 1.2.3."), std::string::npos);
    EXPECT_NE(first.out.find("session: Ready"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("windows shown: StartWindow"), std::string::npos);

    const GameRunResult second = Driftwood(temp, {"--headless", "--frames", "400", "--data-dir", data});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // These are the values of a record in which nothing has been won yet.
    EXPECT_NE(second.err.find("Save loaded: level 1 by id 1, coins 0, version 0.01"), std::string::npos)
        << second.err;
    // The load message alone would not rule out that a new save was made as well.
    EXPECT_EQ(second.err.find("New save created"), std::string::npos);
}

TEST_F(HeadlessGame, ALateRemoteConfigurationRunsTheTimeOut) {
    // The delay of 6 outlasts the game's wait for the configuration. The run gets 700 frames
    // instead of 400, so that the session can still become ready after that wait.
    const GameRunResult run =
        Driftwood(temp, {"--headless", "--frames", "700", "--data-dir", data, "--analytics-delay", "6"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Analytics remote config ready: False"), std::string::npos);
    EXPECT_NE(run.out.find("session: Ready"), std::string::npos) << run.out;
}

TEST_F(HeadlessGame, ResetProgressSaysWhatItDeletesThenDeletesIt) {
    // This short run is only there to leave a preferences file with both progress and settings in
    // it.
    ASSERT_EQ(Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data}).exitCode, 0);
    const GameRunResult reset = Driftwood(temp, {"--reset-progress", "--data-dir", data});
    ASSERT_EQ(reset.exitCode, 0) << reset.err;
    EXPECT_NE(reset.out.find("Deleting the stored progress in " + data +
                             "/preferences.json: completed, sequence, coins, version"),
              std::string::npos)
        << reset.out;
    const std::string stored = ReadAll(data + "/preferences.json");
    EXPECT_EQ(stored.find("completed"), std::string::npos) << stored;
    // ReadAll gives an empty text for a missing file, so the check above would also pass if the
    // whole file were gone. Finding a setting shows that only the progress keys were taken out.
    EXPECT_NE(stored.find("sound"), std::string::npos) << "settings are not progress";
    const GameRunResult again = Driftwood(temp, {"--reset-progress", "--data-dir", data});
    EXPECT_NE(again.out.find("nothing to delete"), std::string::npos);
    // With its progress keys gone, the file counts as having no save, although it still exists.
    const GameRunResult next = Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data});
    EXPECT_NE(next.err.find("New save created"), std::string::npos);
}

TEST_F(HeadlessGame, ADesignersBrokenResourceStopsWithOneLineNamingItAndANonZeroExit) {
    ASSERT_EQ(Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data}).exitCode, 0);
    // The text of a good record, compared after each broken start to show that a failing run
    // writes nothing to it.
    const std::string stored = ReadAll(data + "/preferences.json");
    // Both packs are well formed, so that a catalogue built from them has just the one fault its
    // case is about.
    const std::string normalPack = R"({"Levels": [{"ID": 4}, {"ID": 5, "IsBonus": true}]})";
    const std::string tutorialPack = R"({"IsTutorial": true, "Levels": [{"ID": 1}, {"ID": 2}, {"ID": 3}]})";
    // `file` is a path below a resource directory, `text` is what gets written there, and `line`
    // is the start of the expected message after the "driftwood: " prefix.
    const struct {
        const char* name;
        const char* file;
        std::string text;
        const char* line;
    } cases[] = {
        {"malformed catalogue", "Data/LevelSettings.json", "{\"DefaultSequence\": [4, 5",
         "Data/LevelSettings.json: parse error at line 1"},
        {"empty default sequence", "Data/LevelSettings.json",
         R"({"DefaultSequence": [], "SetOfLevelPacks": [)" + tutorialPack + ", " + normalPack + "]}",
         "Data/LevelSettings.json: /DefaultSequence: empty: no level can follow the tutorial"},
        {"no normal level to reshuffle", "Data/LevelSettings.json",
         R"({"DefaultSequence": [5], "SetOfLevelPacks": [)" + tutorialPack +
             R"(, {"Levels": [{"ID": 5, "IsBonus": true}]}]})",
         "Data/LevelSettings.json: /SetOfLevelPacks: no normal level"},
        {"camera template without main cameras", "Camera.json",
         R"({"name": "Camera", "components": [{"type": "CameraManager"}]})",
         "Camera: CameraManager: main camera 0 out of range (0 main cameras)"},
        {"window template without its controller", "Windows.json",
         R"({"name": "Windows", "components": [{"type": "Canvas"}, {"type": "GameWindowFlow"}]})",
         "Windows: GameWindowFlow: its object \"Windows\" has no WindowsController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string broken = temp.Path() + "/broken";
        // Clears the file of the previous case. A broken catalogue left here would stop the camera
        // case before its own fault could show.
        std::filesystem::remove_all(broken);
        std::filesystem::create_directories(std::filesystem::path(broken + "/" + c.file).parent_path());
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before the game reads it.
        std::ofstream(broken + "/" + c.file) << c.text;
        // The broken directory comes first and wins over the two after it. They supply all the
        // other resources, so a single replaced file is the only difference from a normal start.
        const GameRunResult run = Driftwood(
            temp, {"--headless", "--frames", "400", "--data-dir", data, "--resources", broken, "--resources",
                   std::string(DW_SOURCE_DIR) + "/assets/Resources", "--resources", DW_BUILD_RESOURCES});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(std::string("driftwood: ") + c.line), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(data + "/preferences.json"), stored);
    }
}

}  // namespace
