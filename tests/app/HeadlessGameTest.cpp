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
    std::string data = temp.Path() + "/data";
};

TEST_F(HeadlessGame, TheFirstRunCreatesTheRecordAndTheSecondLoadsIt) {
    const GameRunResult first =
        Driftwood(temp, {"--headless", "--frames", "400", "--data-dir", data, "--seed", "3"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("Configs format: 1"), std::string::npos) << first.err;
    EXPECT_NE(first.err.find("New save created: level sequence 1.2.3."), std::string::npos);
    EXPECT_NE(first.out.find("session: Ready"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("windows shown: StartWindow"), std::string::npos);

    const GameRunResult second = Driftwood(temp, {"--headless", "--frames", "400", "--data-dir", data});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.err.find("Save loaded: level 1 by id 1, coins 0, version 0.01"), std::string::npos)
        << second.err;
    EXPECT_EQ(second.err.find("New save created"), std::string::npos);
}

TEST_F(HeadlessGame, ALateRemoteConfigurationRunsTheTimeOut) {
    const GameRunResult run =
        Driftwood(temp, {"--headless", "--frames", "700", "--data-dir", data, "--analytics-delay", "6"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Analytics remote config ready: False"), std::string::npos);
    EXPECT_NE(run.out.find("session: Ready"), std::string::npos) << run.out;
}

TEST_F(HeadlessGame, ResetProgressSaysWhatItDeletesThenDeletesIt) {
    ASSERT_EQ(Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data}).exitCode, 0);
    const GameRunResult reset = Driftwood(temp, {"--reset-progress", "--data-dir", data});
    ASSERT_EQ(reset.exitCode, 0) << reset.err;
    EXPECT_NE(reset.out.find("Deleting the stored progress in " + data +
                             "/preferences.json: completed, sequence, coins, version"),
              std::string::npos)
        << reset.out;
    const std::string stored = ReadAll(data + "/preferences.json");
    EXPECT_EQ(stored.find("completed"), std::string::npos) << stored;
    EXPECT_NE(stored.find("sound"), std::string::npos) << "settings are not progress";
    const GameRunResult again = Driftwood(temp, {"--reset-progress", "--data-dir", data});
    EXPECT_NE(again.out.find("nothing to delete"), std::string::npos);
    const GameRunResult next = Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data});
    EXPECT_NE(next.err.find("New save created"), std::string::npos);
}

TEST_F(HeadlessGame, ABrokenCatalogueStopsWithOneLineAndANonZeroExit) {
    ASSERT_EQ(Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data}).exitCode, 0);
    const std::string stored = ReadAll(data + "/preferences.json");
    const std::string broken = temp.Path() + "/broken";
    std::filesystem::create_directories(broken + "/Data");
    std::ofstream(broken + "/Data/LevelSettings.json") << "{\"DefaultSequence\": [4, 5";
    const GameRunResult run = Driftwood(
        temp, {"--headless", "--frames", "100", "--data-dir", data, "--resources", broken, "--resources",
               std::string(DW_SOURCE_DIR) + "/assets/Resources", "--resources", DW_BUILD_RESOURCES});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("driftwood: Data/LevelSettings.json: parse error at line 1"), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadAll(data + "/preferences.json"), stored);
}

}  // namespace
