// The game on a prepared preferences file: values of another type than the record reads, counts at
// the top of their range, and a data directory that takes no writes. Nothing stored is lost to a
// repair or silently read as 0, and a run never claims progress the file does not hold.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "RunDriftwood.h"
#include "support/io/TemporaryDirectory.h"

namespace {

using app_test::Driftwood;
using app_test::GameRunResult;
using app_test::OutputLines;
using app_test::ReadAll;

class StoredProgress : public ::testing::Test {
protected:
    support::testing::TemporaryDirectory temp;
    std::string data = temp.Path() + "/data";
    std::string file = data + "/preferences.json";

    // A record made by a first start, with `changes` merged over it.
    void Prepare(const nlohmann::json& changes) {
        ASSERT_EQ(Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data}).exitCode, 0);
        nlohmann::json stored = nlohmann::json::parse(ReadAll(file));
        // Only the keys named in `changes` are replaced: {"coins": 4} leaves the level and the
        // settings as the first start wrote them.
        stored.merge_patch(changes);
        // The unnamed stream closes at the end of the statement, so the next run sees the complete
        // file.
        std::ofstream(file) << stored.dump();
    }

    // Reads the file anew on each call, so the result is what is on disk now, not what Prepare
    // wrote.
    nlohmann::json Stored() const { return nlohmann::json::parse(ReadAll(file)); }

    std::vector<std::string> DamagedCopies() const {
        std::vector<std::string> names;
        // The order of the entries is unspecified, so tests first check how many copies there are
        // before they use one.
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.path().filename().string().rfind("preferences.json.damaged-", 0) == 0)
                names.push_back(entry.path().string());
        return names;
    }
};

// One case: `changes` is merged into a good record, and `storedAfter` lists only the keys whose
// stored values are to be checked after the run.
struct ReadableValue {
    const char* name;
    nlohmann::json changes;
    std::string progress;  // the game's "progress:" line
    nlohmann::json storedAfter;
};

// gtest finds this overload through the argument's namespace and prints the case name instead of
// the whole value.
void PrintTo(const ReadableValue& value, std::ostream* out) {
    *out << value.name;
}

// TEST_P needs a fixture that is also a parameter interface; the helpers come from StoredProgress.
class ReadableValues : public StoredProgress, public ::testing::WithParamInterface<ReadableValue> {};

TEST_P(ReadableValues, AreReadAsTheNumberTheySayAndStoredAgainWithTheirType) {
    Prepare(GetParam().changes);
    const GameRunResult run = Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(GetParam().progress), std::string::npos) << run.out << run.err;
    // A value that can be read must not send the file through the repair for damaged ones.
    EXPECT_TRUE(DamagedCopies().empty());
    const nlohmann::json stored = Stored();
    // JSON text and numbers never compare equal, so a level left as "2" would fail against 2. The
    // game has to write the number back.
    for (const auto& [key, value] : GetParam().storedAfter.items()) EXPECT_EQ(stored.at(key), value) << key;
}

