/*
 * Plays levels without a window, driven by the bot or by recorded input, and prints a line for
 * each and a summary. RunAutoplay first fills an InputLog, from a replay file or from the options,
 * and sets the game up from it, so both kinds of run start the same way. PlayLevels then
 * alternates input and game steps until enough levels have ended. The lines gathered on the way go
 * into a recording or are compared with the replayed one. Failures end in exit code 1.
 */
#include "app/autoplay/AutoplayRun.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <variant>

#include <fmt/format.h>

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotEyes.h"
#include "app/autoplay/ScratchDirectory.h"
#include "app/replay/InputLog.h"
#include "app/replay/InputTap.h"
#include "engine/core/FrameDriver.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PreferencesFormat.h"
#include "engine/reflect/ReflectError.h"
#include "game/flow/G.h"
#include "game/flow/Startup.h"
#include "game/progress/Save.h"
#include "support/io/AtomicFile.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"

namespace app {
namespace {

constexpr float STEP = engine::FixedStepDriver::STEP_SECONDS;

// The preferences file's text, or "" when there is none.
std::string PreferencesText(const std::string& dataDir) {
    const std::string path = dataDir + "/" + std::string(engine::Preferences::FILE_NAME);
    try {
        return support::ReadInputText(path, {"preferences file", engine::Preferences::MAX_FILE_BYTES});
    } catch (const support::IoError& error) {
        // Only a missing file counts as no preferences. Other failures go on to the caller, since
        // a recording made with blank preferences would not replay from the progress the run
        // really started with.
        if (error.Errno() == ENOENT) return {};
        throw;
    }
}

void Print(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

// The level the running game believes it reached, to compare with StoredLevel; 0 without a game
// instance or save.
std::int32_t FinalLevel() {
    const game::G* g = game::G::Instance();
    return g && g->HasSave() ? g->Save().LevelNumber() : 0;
}

// The level number the preferences file in `dataDir` holds (0 when it holds none or cannot be read):
// what the run leaves behind, whatever the game believes it reached.
std::int32_t StoredLevel(const std::string& dataDir) {
    try {
        const engine::PreferenceMap stored = engine::DecodePreferences(PreferencesText(dataDir));
        const auto found = stored.find(game::Save::COMPLETED_LEVELS_KEY);
        if (found == stored.end()) return 0;
        // A value of another type under the key gives null here and counts as 0.
        const auto* level = std::get_if<std::int32_t>(&found->second);
        return level ? *level : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Compares the replayed lines with the recorded ones; the first difference, or nothing.
std::optional<std::string> Difference(const std::vector<std::string>& recorded,
                                      const std::vector<std::string>& replayed) {
    for (std::size_t i = 0; i < std::max(recorded.size(), replayed.size()); ++i) {
        const std::string was = i < recorded.size() ? recorded[i] : "(no line)";
        const std::string is = i < replayed.size() ? replayed[i] : "(no line)";
        if (was != is) return fmt::format("line {}: recorded {}, replayed {}", i + 1, was, is);
    }
    return std::nullopt;
}

}  // namespace

// One seed fixes both the world and the bot, yet the two values always differ, as XOR with a
// non-zero constant changes every seed.
std::uint32_t BotSeed(std::int32_t seed) {
    return static_cast<std::uint32_t>(seed) ^ 0x9e3779b9u;
}

// Each turn feeds input, steps the game, then asks the watch whether that frame ended a level, so
// ended runs before any further input. A count of 0 or less returns an empty list without a step.
std::vector<PlayedLevel> PlayLevels(HeadlessGame& game, std::int32_t count,
                                    const std::function<void()>& drive,
                                    const std::function<void(const PlayedLevel&)>& ended) {
    std::vector<PlayedLevel> played;
    LevelWatch watch;
    const auto maxFrames = static_cast<std::uint64_t>(MAX_LEVEL_SECONDS / STEP);
    std::uint64_t sinceEnd = 0;
    while (static_cast<std::int32_t>(played.size()) < count) {
        drive();
        if (!game.Step()) throw AutoplayError(game::Startup::FailureLine());
        if (const auto level = watch.AfterFrame()) {
            played.push_back(*level);
            ended(*level);
            // The limit holds per level, with start-up counted in the first. A level that ends on
            // the frame that would pass the limit still counts, as the watch is asked first.
            sinceEnd = 0;
        } else if (++sinceEnd > maxFrames) {
            throw AutoplayError(fmt::format("level {} did not end within {:.0f} s of game time",
                                            played.size() + 1, MAX_LEVEL_SECONDS));
        }
    }
    return played;
}

std::string SummaryLine(const std::vector<PlayedLevel>& played, std::int32_t finalLevel,
                        std::size_t objects) {
    std::int32_t won = 0, coins = 0;
    double time = 0;
    for (const PlayedLevel& level : played) {
        won += level.won;
        // Coins count for won levels only, time for all: a win with 5 coins in 30 s and a loss
        // with 4 in 20 s give coins 5, time 50.0.
        if (level.won) coins += level.coins;
        time += level.time;
    }
    return fmt::format(
        R"({{"summary": {{"levels": {}, "won": {}, "lost": {}, "coins": {}, "time": {:.1f}, "level": {}, "objects": {}}}}})",
        played.size(), won, static_cast<std::int32_t>(played.size()) - won, coins, time, finalLevel, objects);
}

int RunAutoplay(const AppOptions& options, const GameOptions& game, const AutoplayOptions& autoplay) {
    try {
        const bool replaying = !autoplay.replay.empty();
        InputLog log;
        // Declared ahead of the game, so that it is destroyed after the game that uses its
        // directory.
        std::optional<ScratchDirectory> scratch;
        HeadlessGameSettings settings;
        settings.resourceRoots = options.resourceRoots;
        if (replaying) {
            log = ReadInputLog(autoplay.replay);
            scratch.emplace();
            if (!log.preferences.empty())
                support::WriteFileAtomically(
                    scratch->Path() + "/" + std::string(engine::Preferences::FILE_NAME), log.preferences);
            settings.dataDir = scratch->Path();
        } else {
            // Drawn once and kept in the log, so that a run without a given seed can still be
            // replayed.
            log.seed = options.seed ? *options.seed : static_cast<std::int32_t>(std::random_device{}());
            log.levels = autoplay.levels;
            log.analyticsDelay = game.analyticsDelay;
            log.screenWidth = options.width;
            log.screenHeight = options.height;
            settings.dataDir = engine::DataDirectory::Path();
            // Read before the game starts, since playing can change the file and a replay must
            // begin from the state before the run.
            log.preferences = PreferencesText(settings.dataDir);
        }
        // Taken from the log in both cases, so a replay follows its recording even where the
        // command line says otherwise.
        settings.seed = log.seed;
        settings.analyticsDelay = log.analyticsDelay;
        settings.screenWidth = log.screenWidth;
        settings.screenHeight = log.screenHeight;
        fmt::print(stderr, "driftwood: {} {} levels headless, seed {}, {}, data dir {}\n",
                   replaying ? "replaying " + autoplay.replay + ":" : "autoplay:", log.levels, log.seed,
                   replaying ? "recorded input" : fmt::format("bot skill {:.2f}", autoplay.botSkill),
                   replaying ? "(a scratch copy)" : settings.dataDir);

        HeadlessGame headless(settings);
        const auto replayFailure = [&](const std::string& what) {
            fmt::print(stderr, "driftwood: the replay differs from its recording{}\n", what);
            return 1;
        };
        engine::World& world = headless.World();
        Bot bot(BotSeed(log.seed), SkillAt(autoplay.botSkill));
        InputTap tap(world, !autoplay.record.empty());
        InputReplayer replayer(log.input);
        std::vector<std::string> lines;
        std::vector<PlayedLevel> played;
        try {
            played = PlayLevels(
                headless, log.levels,
                [&] {
                    if (replaying)
                        replayer.Feed(world);
                    else
                        bot.Step(LookAtTheGame(world), STEP, tap);
                },
                [&](const PlayedLevel& level) {
                    lines.push_back(ResultLine(level));
                    Print(lines.back());
                });
        } catch (const AutoplayError& error) {
            // In a replay, a failed start-up or a level that does not end in time counts as a
            // difference; in a bot run it goes on to the outer catch.
            if (replaying) return replayFailure(std::string(": ") + error.what());
            throw;
        }
        // What the file holds once the last changes are written, not what the game believes.
        const bool flushed = engine::Preferences::Current().Flush();
        const std::int32_t stored = StoredLevel(settings.dataDir);
        lines.push_back(SummaryLine(played, stored, world.ObjectCount()));
        Print(lines.back());
        const bool unsaved = !flushed || stored != FinalLevel();

        // The summary is among the lines, so the stored level and the object count must match as
        // well.
        if (replaying) {
            if (const auto difference = Difference(log.results, lines))
                return replayFailure(" at " + *difference);
            return 0;
        }
        // Written before progress is checked, so that a run whose progress could not be stored
        // still leaves its recording.
        if (!autoplay.record.empty()) {
            log.input = tap.Recorded();
            log.results = lines;
            WriteInputLog(autoplay.record, log);
            fmt::print(stderr, "driftwood: {} input records written to {}\n", log.input.size(),
                       autoplay.record);
        }
        if (unsaved) {
            fmt::print(
                stderr,
                "driftwood: the progress could not be stored in {}: it holds level {}, the run reached "
                "level {}\n",
                engine::Preferences::Current().FilePath(), stored, FinalLevel());
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        // Files that cannot be read or written, bad replay files, start-up that stopped, a stuck level.
        fmt::print(stderr, "driftwood: {}\n", error.what());
        return 1;
    }
}

}  // namespace app
