/*
 * Checks how the command line and the environment decide what is played and which record it
 * touches. Runs without --data-dir find the player's directory through XDG_DATA_HOME, which
 * Environment points into the temporary directory, so the record of whoever runs the tests stays
 * out of it. The file named by `player` is then watched: it has to keep its text or must not
 * appear at all. The JSON lines of bot runs tell which levels were played and in what order.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunDriftwood.h"
#include "support/io/TemporaryDirectory.h"

namespace {

using app_test::Driftwood;
using app_test::GameRunResult;
using app_test::ReadAll;

class Launch : public ::testing::Test {
protected:
    support::testing::TemporaryDirectory temp;
    // The player's own data directory, as a run without --data-dir finds it.
    std::string home = temp.Path() + "/xdg";
    // The game adds its own "driftwood" directory below XDG_DATA_HOME, so passing home +
    // "/driftwood" as --data-dir reaches this same file.
    std::string player = home + "/driftwood/preferences.json";
    std::string Environment(const std::string& display) const {
        // Removes the display settings inherited from the session that runs the tests, as the game
        // would otherwise open a window on a desktop machine. `display` goes in unquoted, so it
        // has to be empty or a plain NAME=value.
        return "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=" +
               app_test::Quoted(home) + " " + display;
    }
};

TEST_F(Launch, WithoutADisplayTheWindowedGameSaysSoAndTheBotPlaysThreeLevelsOnACopyOfTheProgress) {
    // A player who stands at level id 2, then runs on machines without a screen.
    ASSERT_EQ(
        Driftwood(temp, {"--headless", "--frames", "1", "--level", "2", "--data-dir", home + "/driftwood"})
            .exitCode,
        0);
    // Taken before the loop, so that both passes are compared with the same untouched text.
    const std::string progress = ReadAll(player);
    // The bot plays on a copy, so a game that holds the player's directory does not stand in its way.
    const int held = ::open((home + "/driftwood/driftwood.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    // The lock lasts until the descriptor is closed after the loop. O_CLOEXEC keeps the started
    // games from inheriting the descriptor, so they meet the lock as strangers, just as they would
    // with another running game.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The first pass names no display at all, the second names one that is expected not to answer.
    // Both have to end in the same fallback.
    for (const std::string display : {"", "DISPLAY=:97"}) {
        const GameRunResult run = Driftwood(temp, {"--seed", "5"}, Environment(display));
        ASSERT_EQ(run.exitCode, 0) << display << "\n" << run.err;
        const std::vector<std::string> said = app_test::OutputLines(run.err);
        ASSERT_FALSE(said.empty());
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with".
        EXPECT_EQ(said.front().rfind("No display found (", 0), 0u) << run.err;
        EXPECT_NE(said.front().find("): playing 3 levels headless with the bot instead"), std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find("[info]"), std::string::npos) << "the log's info lines stay back\n" << run.err;
        const std::vector<std::string> lines = app_test::OutputLines(run.out);
        // One line for each of the three levels, then the summary as lines[3].
        ASSERT_EQ(lines.size(), 4u) << run.out;
        EXPECT_EQ(nlohmann::json::parse(lines[0]).at("id"), 2) << "the bot starts where the player stands";
        EXPECT_EQ(nlohmann::json::parse(lines[3]).at("summary").at("levels"), 3);
        EXPECT_EQ(ReadAll(player), progress) << "the player's progress is not touched";
    }
    ::close(held);
}

TEST_F(Launch, LevelStartsAtACatalogueIdOnAScratchRecordUnlessADataDirIsGiven) {
    const GameRunResult scratch =
        Driftwood(temp, {"--headless", "--frames", "300", "--level", "7"}, Environment(""));
    ASSERT_EQ(scratch.exitCode, 0) << scratch.err;
    EXPECT_NE(scratch.out.find("progress: level 7 by id 7"), std::string::npos) << scratch.out;
    // Without --data-dir the chosen level is played on a scratch record, so the player's file must
    // not even be created.
    EXPECT_FALSE(std::filesystem::exists(player)) << ReadAll(player);

    const std::string given = temp.Path() + "/given";
    const GameRunResult kept =
        Driftwood(temp, {"--headless", "--frames", "300", "--level", "3", "--data-dir", given});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_NE(kept.out.find("progress: level 3 by id 3"), std::string::npos) << kept.out;
    // Runs without --level, so level 3 can only come from the record that the run before it
    // stored.
    const GameRunResult next = Driftwood(temp, {"--headless", "--frames", "300", "--data-dir", given});
    EXPECT_NE(next.out.find("progress: level 3 by id 3"), std::string::npos) << "the given record keeps it\n"
                                                                             << next.out;
}

TEST_F(Launch, ALevelOfTheDefaultOrderGoesOnToTheNextOneOfThatOrderWhenItIsWon) {
    // The shipped order runs 4, 5, 6, 7, 9, 10, 11, 12, 8, 13 after the three tutorial levels.
    const struct {
        // Level 5 is followed by 6, which counting up would also give. Level 12 is followed by 8,
        // where counting up would give 13, so this case shows that the catalogue's order is used.
        const char* id;
        int next;
    } cases[] = {{"5", 6}, {"12", 8}};
    for (const auto& c : cases) {
        // A directory for each case, /given5 and /given12, so that the second does not start from
        // the first one's progress.
        const std::string given = temp.Path() + "/given" + c.id;
        // Two levels are played because the second line of output shows where the win led. The
        // fixed seed and bot skill are there to make the win repeatable.
        const GameRunResult run = Driftwood(temp, {"--headless", "--autoplay", "--levels", "2", "--seed", "4",
                                                   "--bot-skill", "1", "--level", c.id, "--data-dir", given});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = app_test::OutputLines(run.out);
        ASSERT_EQ(lines.size(), 3u) << run.out;
        const nlohmann::json first = nlohmann::json::parse(lines[0]);
        EXPECT_EQ(first.at("id"), std::stoi(c.id));
        ASSERT_EQ(first.at("outcome"), "won") << "the test needs a win: " << run.out;
        EXPECT_EQ(nlohmann::json::parse(lines[1]).at("id"), c.next) << run.out;
    }
}

TEST_F(Launch, UnknownLevelsAndOptionsThatCannotGoTogetherAreRefused) {
    // The ids 99 and 0 lie on either side of the valid range 1 to 19. The last two cases differ
    // only in --autoplay: without it the message suggests that option, with it the more general
    // conflict is reported.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--headless", "--level", "99"},
         "driftwood: --level 99: no level of the catalogue Data/LevelSettings has this id (valid ids: 1 to "
         "19)\n"},
        {{"--headless", "--level", "0"},
         "driftwood: --level 0: no level of the catalogue Data/LevelSettings has this id (valid ids: 1 to "
         "19)\n"},
        {{"--balance", "--level", "4"},
         "driftwood: --level cannot go with --balance (it plays every level)\n"},
        {{"--reset-progress", "--level", "4"}, "driftwood: --level cannot go with --reset-progress\n"},
        {{"--bot", "--headless"},
         "driftwood: --bot plays the game in its window; it cannot go with --headless (use --autoplay)\n"},
        {{"--bot", "--headless", "--autoplay"},
         "driftwood: --bot plays the game in its window; it cannot go with --autoplay, --balance or --replay "
         "(they play headless)\n"},
    };
    for (const auto& c : cases) {
        // Only a label for failure messages; the run itself gets the separate arguments.
        std::string command;
        for (const auto& argument : c.arguments) command += " " + argument;
        const GameRunResult run = Driftwood(temp, c.arguments, Environment(""));
        EXPECT_EQ(run.exitCode, 2) << command;
        // Compares the whole error output, so the refusal has to be the only thing printed there.
        EXPECT_EQ(run.err, c.error) << command;
        EXPECT_FALSE(std::filesystem::exists(player)) << command;
    }
}

}  // namespace
