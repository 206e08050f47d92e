/*
 * Runs the game with command-line flags through Driftwood and judges each run by its exit code,
 * its printed text and the files it leaves. Under autoplay the output is one JSON line per level
 * and then a summary line, so the tests parse the lines by position. The replay tests record a run
 * first and then play that file back, either as it was written or after editing its JSON. The last
 * test does the same for the balance report, which has a line per level id and no summary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunDriftwood.h"
#include "support/io/TemporaryDirectory.h"

namespace {

using app_test::Driftwood;
using app_test::GameRunResult;
using app_test::OutputLines;

class Autoplay : public ::testing::Test {
protected:
    // Has to stay the first member: the two paths below are built from it, and members are
    // initialised in the order they are declared.
    support::testing::TemporaryDirectory temp;
    std::string data = temp.Path() + "/data";
    std::string recording = temp.Path() + "/run.json";
};

TEST_F(Autoplay, PrintsALinePerLevelThenASummaryAndAdvancesTheRecordOnWins) {
    // The data directory does not exist yet, so the run begins with no stored record and the first
    // line has to be level 1.
    const GameRunResult run = Driftwood(temp, {"--headless", "--autoplay", "--levels", "2", "--seed", "4",
                                               "--data-dir", data, "--analytics-delay", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    // Two level lines and the summary.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // The level the next line should carry. If the first level is won and the second lost, the
    // lines say 1 and 2 and the summary 2; if both are lost, they say 1, 1 and the summary 1.
    std::int32_t expectedLevel = 1;
    for (std::size_t i = 0; i < 2; ++i) {
        const nlohmann::json line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line.at("level"), expectedLevel) << lines[i];
        EXPECT_TRUE(line.at("outcome") == "won" || line.at("outcome") == "lost") << lines[i];
        EXPECT_GE(line.at("coins").get<int>(), 0);
        EXPECT_GT(line.at("time").get<double>(), 0);
        EXPECT_GT(line.at("objects").get<int>(), 0) << "the world's objects as the level starts";
        // A lost level is played again; a won one moves the record on.
        if (line.at("outcome") == "won") ++expectedLevel;
    }
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("id"), 1) << "a new player starts with the tutorial";
    const nlohmann::json summary = nlohmann::json::parse(lines[2]).at("summary");
    EXPECT_EQ(summary.at("levels"), 2);
    // The summary names the level to be played next, so a win on the last line already counts
    // here.
    EXPECT_EQ(summary.at("level"), expectedLevel);
    EXPECT_EQ(summary.at("won").get<int>() + summary.at("lost").get<int>(), 2);
    EXPECT_GT(summary.at("objects").get<int>(), 0);

    // The same data directory as before, so this run finds the record that the first one stored.
    const GameRunResult again = Driftwood(temp, {"--headless", "--autoplay", "--levels", "1", "--seed", "4",
                                                 "--data-dir", data, "--analytics-delay", "0"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(nlohmann::json::parse(OutputLines(again.out).at(0)).at("level"), expectedLevel)
        << "the next run goes on from the stored record";
}

TEST_F(Autoplay, AReplayReproducesItsRecordedRunLineForLineAndLeavesTheProgressAlone) {
    // Four levels and a summary make the five lines asked for below.
    const GameRunResult recorded = Driftwood(temp, {"--headless", "--autoplay", "--levels", "4", "--seed",
                                                    "11", "--data-dir", data, "--record", recording});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    ASSERT_EQ(OutputLines(recorded.out).size(), 5u) << recorded.out;
    // Read before the replay, so that the comparison at the end shows whether the replay changed
    // it.
    const std::string progress = app_test::ReadAll(data + "/preferences.json");

    // From another data directory: a replay takes its start from the recording.
    const GameRunResult replayed =
        Driftwood(temp, {"--replay", recording, "--data-dir", temp.Path() + "/other"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    // The replay was given neither seed nor level count, yet the whole text has to match, the
    // printed times included.
    EXPECT_EQ(replayed.out, recorded.out);
    EXPECT_EQ(app_test::ReadAll(data + "/preferences.json"), progress);
}

TEST_F(Autoplay, AReplayThatDoesNotPlayAsRecordedSaysWhereItDiffers) {
    const GameRunResult recorded = Driftwood(temp, {"--headless", "--autoplay", "--levels", "2", "--seed",
                                                    "11", "--data-dir", data, "--record", recording});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    // Kept in memory because the file is overwritten twice below; both altered recordings start
    // from this copy.
    const nlohmann::json log = nlohmann::json::parse(app_test::ReadAll(recording));

    nlohmann::json otherResult = log;
    otherResult.at("results").at(1) = R"({"level": 2, "id": 2, "outcome": "lost"})";
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // game opens it.
    std::ofstream(recording) << otherResult.dump();
    const GameRunResult replayed = Driftwood(temp, {"--replay", recording});
    EXPECT_EQ(replayed.exitCode, 1);
    EXPECT_NE(replayed.err.find(
                  "the replay differs from its recording at line 2: recorded {\"level\": 2, \"id\": 2, "
                  "\"outcome\": \"lost\"}, replayed " +
                  OutputLines(recorded.out).at(1)),
              std::string::npos)
        << replayed.err;

    // Without the touches after the first level's start the tutorial never sees a throw, so its clock
    // never starts.
    nlohmann::json fewerTouches = log;
    auto& input = fewerTouches.at("input");
    // Makes sure that the cut below stays within the array and removes a good part of the input.
    ASSERT_GT(input.size(), 40u);
    // Keeps only the first four input entries.
    input.erase(input.begin() + 4, input.end());
    std::ofstream(recording) << fewerTouches.dump();
    const GameRunResult stuck = Driftwood(temp, {"--replay", recording});
    EXPECT_EQ(stuck.exitCode, 1);
    EXPECT_NE(stuck.err.find("the replay differs from its recording: level 1 did not end"), std::string::npos)
        << stuck.err;
}

TEST_F(Autoplay, TheBotSkillReachesTheBotAndIsKeptWithinItsScale) {
    // The same seed and level played by a beginner and by an expert: the throws differ, so the
    // level's line does.
    std::vector<std::string> lines;
    // Each skill gets its own data directory; with a shared one, the second run could start from
    // the record of the first and differ for that reason alone.
    for (const char* skill : {"0", "1"}) {
        const GameRunResult run =
            Driftwood(temp, {"--headless", "--autoplay", "--levels", "1", "--seed", "4", "--bot-skill", skill,
                             "--data-dir", temp.Path() + "/" + skill});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        lines.push_back(OutputLines(run.out).at(0));
    }
    EXPECT_NE(lines[0], lines[1]);

    // One value just below 0 and one above 1. A value off the scale has to end the run with an
    // error that names the flag, so clamping it silently would fail here.
    for (const char* outside : {"-0.1", "1.5"}) {
        const GameRunResult run = Driftwood(temp, {"--headless", "--autoplay", "--bot-skill", outside});
        EXPECT_NE(run.exitCode, 0) << outside;
        EXPECT_NE(run.err.find("--bot-skill"), std::string::npos) << run.err;
    }
}

TEST_F(Autoplay, ABrokenReplayFileIsOneLineNamingIt) {
    // Valid JSON with a version but no seed, so the error has to come from the missing key and not
    // from the parser.
    std::ofstream(recording) << "{\"version\": 1}";
    const GameRunResult replayed = Driftwood(temp, {"--replay", recording});
    EXPECT_EQ(replayed.exitCode, 1);
    EXPECT_NE(replayed.err.find(recording), std::string::npos) << replayed.err;
    EXPECT_NE(replayed.err.find("no \"seed\""), std::string::npos) << replayed.err;
}

}  // namespace

namespace {

TEST(Balance, PlaysEveryLevelOfTheCatalogueOnItsOwnScratchRecordAndReportsEach) {
    support::testing::TemporaryDirectory temp;
    const std::string data = temp.Path() + "/data";
    // One run per level keeps the test short and fixes what the rate below can be.
    const GameRunResult run = Driftwood(temp, {"--headless", "--balance", "--runs", "1", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json catalogue = nlohmann::json::parse(
        app_test::ReadAll(std::string(DW_SOURCE_DIR) + "/assets/Resources/Data/LevelSettings.json"));
    // The ids in catalogue order, each kept at its first place only: packs holding 1, 2, 3 and
    // then 3, 4 would give 1, 2, 3, 4.
    std::vector<int> expected;
    for (const auto& pack : catalogue.at("SetOfLevelPacks"))
        for (const auto& level : pack.at("Levels"))
            if (std::find(expected.begin(), expected.end(), level.at("ID").get<int>()) == expected.end())
                expected.push_back(level.at("ID"));
    std::vector<int> reported;
    for (const std::string& line : OutputLines(run.out)) {
        const nlohmann::json balance = nlohmann::json::parse(line);
        reported.push_back(balance.at("id"));
        EXPECT_EQ(balance.at("runs"), 1) << line;
        // With a single run the rate is 0 of 1 or 1 of 1, both exact as doubles, so comparing with
        // == is sound.
        const double rate = balance.at("winRate");
        EXPECT_TRUE(rate == 0 || rate == 1) << line;
        EXPECT_GE(balance.at("meanCoins").get<double>(), 0) << line;
        EXPECT_GE(balance.at("meanSegments").get<double>(), 0) << line;
    }
    // Comparing the vectors checks the order and the count as well, so a level that is missing,
    // repeated or out of place fails.
    EXPECT_EQ(reported, expected) << "each level once, tutorial first, in the catalogue's order";
    EXPECT_FALSE(std::filesystem::exists(data + "/preferences.json"))
        << "the player's progress is not touched";
}

}  // namespace