// The first case also changes the coins, to show that a converted level leaves its neighbour
// alone. "-7" is a readable number and is raised to 0, which differs from a text that cannot be
// read at all. The names become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadableValues,
    ::testing::Values(
        ReadableValue{"LevelAsText",
                      {{"completed", "2"}, {"coins", 4}},
                      "progress: level 2 by id 2, coins 4",
                      {{"completed", 2}}},
        ReadableValue{"LevelAsWholeFloat",
                      {{"completed", 3.0}},
                      "progress: level 3 by id 3, coins 0",
                      {{"completed", 3}}},
        ReadableValue{"CoinsAsText", {{"coins", "5"}}, "progress: level 1 by id 1, coins 5", {{"coins", 5}}},
        ReadableValue{
            "NegativeCoinsAsText", {{"coins", "-7"}}, "progress: level 1 by id 1, coins 0", {{"coins", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreadableValue {
    const char* name;
    nlohmann::json changes;
    // The reason the game gives in brackets after "is damaged", naming the key and the value it
    // found.
    std::string fault;
};

void PrintTo(const UnreadableValue& value, std::ostream* out) {
    *out << value.name;
}

class UnreadableValues : public StoredProgress, public ::testing::WithParamInterface<UnreadableValue> {};

TEST_P(UnreadableValues, MakeTheFileCountAsDamagedAndKeptAsideNeverReadAsZero) {
    Prepare(GetParam().changes);
    // Read before the run, because afterwards this path holds the new record.
    const std::string was = ReadAll(file);
    const GameRunResult run = Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(
        run.err.find("Preferences file '" + file + "' is damaged (" + GetParam().fault + "); kept it as"),
        std::string::npos)
        << run.err;
    const std::vector<std::string> kept = DamagedCopies();
    ASSERT_EQ(kept.size(), 1u);
    // The copy has to match byte for byte, so that the player's values can still be recovered from
    // it.
    EXPECT_EQ(ReadAll(kept[0]), was);
    // With the damaged file out of the way, the game goes on with a fresh record instead of
    // stopping.
    EXPECT_NE(run.err.find("New save created"), std::string::npos);
}

// Text is accepted only if all of it is a whole number in range: " 5" fails for its space, and
// "2147483648" is one more than the largest 32-bit signed integer. A sequence that is no whole
// number gets a message with its own wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableValues,
    ::testing::Values(UnreadableValue{"FractionalLevel",
                                      {{"completed", 5.5}},
                                      "\"completed\" holds the fractional number 5.5, not a whole number"},
                      UnreadableValue{"WordsForCoins",
                                      {{"coins", "lots"}},
                                      "\"coins\" holds the text \"lots\", not a whole number"},
                      UnreadableValue{"PaddedLevel",
                                      {{"completed", " 5"}},
                                      "\"completed\" holds the text \" 5\", not a whole number"},
                      UnreadableValue{"LevelPastTheIntegers",
                                      {{"completed", "2147483648"}},
                                      "\"completed\" holds the text \"2147483648\", not a whole number"},
                      UnreadableValue{"FractionalSequence",
                                      {{"sequence", 1.5}},
                                      "\"sequence\" holds the fractional number 1.5, not a level sequence"}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays until at least one level is won; answers the summary.
nlohmann::json Autoplay(const support::testing::TemporaryDirectory& temp, const std::string& data,
                        GameRunResult& run) {
    // Callers also need the exit code and the output, so the run goes back through the reference.
    // The seed is fixed to make the games repeatable, and each caller still has to check that one
    // was won.
    run = Driftwood(temp, {"--headless", "--autoplay", "--levels", "3", "--seed", "8", "--data-dir", data,
                           "--analytics-delay", "0"});
    const std::vector<std::string> lines = OutputLines(run.out);
    // Without output the summary is a null value, so callers look at the exit code before they
    // read from it.
    if (lines.empty()) return {};
    return nlohmann::json::parse(lines.back()).at("summary");
}

TEST_F(StoredProgress, CoinsAndTheLevelNumberStopAtTheirMaximumAndSurviveTheNextStart) {
    // The level is already at the largest 32-bit signed integer and the coins are one below it. A
    // win would take the level to 2147483648, which does not fit, while the coins have room for
    // exactly one more.
    Prepare({{"completed", 2147483647}, {"coins", 2147483646}});
    GameRunResult run;
    const nlohmann::json summary = Autoplay(temp, data, run);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Without a win neither count would try to rise, and the checks below would prove nothing
    // about the limit.
    ASSERT_GE(summary.at("won").get<int>(), 1) << run.out;
    EXPECT_EQ(summary.at("level"), 2147483647);
    EXPECT_EQ(Stored().at("completed"), 2147483647);
    EXPECT_EQ(Stored().at("coins"), 2147483647);

    // The stored maximum has to count as readable too; one more would make the file damaged. The
    // id is left out of the expected text.
    const GameRunResult next = Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data});
    EXPECT_NE(next.out.find("progress: level 2147483647 by id"), std::string::npos) << next.out;
    EXPECT_NE(next.out.find("coins 2147483647"), std::string::npos) << next.out;
}

// A shell run with writes to regular files refused (a file size limit of 0, its signal ignored):
// the data directory takes nothing, as on a full disk; the output goes through the pipe.
TEST_F(StoredProgress, AnAutoplayRunWhoseProgressCannotBeStoredFailsAndItsSummaryTellsWhatIsStored) {
    // Merges nothing, so the record stands at level 1. This has to happen before the limit below,
    // which would refuse these writes too.
    Prepare(nlohmann::json::object());
    // Driftwood() is not used here because it sends errors to a regular file, which the limit
    // would also refuse; 2>&1 puts them in the pipe instead. The ignored signal is inherited by
    // the game, so a refused write comes back to it as an error rather than ending the process.
    // The paths stand in plain single quotes and so must not contain one.
    const std::string command = "trap '' XFSZ; ulimit -f 0; '" + std::string(DRIFTWOOD_PATH) +
                                "' --headless --autoplay --levels 3 --seed 6 --data-dir '" + data +
                                "' --analytics-delay 0 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, got);
    const int status = ::pclose(pipe);
    // The status carries an exit code only if the shell exited normally, so this comes before the
    // code is read.
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;

    // Errors and output share one stream here, so the summary is found by how its line begins, not
    // by its place. It stays null if no such line came.
    nlohmann::json summary;
    for (const std::string& line : OutputLines(out))
        if (line.rfind("{\"summary\"", 0) == 0) summary = nlohmann::json::parse(line).at("summary");
    ASSERT_FALSE(summary.is_null()) << out;
    // Only a win takes the run past the stored level, which is what makes the two differ.
    ASSERT_GE(summary.at("won").get<int>(), 1) << out;
    // The summary has to report the level in the file, which is still 1, and not the one reached
    // in memory.
    EXPECT_EQ(summary.at("level"), Stored().at("completed")) << out;
    EXPECT_EQ(Stored().at("completed"), 1);
    // The text stops before the reached level, since that number depends on how many games were
    // won.
    EXPECT_NE(out.find("driftwood: the progress could not be stored in " + file +
                       ": it holds level 1, the run "
                       "reached level "),
              std::string::npos)
        << out;
}

}  // namespace
